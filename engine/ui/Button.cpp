/*
 * Routes pointer clicks and direct calls through one interactable check.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Click() {
  if (IsInteractable()) onClick_.Invoke();
}

void Button::OnPointerClick(PointerEventData& /*event*/) {
  Click();
}

}  // namespace engine
