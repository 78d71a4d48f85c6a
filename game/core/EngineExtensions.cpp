/*
 * Small stateless helpers that test an object's tags and reset or stretch its transform. The
 * one-argument reset forwards to the other with a zero position.
 */
#include "game/core/EngineExtensions.h"

#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

bool EngineExtensions::CompareTagsWithOr(const engine::GameObject* obj,
                                         const std::vector<std::string>& tags) {
  if (!obj) return false;
  // Stops at the first match; an empty list falls through to false.
  for (const std::string& tag : tags) {
    if (obj->CompareTag(tag)) return true;
  }
  return false;
}

void EngineExtensions::SetTransformOrigin(engine::Transform& tran) {
  SetTransformOrigin(tran, engine::Vector3(0, 0, 0));
}

void EngineExtensions::SetTransformOrigin(engine::Transform& tran, const engine::Vector3& pos) {
  tran.SetLocalPosition(pos);
  tran.SetLocalEulerAngles(engine::Vector3(0, 0, 0));
  tran.SetLocalScale(engine::Vector3(1, 1, 1));
}

void EngineExtensions::SetUIStretch(engine::Transform& tran) {
  // The cast yields null for a plain transform, which is then left unchanged. Anchors are not
  // touched, only the offsets from them.
  if (auto* rect = dynamic_cast<engine::RectTransform*>(&tran)) {
    rect->SetOffsetMin(engine::Vector2(0, 0));
    rect->SetOffsetMax(engine::Vector2(0, 0));
  }
}
