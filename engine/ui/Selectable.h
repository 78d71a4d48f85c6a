#pragma once
/// Selectable: the pressable part shared by Button, Toggle and Slider: the interactable
/// flag (also switched off by a CanvasGroup above), and the press look: a colour tint on
/// the target graphic (normal / pressed / disabled) and / or a press scale of the
/// object. The look follows the state at once and is checked again every LateUpdate, so
/// that a CanvasGroup change shows.
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic;

struct SelectableColors {
  Color normal = Color::White();
  Color pressed{0.78f, 0.78f, 0.78f, 1};
  Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Behaviour,
                   public PointerDownReceiver,
                   public PointerUpReceiver,
                   public PointerEnterReceiver,
                   public PointerExitReceiver {
 public:
  Selectable();
  ~Selectable() override;

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool value);
  /// Own flag, enabled, and every CanvasGroup above interactable.
  bool IsInteractable() const;
  bool IsPressed() const { return pressed_ && inside_; }

  /// The graphic tinted by the look; defaults to a graphic on the same object.
  Graphic* TargetGraphic() const;
  void SetTargetGraphic(Graphic* graphic);

  bool ColorTint() const { return colorTint_; }
  void SetColorTint(bool value);
  const SelectableColors& Colors() const { return colors_; }
  void SetColors(const SelectableColors& colors);
  /// Scale while pressed (1: no scale look).
  float PressedScale() const { return pressedScale_; }
  void SetPressedScale(float scale) { pressedScale_ = scale; }

  void OnPointerDown(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;
  void OnPointerEnter(PointerEventData& event) override;
  void OnPointerExit(PointerEventData& event) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void ApplyLook();

 private:
  enum class Look { Normal, Pressed, Disabled };
  Look CurrentLook() const;

  bool interactable_ = true;
  mutable GroupStateCache groupState_;
  bool pressed_ = false;
  bool inside_ = false;
  Ref<Graphic> target_;
  bool colorTint_ = true;
  SelectableColors colors_;
  float pressedScale_ = 1;
  Look shown_ = Look::Normal;
  bool scaled_ = false;
  Vector3 baseScale_ = Vector3::One();
};

}  // namespace engine
