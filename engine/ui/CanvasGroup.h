#pragma once
/// CanvasGroup: fades, disables and hides from touches a whole subtree of UI elements.
/// Groups nest: alphas multiply, and `interactable` and `blocksRaycasts` hold only when
/// every enabled group up to the first that ignores its parents says so.
#include <cstdint>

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
  void SetInteractable(bool value) {
    interactable_ = value;
    ++version_;
  }
  /// Graphics below take touches only while true (false lets them through).
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool value) {
    blocksRaycasts_ = value;
    ++version_;
  }
  /// Stops the groups above from applying here.
  bool IgnoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool value) {
    ignoreParentGroups_ = value;
    ++version_;
  }

  /// Grows whenever any group's settings, enabled state or existence change: together
  /// with the scene's hierarchy version it says when a cached GroupState is stale.
  static uint64_t Version() { return version_; }

 protected:
  void OnEnable() override { ++version_; }
  void OnDisable() override { ++version_; }

 private:
  static inline uint64_t version_ = 0;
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

/// EffectiveGroupState kept between calls while neither the groups nor the hierarchy
/// changed (buttons ask every frame).
class GroupStateCache {
 public:
  GroupState Get(const GameObject& object);

 private:
  GroupState state_;
  uint64_t groupVersion_ = 0;
  uint64_t hierarchyVersion_ = 0;
  bool known_ = false;
};

}  // namespace engine
