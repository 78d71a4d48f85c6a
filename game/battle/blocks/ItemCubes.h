#pragma once
/// Blocks that carry pickups. ItemCube, the gift block, is a numbered block that drops
/// from the gift list (type 1) of the battle's drop table. The pickup blocks carry one
/// pickup down the lane: bullets pass them, the aircraft collects them by touch and its
/// magnet area pulls them in; they never fail the run.
#include "engine/base/Ref.h"
#include "engine/tween/Tween.h"
#include "game/battle/blocks/CubeObject.h"

namespace engine {
class SpriteRenderer;
class TextMesh;
}  // namespace engine

class ItemCube : public CubeObject {
 public:
  engine::Ref<engine::TextMesh> txtMeshPro;
  engine::Ref<engine::SpriteRenderer> sprRenderer;
  engine::Ref<engine::SpriteRenderer> sprHitLight;

  void OnInit(CubeArg data) override;
  void OnUpdate(float time) override;
  void Hit(float atk) override;
  void OnTrigger(engine::Collider2D& col) override;
  bool isDie() const { return _isDie; }

 protected:
  void OnAwake() override { MeasureSize(sprRenderer.Get()); }
  void OnStart() override;

 private:
  void SetHitEffect();

  float _originHp = 0;
  float _border = 0;
  bool _isDie = false;
  engine::Tween _tweenHit;
};

/// The six pickup blocks; the kind names the pickup it carries and how it is taken.
class ItemPickupCube : public CubeObject {
 public:
  enum class Kind { Diamond, Gold, DoubleAtk, Magnet, Shield, Super };

  engine::Ref<engine::SpriteRenderer> sprRenderer;
  Kind kind = Kind::Gold;

  void OnInit(CubeArg data) override;
  void OnUpdate(float time) override;
  void Hit(float /*atk*/) override {}
  void OnTrigger(engine::Collider2D& col) override;
  bool isMagnet() const { return _isMagnet; }

 protected:
  void OnAwake() override { MeasureSize(sprRenderer.Get()); }
  void OnStart() override;

 private:
  void Collect();

  float _border = 0;
  bool _isMagnet = false;
};
