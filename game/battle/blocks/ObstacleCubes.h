#pragma once
/// Obstacles laid from module cells beside the numbered blocks. MissileCube stops just
/// above the screen, warns in its lane (the moving kind's tip drifts toward the
/// aircraft) and drops at its own speed; bullets pass it. MoveCube slides across the
/// screen while it falls; FixedCube falls. Only a super rush or a blast destroys the
/// last two; every one fails the run on touching the unprotected aircraft.
#include "engine/base/Ref.h"
#include "game/battle/blocks/CubeObject.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine
class EffectComponent;

enum class MissileType : int { Fixed = 0, Move = 1 };
enum class MissileState : int { Ready = 0, Wait = 1, Waiting = 2, Fall = 3 };

class MissileCube : public CubeObject {
 public:
  MissileType type = MissileType::Fixed;
  engine::Ref<engine::SpriteRenderer> sprRenderer;
  engine::Ref<engine::SpriteRenderer> sprMissile;
  float waitTime = 1.5f;
  float moveSpeed = 3;

  void OnInit(CubeArg data) override;
  void OnUpdate(float time) override;
  void Hit(float atk) override;
  void OnTrigger(engine::Collider2D& col) override;
  /// moveSpeed, and the block speed for the tip, times 0.5 up to level 40, 0.75 up to 100.
  float GetMoveSpeed() const;
  float GetFollowSpeed() const;
  MissileState state() const { return _state; }
  EffectComponent* tip() const { return _effComponent.Get(); }

 protected:
  void OnAwake() override { MeasureSize(sprRenderer.Get()); }
  void OnStart() override;

 private:
  static float LevelFactor();
  void SteerTip(float time);

  float _borderTop = 0;
  float _borderBottom = 0;
  float _curTime = 0;
  MissileState _state = MissileState::Ready;
  engine::Ref<EffectComponent> _effComponent;
  int _preDir = -1;
  int _dir = 1;
  engine::Vector2 _maxMove, _minMove;
};

enum class MoveCubeDir : int { Random = 0, Left = 1, Right = 2 };

class MoveCube : public CubeObject {
 public:
  engine::Ref<engine::SpriteRenderer> sprRenderer;
  engine::Ref<engine::Transform> tranArrow;
  MoveCubeDir dir = MoveCubeDir::Random;

  void OnInit(CubeArg data) override;
  void OnUpdate(float time) override;
  void Hit(float atk) override;
  void OnTrigger(engine::Collider2D& col) override;
  void SetDirection();
  void SetArrow();
  int direction() const { return _direction; }
  bool isMove() const { return _isMove; }

 protected:
  void OnAwake() override { MeasureSize(sprRenderer.Get()); }
  void OnStart() override;

 private:
  void Borders();

  bool _isDie = false;
  float _borderH = 0, _borderW = 0, _borderTop = 0;
  int _direction = 1;
  bool _isMove = false;
};

class FixedCube : public CubeObject {
 public:
  engine::Ref<engine::SpriteRenderer> sprRenderer;

  void OnInit(CubeArg data) override;
  void OnUpdate(float time) override;
  void Hit(float atk) override;
  void OnTrigger(engine::Collider2D& col) override;

 protected:
  void OnAwake() override { MeasureSize(sprRenderer.Get()); }

 private:
  bool _isDie = false;
  float _border = 0;
};

/// The shared contact rule of the moving and fixed blocks: bullets are absorbed (colour
/// 7) unless a super rush runs; the unprotected aircraft fails, a rushing one rams.
void ObstacleContact(CubeObject& cube, bool isDie, engine::Collider2D& col);
