#pragma once
/// Input: the finger's events of this frame and its state, for the whole game. The
/// runner (window or script) pushes events between frames; the Application's frame
/// loop calls Step once, right after draining the main-thread queue, which hands every
/// event to the handlers (the one whose target is drawn on top first) and updates
/// the state that behaviours poll (held, pressed / released this frame, position).
/// Typed text and editing keys go, after the finger's events, to the one text receiver
/// that has the focus (an input field); a press anywhere first takes the focus away.
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/input/Pointer.h"

namespace engine {

/// The editing keys a text receiver gets besides typed text.
enum class Key { Backspace, Enter };

class TextReceiver {
 public:
  virtual ~TextReceiver() = default;
  /// Typed text, UTF-8 (one or more characters).
  virtual void OnText(std::string_view utf8) = 0;
  virtual void OnKey(Key key) = 0;
  /// The focus went elsewhere (a press, another receiver, SetTextFocus(nullptr)).
  virtual void OnFocusLost() = 0;
};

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

  /// Queue typed text or an editing key for the next Step (dropped when no receiver
  /// has the focus then).
  void PushText(std::string utf8) { keys_.push_back({std::move(utf8), Key::Enter, true}); }
  void PushKey(Key key) { keys_.push_back({{}, key, false}); }
  /// Gives the focus to `receiver` (nullptr: to none); the one that had it is told.
  void SetTextFocus(TextReceiver* receiver);
  /// Takes the focus from `receiver` if it has it, without telling it (it is going).
  void DropTextFocus(const TextReceiver& receiver);
  TextReceiver* TextFocus() const { return focus_; }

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

  struct KeyEvent {
    std::string text;
    Key key = Key::Enter;
    bool isText = false;
  };
  std::vector<PointerEvent> queued_;
  std::vector<KeyEvent> keys_;
  TextReceiver* focus_ = nullptr;
  std::vector<PointerHandler*> handlers_;
  PointerHandler* captured_ = nullptr;
  bool held_ = false;
  bool wentDown_ = false;
  bool wentUp_ = false;
  const PointerHandler* pressHandler_ = nullptr;
  Vector2 position_;
};

}  // namespace engine
