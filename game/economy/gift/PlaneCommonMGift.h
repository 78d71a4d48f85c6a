#pragma once
/// PlaneCommonMGift: a gift box that becomes its aircraft (kinds 0, 1 and 2). It falls
/// onto its place, then opens by itself after its kind's wait time, or at once when
/// pressed: its armature plays `animName` once, "Sound/openbox" plays, and on the
/// animation's "complete" the box leaves the board and aircraft `targetID` is placed
/// and shown where it stood. Its opening timer follows the board's pause.
#include <string>

#include "engine/base/Ref.h"
#include "game/economy/MergeGift.h"

namespace engine {
class Armature;
}

class PlaneCommonMGift : public MergeGift {
 public:
  engine::Ref<engine::Armature> armature;
  std::string animName = "open";
  bool isClick = false;

  void OnShow() override;
  void OnMouseDownEvent() override;
  /// The opening animation has ended: the aircraft replaces the box.
  void onOpenComplete();

 private:
  void StartOpenTimer();
};
