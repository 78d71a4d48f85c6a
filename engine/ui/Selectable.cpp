/*
 * Keeps the press, hover and interactable state of a UI element and turns it into a tint and a
 * scale. The pointer events and most setters change a flag and then call ApplyLook, which derives
 * the look from the current state and compares it with what was last applied. LateUpdate repeats
 * this to pick up changes that arrive without an event.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Selectable::Selectable() {
  RectTransform::Ensure(GetGameObject());
}
Selectable::~Selectable() = default;

void Selectable::SetInteractable(bool value) {
  interactable_ = value;
  ApplyLook();
}

bool Selectable::IsInteractable() const {
  return interactable_ && IsActiveAndEnabled() && groupState_.Get(GetGameObject()).interactable;
}

Graphic* Selectable::TargetGraphic() const {
  if (Graphic* graphic = target_.Get()) return graphic;
  return GetGameObject().GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  target_ = graphic;
  // Makes ApplyLook tint the new graphic if the element is pressed or disabled right now.
  shown_ = Look::Normal;
  ApplyLook();
}

void Selectable::SetColorTint(bool value) {
  colorTint_ = value;
  if (!value) {
    if (Graphic* graphic = TargetGraphic()) graphic->SetTint(Color::White());
  }
  ApplyLook();
}

void Selectable::SetColors(const SelectableColors& colors) {
  colors_ = colors;
  shown_ = Look::Normal;
  // Written here because ApplyLook skips the tint when the look is already Normal.
  if (Graphic* graphic = TargetGraphic(); graphic && colorTint_) graphic->SetTint(colors_.normal);
  ApplyLook();
}

void Selectable::OnPointerDown(PointerEventData& /*event*/) {
  pressed_ = true;
  // A press counts as inside even if no enter event came first, since IsPressed needs both flags.
  inside_ = true;
  ApplyLook();
}

void Selectable::OnPointerUp(PointerEventData& /*event*/) {
  pressed_ = false;
  ApplyLook();
}

void Selectable::OnPointerEnter(PointerEventData& /*event*/) {
  inside_ = true;
  ApplyLook();
}

void Selectable::OnPointerExit(PointerEventData& /*event*/) {
  inside_ = false;
  ApplyLook();
}

void Selectable::OnEnable() {
  ApplyLook();
}

void Selectable::OnDisable() {
  // Otherwise the element could come back still pressed.
  pressed_ = false;
  ApplyLook();
}

void Selectable::LateUpdate() {
  ApplyLook();
}

Selectable::Look Selectable::CurrentLook() const {
  if (!IsInteractable()) return Look::Disabled;
  return IsPressed() ? Look::Pressed : Look::Normal;
}

void Selectable::ApplyLook() {
  const Look look = CurrentLook();
  if (colorTint_ && look != shown_) {
    if (Graphic* graphic = TargetGraphic()) {
      graphic->SetTint(look == Look::Pressed    ? colors_.pressed
                       : look == Look::Disabled ? colors_.disabled
                                                : colors_.normal);
    }
  }
  shown_ = look;
  const bool wantScaled = look == Look::Pressed && pressedScale_ != 1;
  if (wantScaled != scaled_) {
    Transform& transform = GetTransform();
    if (wantScaled) {
      // The scale is captured when the press look begins and restored when it ends: a base of 2
      // with pressedScale_ 0.9 shows 1.8, then 2 again. scaled_ prevents capturing an already
      // scaled value.
      baseScale_ = transform.LocalScale();
      transform.SetLocalScale(
          {baseScale_.x * pressedScale_, baseScale_.y * pressedScale_, baseScale_.z});
    } else {
      transform.SetLocalScale(baseScale_);
    }
    scaled_ = wantScaled;
  }
}

}  // namespace engine
