#pragma once
/// The blasts of the bomb blocks, pooled and ticked by the bomb manager. Positions are in
/// the battle layer's space; cubeWH is half a block's width. Each step hits the blocks it
/// finds with their hit points plus 100 through their own Hit.
#include <cstdint>
#include <vector>

#include "engine/timer/Timer.h"
#include "game/battle/blocks/BulletManagerr.h"

class CubeObject;

/// Growing squares around the blast: square k covers (2k + 1) x (2k + 1) half-widths.
class BombAllBullet : public BulletBase {
 public:
  uint32_t layerMask = 1u << 8;
  /// Two squares, 0.2 s apart.
  void OnPlay(float cubeWH, engine::Vector2 pos);
  void OnPlay(float cubeWH, int count, float duration, engine::Vector2 pos);
  void OnRecycle() override;

 private:
  void Square(int k);

  float _cubeWideHalf = 0;
  float _duration = 0.2f;
  int _range = 2;
  std::vector<engine::Timer> _list;
};

/// Along the lane, up and down from the bomb, one block every 0.1 s, nearest first.
class BombColumnBullet : public BulletBase {
 public:
  uint32_t layerMask = 1u << 8;
  void OnPlay(float cubeWH, engine::Vector2 pos);
  void OnRecycle() override;

 private:
  float _duration = 0.1f;
};

/// Along the row, left and right from the bomb, one block every 0.1 s, nearest first.
class BombRowBullet : public BulletBase {
 public:
  uint32_t layerMask = 1u << 8;
  void OnPlay(float cubeWH, engine::Vector2 pos);
  void OnRecycle() override;

 private:
  float _duration = 0.1f;
};

/// The blocks whose colliders lie in the world rectangle (at most 25).
std::vector<CubeObject*> QueryCubes(engine::Vector2 center, engine::Vector2 size, uint32_t mask);
/// Hits the block at once or after `delay` seconds, if it still exists then.
void HitLater(CubeObject* cube, float delay);
