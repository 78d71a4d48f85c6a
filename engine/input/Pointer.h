#pragma once
/// The one touch path: the mouse or a finger pressing, moving and lifting, in design
/// pixels (1080x1920 portrait, origin top left). The Application hands each event to
/// its handlers until one consumes it: a press goes first to the handler whose target
/// is drawn on top (PressLayer), then to the others in order (the UI, then colliders).
#include <optional>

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
  /// The draw layer of what a press at `screen` would land on (higher is drawn on top):
  /// Input asks the handler with the highest one first. nullopt: nothing there, or the
  /// handler does not say (it is asked after those that do, in its turn).
  virtual std::optional<int> PressLayer(Vector2 /*screen*/) const { return std::nullopt; }
};

}  // namespace engine
