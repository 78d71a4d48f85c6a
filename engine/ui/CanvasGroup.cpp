#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

namespace engine {

CanvasGroup::CanvasGroup() {
  RectTransform::Ensure(GetGameObject());
}

void CanvasGroup::SetAlpha(float alpha) {
  const float clamped = Clamp01(alpha);
  if (clamped != alpha_) ++version_;
  alpha_ = clamped;
}

GroupState EffectiveGroupState(const GameObject& object) {
  GroupState state;
  for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
    bool stop = false;
    const GameObject& holder = t->GetGameObject();
    for (std::size_t i = 0, n = holder.ComponentCount(); i < n; ++i) {
      auto* group = dynamic_cast<const CanvasGroup*>(&holder.ComponentAt(i));
      if (!group || !group->Enabled()) continue;
      state.alpha *= group->Alpha();
      state.interactable = state.interactable && group->Interactable();
      state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts();
      stop = stop || group->IgnoreParentGroups();
    }
    if (stop) break;
  }
  return state;
}

GroupState GroupStateCache::Get(const GameObject& object) {
  const uint64_t groups = CanvasGroup::Version();
  const uint64_t hierarchy = object.GetScene().HierarchyVersion();
  if (!known_ || groups != groupVersion_ || hierarchy != hierarchyVersion_) {
    state_ = EffectiveGroupState(object);
    groupVersion_ = groups;
    hierarchyVersion_ = hierarchy;
    known_ = true;
  }
  return state_;
}

}  // namespace engine
