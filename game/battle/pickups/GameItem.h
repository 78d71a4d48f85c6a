#pragma once
/// GameItem: the base of every pickup. Pooled (one pool per kind, registered by the
/// pickup manager), shown by OnShow and ticked by the pickup manager's per-frame timer
/// until collected, fallen off the screen or recycled at the end of the battle.
#include "game/battle/BattleTypes.h"
#include "game/core/ObjectPool.h"
#include "game/core/float/GameBaseObject.h"

class GameItem : public GameBaseObject, public IPoolBehaviour {
 public:
  float wide = 0;
  float height = 0;
  /// The battle item id (1-based row of the item table).
  int id = 0;

  bool isRecycled() const override { return _isRecycled; }
  void setRecycled(bool value) override { _isRecycled = value; }

  virtual void OnShow(GameItemArg arg) = 0;
  /// One tick of the pickup manager (about one frame, scaled seconds).
  virtual void OnUpdate(float time) = 0;
  virtual void OnPause() = 0;
  virtual void OnResume() = 0;
  virtual void OnClear() = 0;
  /// Parks the pickup far off-screen at (3000, 3000).
  void OnRecycle() override;

 private:
  bool _isRecycled = false;
};
