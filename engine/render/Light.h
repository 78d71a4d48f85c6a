#pragma once
/// Light: the scene's light as a flag (the 2D renderer does no lighting). The game
/// finds it on its object ("Point Light") and switches it on or off.
#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Light : public Behaviour {
 public:
  bool IsOn() const { return on_; }
  void SetOn(bool on) { on_ = on; }
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float Intensity() const { return intensity_; }
  void SetIntensity(float intensity) { intensity_ = intensity; }

 private:
  bool on_ = true;
  Color color_ = Color::White();
  float intensity_ = 1;
};

}  // namespace engine
