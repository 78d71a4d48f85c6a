#pragma once
/// Masks limit what the elements below an object draw and where they take touches.
///  - RectMask2D: everything below is clipped to the object's rectangle.
///  - Mask: everything below is drawn only where the graphic on the mask's object draws
///    (its mesh, e.g. a cut-out shape); the mask graphic itself is shown only with
///    `showMaskGraphic`. Touches below are clipped to the mask's rectangle. A graphic
///    below with MaskInverted() draws only where the mask graphic did not: an overlay
///    with holes. The draw list carries the mask and clip data (DrawList.h).
#include "engine/scene/Behaviour.h"

namespace engine {

class RectTransform;

class Mask : public Behaviour {
 public:
  Mask();
  bool ShowMaskGraphic() const { return showMaskGraphic_; }
  void SetShowMaskGraphic(bool value) { showMaskGraphic_ = value; }
  RectTransform& GetRectTransform() const;

 private:
  bool showMaskGraphic_ = true;
};

class RectMask2D : public Behaviour {
 public:
  RectMask2D();
  RectTransform& GetRectTransform() const;
};

}  // namespace engine
