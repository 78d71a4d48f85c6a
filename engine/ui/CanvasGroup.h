#pragma once
/// CanvasGroup: fades, disables and hides from touches a whole subtree of UI elements.
/// Groups nest: alphas multiply, and `interactable` and `blocksRaycasts` hold only when
/// every enabled group up to the first that ignores its parents says so.
#include <cstdint>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {

class GameObject;

class CanvasGroup : public Behaviour {
 public:
  CanvasGroup();

  float Alpha() const { return alpha_; }
  /// Clamped to [0, 1].
  void SetAlpha(float alpha);
  /// Buttons, sliders, toggles and scroll views below respond only while true.
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  /// Graphics below take touches only while true (false lets them through).
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
  /// Stops the groups above from applying here.
  bool IgnoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

/// The combined effect of the enabled groups on an object and above it.
struct GroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};
GroupState EffectiveGroupState(const GameObject& object);

/// EffectiveGroupState for callers that ask every frame (buttons): the groups on the
/// object and above it are looked for again only when the hierarchy changed; their
/// settings are read on every call.
class GroupStateCache {
 public:
  GroupState Get(const GameObject& object);

 private:
  struct Found {
    const CanvasGroup* group;
    int level;  // 0: on the object, 1: its parent, ...
  };
  std::vector<Found> groups_;
  uint64_t hierarchyVersion_ = 0;
  bool known_ = false;
};

}  // namespace engine
