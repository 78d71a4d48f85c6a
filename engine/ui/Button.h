#pragma once
/// Button: runs its click listeners when the finger goes down and comes up on it
/// without dragging, while it is interactable. The press look is Selectable's.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable, public PointerClickReceiver {
 public:
  UiEvent<>& OnClick() { return onClick_; }
  /// Runs the click listeners as a tap would (nothing when not interactable).
  void Click();

  void OnPointerClick(PointerEventData& event) override;

 private:
  UiEvent<> onClick_;
};

}  // namespace engine
