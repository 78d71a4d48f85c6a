/*
 * Folds the canvas groups from an object up to the root into one state, either by a fresh walk or
 * from a cached list. Both paths apply the same rules, so a change to one must be made in the
 * other.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

namespace engine {

CanvasGroup::CanvasGroup() {
  RectTransform::Ensure(GetGameObject());
}

void CanvasGroup::SetAlpha(float alpha) {
  alpha_ = Clamp01(alpha);
}

GroupState EffectiveGroupState(const GameObject& object) {
  GroupState state;
  for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
    bool stop = false;
    const GameObject& holder = t->GetGameObject();
    for (std::size_t i = 0, n = holder.ComponentCount(); i < n; ++i) {
      auto* group = dynamic_cast<const CanvasGroup*>(&holder.ComponentAt(i));
      if (!group || !group->Enabled()) continue;
      // Two nested groups at 0.5 give 0.25.
      state.alpha *= group->Alpha();
      state.interactable = state.interactable && group->Interactable();
      state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts();
      stop = stop || group->IgnoreParentGroups();
    }
    // Tested after all of the object's components, so other groups beside the one that ignores its
    // parents still count.
    if (stop) break;
  }
  return state;
}

// The object is not part of the cache key, so each object needs its own cache.
GroupState GroupStateCache::Get(const GameObject& object) {
  const uint64_t hierarchy = object.GetScene().HierarchyVersion();
  // The flag forces the first search even if the scene's version equals the initial 0.
  if (!known_ || hierarchy != hierarchyVersion_) {
    groups_.clear();
    int level = 0;
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent(), ++level) {
      const GameObject& holder = t->GetGameObject();
      for (std::size_t i = 0, n = holder.ComponentCount(); i < n; ++i) {
        if (auto* group = dynamic_cast<const CanvasGroup*>(&holder.ComponentAt(i))) {
          // Disabled groups are stored too, since Enabled is read later on each call. The pointers
          // are plain, so the hierarchy version must change whenever a group is added or
          // destroyed.
          groups_.push_back({group, level});
        }
      }
    }
    hierarchyVersion_ = hierarchy;
    known_ = true;
  }
  // As EffectiveGroupState, over the groups found.
  GroupState state;
  bool stop = false;
  for (std::size_t i = 0; i < groups_.size(); ++i) {
    const CanvasGroup& group = *groups_[i].group;
    if (group.Enabled()) {
      state.alpha *= group.Alpha();
      state.interactable = state.interactable && group.Interactable();
      state.blocksRaycasts = state.blocksRaycasts && group.BlocksRaycasts();
      stop = stop || group.IgnoreParentGroups();
    }
    // For levels 0, 0, 2 with the first group ignoring parents, the second still counts and the
    // loop ends before level 2.
    const bool levelEnds = i + 1 == groups_.size() || groups_[i + 1].level != groups_[i].level;
    if (stop && levelEnds) break;
  }
  return state;
}

}  // namespace engine
