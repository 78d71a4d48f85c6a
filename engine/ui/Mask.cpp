/*
 * Both mask kinds make sure on construction that their object has a RectTransform, which is what
 * makes the unchecked cast in GetRectTransform valid.
 */
#include "engine/ui/Mask.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Mask::Mask() {
  RectTransform::Ensure(GetGameObject());
}
RectTransform& Mask::GetRectTransform() const {
  return static_cast<RectTransform&>(GetTransform());
}

RectMask2D::RectMask2D() {
  RectTransform::Ensure(GetGameObject());
}
RectTransform& RectMask2D::GetRectTransform() const {
  return static_cast<RectTransform&>(GetTransform());
}

}  // namespace engine
