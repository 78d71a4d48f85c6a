/*
 * Walks from an object up through its parents, so the nearest DrawLayer overrides those further
 * up.
 */
#include "engine/scene/DrawLayer.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

int DrawLayer::Of(const GameObject& object) {
  for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
    if (const auto* layer = t->GetGameObject().GetComponent<DrawLayer>()) return layer->order_;
  }
  return kUnderAll;
}

}  // namespace engine
