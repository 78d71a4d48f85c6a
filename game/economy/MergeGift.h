#pragma once
/// MergeGift: a gift box on a place. OnShow puts it at its place; OnClear destroys it.
/// A press on its collider runs OnMouseDownEvent while it can be touched. Its timer,
/// when it has one, follows the board's pause.
#include "engine/timer/Timer.h"
#include "game/economy/MergeObject.h"

class MergeGift : public MergeObject {
 public:
  float waitTime = 0;
  engine::Timer timer;

  int targetID() const { return _targetID; }
  void SetTargetID(int targetID) { _targetID = targetID; }
  void SetWaitTime(float seconds) { waitTime = seconds; }

  void OnShow() override;
  void OnClear() override;
  /// Destroys the box's object (hidden at once, gone at the end of the frame).
  void OnDestroyDragObj() override;
  void Pause() { timer.Pause(); }
  void Resume() { timer.Resume(); }

 protected:
  void OnMouseDown() override;
  void OnDestroy() override { timer.Cancel(); }

 private:
  int _targetID = 0;
};

/// A box without the game's rules: it shows itself at its place and does nothing else.
class DefaultMergeGift : public MergeGift {};
