/*
 * SetIsOnWithoutNotify stores the state and updates the check graphic; SetIsOn adds the
 * notification last, so listeners find both already changed, and skips everything when nothing
 * changes.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged_.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowCheck();
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
  check_ = graphic;
  ShowCheck();
}

void Toggle::OnPointerClick(PointerEventData& /*event*/) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::ShowCheck() {
  if (Graphic* check = check_.Get()) check->SetEnabled(isOn_);
}

}  // namespace engine
