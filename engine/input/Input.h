#pragma once
/// Input: the finger's events of this frame and its state, for the whole game. The
/// runner (window or script) pushes events between frames; the Application's frame
/// loop calls Step once, right after draining the main-thread queue, which hands every
/// event to the handlers (the one whose target is drawn on top first) and updates
/// the state that behaviours poll (held, pressed / released this frame, position).
#include <vector>

#include "engine/base/Math.h"
#include "engine/input/Pointer.h"

namespace engine {

class Input {
 public:
  Input() = default;
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  /// The running Application's input; throws NullReference when none runs.
  static Input& Current();
  static Input* CurrentOrNull();
  static void SetCurrent(Input* input);

  /// Queue an event for the next Step.
  void Push(const PointerEvent& event) { queued_.push_back(event); }
  /// A Down goes first to the handler whose target is drawn on top (PointerHandler::
  /// PressLayer), then to the others in the order added; a Down taken by one handler
  /// sends the rest of that press (moves and the up) to the same handler.
  void AddHandler(PointerHandler& handler);
  void RemoveHandler(PointerHandler& handler);

  void Step();

  /// Finger state as of this frame's Step.
  bool IsHeld() const { return held_; }
  bool WentDown() const { return wentDown_; }
  bool WentUp() const { return wentUp_; }
  Vector2 Position() const { return position_; }
  /// The handler that took the current (or last) press, or nullptr: lets the game ask
  /// whether a press landed on the UI.
  const PointerHandler* PressHandler() const { return pressHandler_; }

 private:
  std::vector<PointerHandler*> PressOrder(Vector2 screen) const;

  std::vector<PointerEvent> queued_;
  std::vector<PointerHandler*> handlers_;
  PointerHandler* captured_ = nullptr;
  bool held_ = false;
  bool wentDown_ = false;
  bool wentUp_ = false;
  const PointerHandler* pressHandler_ = nullptr;
  Vector2 position_;
};

}  // namespace engine
