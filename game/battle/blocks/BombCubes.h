#pragma once
/// Bomb blocks: they fall, take bullets and fail the run like numbered blocks, and on
/// death start a blast: all round in growing squares (BombAllCube), along the lane
/// (BombColumnCube) or along the row (BombRowCube). A bomb caught in a blast explodes
/// in turn, so blasts chain.
#include "engine/base/Ref.h"
#include "game/battle/blocks/CubeObject.h"

namespace engine {
class SpriteRenderer;
class TextMesh;
}  // namespace engine

class BombCube : public CubeObject {
 public:
  engine::Ref<engine::TextMesh> txtMeshPro;  // column and row bombs only
  engine::Ref<engine::SpriteRenderer> sprRenderer;
  engine::Ref<engine::SpriteRenderer> sprHitLight;

  void OnInit(CubeArg data) override;
  void OnUpdate(float time) override;
  /// hp = floor(hp - atk); at 0 or below: vibration, die effect, blast, sound, cleared.
  /// A bomb already dying ignores further hits: its own blast finds it again in the
  /// frame it dies, and a second death would blast again without end.
  void Hit(float atk) override;
  void OnTrigger(engine::Collider2D& col) override;
  void SetText();
  bool isDie() const { return _isDie; }

 protected:
  void OnAwake() override { MeasureSize(sprRenderer.Get()); }
  void OnStart() override;
  virtual int ColorIndex() const = 0;
  virtual void Explode() = 0;

  float _originHp = 0;
  float _border = 0;
  bool _isDie = false;
};

class BombAllCube : public BombCube {
 protected:
  int ColorIndex() const override { return 4; }
  void Explode() override;
};

class BombColumnCube : public BombCube {
 protected:
  int ColorIndex() const override { return 5; }
  void Explode() override;
};

class BombRowCube : public BombCube {
 protected:
  int ColorIndex() const override { return 6; }
  void Explode() override;
};
