#pragma once
/// The blocks that carry no number and drive the course of a level; bullets pass them.
/// ProgressCube counts a row as passed near the bottom; BorderCube closes a module and
/// asks for the next one at the spawn line; EmptyCube only fills a cell; EndCube is the
/// finish line that ends a normal level in success when it reaches the aircraft.
#include <string>

#include "engine/base/Ref.h"
#include "game/battle/blocks/CubeObject.h"

namespace engine {
class SpriteRenderer;
}

class MarkerCube : public CubeObject {
 public:
  engine::Ref<engine::SpriteRenderer> sprRenderer;

  void OnInit(CubeArg data) override;
  void OnUpdate(float time) override;
  void Hit(float /*atk*/) override {}
  void OnTrigger(engine::Collider2D& /*col*/) override {}
  float border() const { return _border; }

 protected:
  void OnAwake() override { MeasureSize(sprRenderer.Get()); }
  void OnStart() override { _border = Border(); }
  virtual float Border() const = 0;
  /// What happens once y is at or below the border.
  virtual void OnBorder() { OnClear(); }

  float _border = 0;
};

class ProgressCube : public MarkerCube {
 protected:
  float Border() const override;
  void OnBorder() override;
};

class BorderCube : public MarkerCube {
 public:
  /// The aircraft touched it: the run fails whatever protects the aircraft.
  void OnTrigger(engine::Collider2D& col) override;

 protected:
  float Border() const override;
  void OnBorder() override;
};

class EmptyCube : public MarkerCube {
 protected:
  float Border() const override;
};

class EndCube : public MarkerCube {
 public:
  void OnInit(CubeArg data) override;
  void OnTrigger(engine::Collider2D& col) override;

 protected:
  void OnAwake() override;
  float Border() const override;

 private:
  std::string _effectPaht;
  bool _isPass = false;  // the success is sent once, however often the line is touched
};
