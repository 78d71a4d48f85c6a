#pragma once
/// PlaneMPlace: the game's place ("default_place"): a selection ring that pulses while
/// an equal aircraft is dragged, a badge with the level of the aircraft on it, and a
/// lock that a rewarded video ("unlockPlace") removes. Only a locked place's collider
/// is on, so only locked places take presses.
#include <any>

#include "engine/base/Ref.h"
#include "game/economy/MergePlace.h"

namespace engine {
class BoxCollider2D;
class GameObject;
class TextMesh;
class Transform;
}  // namespace engine

class PlaneMPlace : public MergePlace {
 public:
  engine::Ref<engine::Transform> tranLine;
  engine::Ref<engine::TextMesh> txtLevel;
  engine::Ref<engine::TextMesh> txtFreeOpen;
  engine::Ref<engine::BoxCollider2D> placeBoxCollider2D;
  engine::Ref<engine::GameObject> placeLockIcon;

  void OnMouseDownEvent() override;
  void OnSelected(std::any object) override;
  void SetPlaceEnableClick(bool isEnable) override;
  bool GetPlaceIsLock() const { return IsLock; }
  /// Negative hides the badge; otherwise it shows the level in decimal.
  void SetLevel(int level);
  /// The level the badge shows, -1 when hidden.
  int ShownLevel() const { return _shownLevel; }
  bool IsRingShown() const;

 private:
  int _shownLevel = -1;
};
