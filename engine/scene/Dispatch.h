#pragma once
/// The single door through which engine services run a behaviour's messages. Every
/// call is guarded: an exception is logged with the behaviour's class and the message
/// name, and the caller goes on.
#include <exception>
#include <string>

#include "engine/scene/Behaviour.h"

namespace engine {

/// Readable class name of a live object (demangled).
std::string ClassName(const Object& object);

namespace detail {

class Dispatch {
 public:
  static void Awake(Behaviour& b) { Guard(b, "Awake", [&] { b.Awake(); }); }
  static void OnEnable(Behaviour& b) { Guard(b, "OnEnable", [&] { b.OnEnable(); }); }
  static void Reset(Behaviour& b) { Guard(b, "Reset", [&] { b.Reset(); }); }
  static void Start(Behaviour& b) { Guard(b, "Start", [&] { b.Start(); }); }
  static void FixedUpdate(Behaviour& b) { Guard(b, "FixedUpdate", [&] { b.FixedUpdate(); }); }
  static void Update(Behaviour& b) { Guard(b, "Update", [&] { b.Update(); }); }
  static void LateUpdate(Behaviour& b) { Guard(b, "LateUpdate", [&] { b.LateUpdate(); }); }
  static void OnGUI(Behaviour& b) { Guard(b, "OnGUI", [&] { b.OnGUI(); }); }
  static void OnDisable(Behaviour& b) { Guard(b, "OnDisable", [&] { b.OnDisable(); }); }
  static void OnDestroy(Behaviour& b) { Guard(b, "OnDestroy", [&] { b.OnDestroy(); }); }
  static void OnApplicationPause(Behaviour& b, bool paused) {
    Guard(b, "OnApplicationPause", [&] { b.OnApplicationPause(paused); });
  }
  static void OnApplicationFocus(Behaviour& b, bool focused) {
    Guard(b, "OnApplicationFocus", [&] { b.OnApplicationFocus(focused); });
  }
  static void OnApplicationQuit(Behaviour& b) {
    Guard(b, "OnApplicationQuit", [&] { b.OnApplicationQuit(); });
  }
  static void OnTriggerEnter2D(Behaviour& b, Collider2D& other) {
    Guard(b, "OnTriggerEnter2D", [&] { b.OnTriggerEnter2D(other); });
  }
  /// False once the behaviour showed it has no OnTriggerStay2D of its own.
  static bool HearsTriggerStay(const Behaviour& b) { return b.messages_ & (1u << 4); }
  static bool HearsTriggerEnter(const Behaviour& b) { return b.messages_ & (1u << 5); }
  static bool HearsTriggerExit(const Behaviour& b) { return b.messages_ & (1u << 6); }
  /// False once the behaviour showed it has none of the three trigger messages.
  static bool HearsTriggers(const Behaviour& b) { return b.messages_ & (7u << 4); }
  static void OnTriggerStay2D(Behaviour& b, Collider2D& other) {
    Guard(b, "OnTriggerStay2D", [&] { b.OnTriggerStay2D(other); });
  }
  static void OnTriggerExit2D(Behaviour& b, Collider2D& other) {
    Guard(b, "OnTriggerExit2D", [&] { b.OnTriggerExit2D(other); });
  }
  static void OnMouseDown(Behaviour& b) { Guard(b, "OnMouseDown", [&] { b.OnMouseDown(); }); }
  static void OnMouseDrag(Behaviour& b) { Guard(b, "OnMouseDrag", [&] { b.OnMouseDrag(); }); }
  static void OnMouseUp(Behaviour& b) { Guard(b, "OnMouseUp", [&] { b.OnMouseUp(); }); }

  /// Runs fn; on an exception logs "<Class>.<message>: <what>" as an error.
  template <class Fn>
  static void Guard(const Object& target, const char* message, Fn&& fn) {
    try {
      fn();
    } catch (const std::exception& e) {
      Report(target, message, e.what());
    } catch (...) {
      Report(target, message, "unknown exception");
    }
  }
  static void Report(const Object& target, const char* message, const char* what);
};

}  // namespace detail
}  // namespace engine
