#pragma once
/// The one touch path: the mouse or a finger pressing, moving and lifting, in design
/// pixels (1080x1920 portrait, origin top left). The Application hands each event to
/// its handlers in order (the UI first, then colliders) until one consumes it.
#include "engine/base/Math.h"

namespace engine {

enum class PointerPhase { Down, Move, Up };

struct PointerEvent {
  PointerPhase phase = PointerPhase::Down;
  Vector2 screen;  // design pixels, origin top left, y down
  int finger = 0;
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  /// True when the event was taken; a handler that takes a Down should also take the
  /// Moves and the Up of that finger.
  virtual bool HandlePointer(const PointerEvent& event) = 0;
};

}  // namespace engine
