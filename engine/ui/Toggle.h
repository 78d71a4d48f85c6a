#pragma once
/// Toggle: an on / off switch flipped by a click; shows its check graphic while on.
#include "engine/base/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;

class Toggle : public Selectable, public PointerClickReceiver {
 public:
  bool IsOn() const { return isOn_; }
  /// Notifies the listeners when the state changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  /// Shown (enabled) while on.
  Graphic* CheckGraphic() const { return check_.Get(); }
  void SetCheckGraphic(Graphic* graphic);
  UiEvent<bool>& OnValueChanged() { return onValueChanged_; }

  void OnPointerClick(PointerEventData& event) override;

 private:
  void ShowCheck();

  bool isOn_ = false;
  Ref<Graphic> check_;
  UiEvent<bool> onValueChanged_;
};

}  // namespace engine
