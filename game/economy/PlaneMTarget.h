#pragma once
/// PlaneMTarget: the game's aircraft on the board ("Plane/plane_merget"). Shows its
/// level's sprite, pays gold on its earning clock, and is played with one finger: a
/// press makes a ghost of its sprite that follows the finger (the aircraft turns half
/// transparent and equal aircraft's places ring), the aircraft under the ghost is
/// highlighted, and the release moves, swaps, merges, sells or sends it back. A drop
/// on an aircraft that is merging is refused like a drop on a box. Its tweens and
/// timers are bound to it and end with it.
#include "engine/base/Ref.h"
#include "game/economy/MergeTarget.h"

namespace engine {
class SpriteRenderer;
}
class PlaneMPlace;

class PlaneMTarget : public MergeTarget {
 public:
  static constexpr float kDropRadius = 1.5f;
  static constexpr int kGhostOrderStep = 3;
  static constexpr int kMergeSortingOrder = 77;
  static constexpr float kReturnSeconds = 0.2f;

  engine::Ref<engine::SpriteRenderer> sprPlane;
  engine::Ref<PlaneMTarget> raycastTargets;
  /// Seconds on the earning clock since the last payout.
  float curTime = 0;

  void OnAwake() override;
  void OnClear() override;
  void OnShow() override;
  void OnMerge(engine::Vector3 pos, engine::Vector3 offset) override;
  void DomoveX(engine::Vector3 pos, engine::Vector3 offset, engine::Vector3 offset2) override;
  void OnUnset() override;
  /// One payout at most per call; a remainder above one period carries to the next.
  void OnEarning(float seconds) override;
  void OnSale() override;
  void OnDestroyDragObj() override;
  void OnMouseDragEvent() override;
  void OnMouseUpEvent() override;
  void OnMouseDownEvent() override;
  void UpatePlace(MergePlace& place, bool isAnim, bool activeLevel) override;
  void SetSprite() override;
  /// Highlight (only from full white) or back to white.
  void SetRaycast(bool isCast);

 private:
  void Unhighlight();
  PlaneMPlace* GamePlace() const;
};
