#pragma once
/// Internal: components that RenderWorld::Step advances every frame (particles,
/// animators, animations, armatures). Each registers itself for its lifetime; only
/// active, enabled ones are ticked.
#include <cstdint>

namespace engine {
class Behaviour;
namespace detail {

class Ticking {
 public:
  Ticking();
  virtual ~Ticking();
  Ticking(const Ticking&) = delete;
  Ticking& operator=(const Ticking&) = delete;

  /// dt: scaled seconds of the frame; unscaledDt: real seconds.
  virtual void Tick(float dt, float unscaledDt) = 0;
};

}  // namespace detail
}  // namespace engine
