#pragma once
/// CubeObject: the base of every block kind. Kept and moved by the block manager, which
/// calls OnUpdate every frame step; a trigger contact calls OnTrigger with the other
/// collider. A block measures its size when created (OnAwake) and places itself on the
/// lane grid in OnInit.
#include "game/battle/BattleTypes.h"
#include "game/core/float/GameBaseObject.h"

namespace engine {
class Collider2D;
class GameObject;
class SpriteRenderer;
class Transform;
class Tween;
}  // namespace engine

class CubeObject : public GameBaseObject {
 public:
  /// Set once the block is cleared: it ignores updates and contacts from then on.
  bool isDirty = false;
  float wide = 0;
  float height = 0;

  float hp() const { return _hp; }
  float wideHalf() const { return wide * 0.5f; }
  float heightHalf() const { return height * 0.5f; }

  virtual void OnInit(CubeArg data) = 0;
  virtual void OnUpdate(float time) = 0;
  virtual void Hit(float atk) = 0;
  virtual void OnTrigger(engine::Collider2D& col) = 0;
  /// Dirty, the object destroyed, and a removal queued with the block manager.
  virtual void OnClear();

  /// The lane-grid position of lane c, row r, with a vertical offset (local to layer 75).
  static engine::Vector3 GridPosition(float wide, float height, int column, int row,
                                      float offsetY = 0);

 protected:
  void OnTriggerEnter2D(engine::Collider2D& other) override { OnTrigger(other); }
  /// Sets wide and height from the sprite's bounds (nullptr: the first sprite renderer
  /// on this object or its children).
  void MeasureSize(engine::SpriteRenderer* sprite = nullptr);
  /// The aircraft ran into the block (ignored once the aircraft is down or the block
  /// cleared): the run fails ("GAME_FAIL") unless the aircraft cannot be hurt now. True
  /// when it cannot and is super as well, so that it breaks the block.
  bool PlaneBreaksThrough() const;
  /// A bullet object ran into the block (ignored while `breaking`, once the block is
  /// cleared, or for a spent bullet): it hits for its attack, a super aircraft's bullet
  /// breaks the block outright, and the bullet plays its hit in `colorIndex`.
  void TakeBullet(const engine::GameObject& other, bool breaking, int colorIndex);
  /// The hit flash: `target` pulses to `scale` and back (twice 0.06 s; not restarted
  /// while `pulse` runs) and the light, when there is one, shows white and fades to 0.4
  /// in 0.06 s, then hides.
  static void FlashHit(engine::Transform& target, engine::Vector2 scale, engine::Tween& pulse,
                       engine::SpriteRenderer* light);

  float _hp = 0;
};
