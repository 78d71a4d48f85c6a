/*
 * Turns the pointer and key events queued between frames into calls on registered handlers and on
 * the one focused text receiver. Step drains both queues, pointer events first: a Down is offered
 * in PressOrder until a handler takes it, and captured_ then routes the following Moves and the Up
 * to that handler. Handlers and receiver are raw pointers that are not owned here, so they have to
 * be removed or dropped before they are destroyed.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/base/Errors.h"

namespace engine {
namespace {
Input* current = nullptr;
}

Input& Input::Current() {
  if (!current) throw NullReference("Input::Current: no application is running");
  return *current;
}
Input* Input::CurrentOrNull() { return current; }
void Input::SetCurrent(Input* input) { current = input; }

void Input::AddHandler(PointerHandler& handler) {
  if (std::find(handlers_.begin(), handlers_.end(), &handler) == handlers_.end()) {
    handlers_.push_back(&handler);
  }
}

void Input::RemoveHandler(PointerHandler& handler) {
  std::erase(handlers_, &handler);
  if (captured_ == &handler) captured_ = nullptr;
  if (pressHandler_ == &handler) pressHandler_ = nullptr;
}

// Handlers answering none, 2, 5, 2 are asked in the order 5, 2, 2, none.
std::vector<PointerHandler*> Input::PressOrder(Vector2 screen) const {
  // What is drawn on top takes the press: handlers that name a layer, highest first
  // (ties keep the order added), then the rest in order.
  std::vector<std::pair<int, PointerHandler*>> named;
  std::vector<PointerHandler*> order;
  for (PointerHandler* handler : handlers_) {
    if (auto layer = handler->PressLayer(screen)) {
      named.emplace_back(*layer, handler);
    }
  }
  std::stable_sort(named.begin(), named.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  for (auto& [layer, handler] : named) order.push_back(handler);
  for (PointerHandler* handler : handlers_) {
    if (std::find(order.begin(), order.end(), handler) == order.end()) order.push_back(handler);
  }
  return order;
}

void Input::SetTextFocus(TextReceiver* receiver) {
  if (focus_ == receiver) return;
  TextReceiver* lost = focus_;
  // Stored before the old receiver is told, so OnFocusLost already sees the new focus.
  focus_ = receiver;
  if (lost) lost->OnFocusLost();
}

void Input::DropTextFocus(const TextReceiver& receiver) {
  if (focus_ == &receiver) focus_ = nullptr;
}

void Input::Step() {
  // A Down and an Up in one Step leave both flags set and held_ false.
  wentDown_ = false;
  wentUp_ = false;
  std::vector<PointerEvent> events;
  // Swapped out, so an event pushed by a handler waits for the next Step instead of changing the
  // list being walked.
  events.swap(queued_);
  for (const PointerEvent& event : events) {
    position_ = event.screen;
    switch (event.phase) {
      case PointerPhase::Down: {
        held_ = true;
        wentDown_ = true;
        captured_ = nullptr;
        SetTextFocus(nullptr);  // a press on a field gives it back
        for (PointerHandler* handler : PressOrder(event.screen)) {
          if (handler->HandlePointer(event)) {
            captured_ = handler;
            break;
          }
        }
        // Unlike captured_, this outlives the Up: it stays until the next Down or the handler's
        // removal.
        pressHandler_ = captured_;
        break;
      }
      case PointerPhase::Move:
        if (captured_) captured_->HandlePointer(event);
        break;
      case PointerPhase::Up:
        held_ = false;
        wentUp_ = true;
        if (captured_) captured_->HandlePointer(event);
        captured_ = nullptr;
        break;
    }
  }
  std::vector<KeyEvent> keys;
  keys.swap(keys_);
  for (const KeyEvent& key : keys) {
    // Checked for each key, since the previous one may have made the receiver give up the focus.
    if (!focus_) continue;
    if (key.isText) {
      focus_->OnText(key.text);
    } else {
      focus_->OnKey(key.key);
    }
  }
}

}  // namespace engine
