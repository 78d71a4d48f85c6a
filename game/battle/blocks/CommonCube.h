#pragma once
/// CommonCube: the numbered block, whose number is its hit points. Bullets lower it; at
/// zero it breaks with chips, a sound and a light vibration, counts as a kill and may
/// drop a pickup from the battle's drop table (a Gold block always drops two or three
/// coins). Its sprite shows its hit-point band relative to the current rate. Touching
/// the unprotected aircraft fails the run; a super-rushing aircraft rams it.
#include "engine/base/Ref.h"
#include "engine/tween/Tween.h"
#include "game/battle/blocks/CubeObject.h"

namespace engine {
class SpriteRenderer;
class TextMesh;
}  // namespace engine

class CommonCube : public CubeObject {
 public:
  engine::Ref<engine::TextMesh> txtMeshPro;
  engine::Ref<engine::SpriteRenderer> sprRenderer;
  CommonCubeType type = CommonCubeType::Common;
  engine::Ref<engine::SpriteRenderer> sprHitLight;

  void OnInit(CubeArg data) override;
  void OnUpdate(float time) override;
  /// hp = floor(hp - atk); at 0 or below the block dies.
  void Hit(float atk) override;
  void OnTrigger(engine::Collider2D& col) override;

  virtual void IsSuperTriggerBullet() { _hp = -1; }
  virtual void IsSuperHit() { Hit(_hp + 100); }
  virtual void SetText();
  virtual void SetHitEffect();
  /// The fade-in of a boss-created block; it falls and reacts once done.
  void ShowAlphaAnim();

  /// Band 1..4 of hp / cubeHpSubRate against the colour thresholds.
  static int ColorBand(float hp);
  int hpIndex() const { return _hpIndex; }
  int originHpIndex() const { return _originHpIndex; }
  float originHp() const { return _originHp; }
  bool isShowing() const { return _isShowing; }
  bool isDie() const { return _isDie; }
  float border() const { return _border; }

 protected:
  void OnAwake() override;
  void OnStart() override;
  void SetSpriteRenderer();
  void SetDieEffect();
  void SetGameItem();
  void SetGoldLevelItem();

  float _originHp = 0;
  int _hpIndex = 0;
  int _originHpIndex = 0;
  float _border = 0;
  bool _isDie = false;
  engine::Tween _tweenHit;
  engine::Vector2 _hitScale{1.1f, 1.1f};
  bool _isBossCreate = false;
  engine::Color _alphaColor{1, 1, 1, 0};
  bool _isShowing = false;
  float _cubeMoveSpeed = 0;
};
