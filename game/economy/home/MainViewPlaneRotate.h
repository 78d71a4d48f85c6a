#pragma once
/// MainViewPlaneRotate: turns its object about the chosen axes at m_speed radians per
/// second of game time since start (z only by default). Attached in layouts.
#include "engine/scene/Behaviour.h"

class MainViewPlaneRotate : public engine::Behaviour {
 public:
  float m_speed = 1.1f;
  bool m_x = false;
  bool m_y = false;
  bool m_z = true;

  bool IsTurn() const { return _IsTurn; }

 protected:
  void Start() override { _IsTurn = true; }
  void Update() override;

 private:
  bool _IsTurn = false;
};
