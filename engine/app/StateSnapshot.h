#pragma once
/// The state snapshot the headless runner writes (`--state-out`, the script's `state`):
/// one JSON object to which the game adds its sections (the shared values, the board,
/// the open screens...) through writers it registers at start-up. The engine adds the
/// frame, the clock and the log counts.
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine {

class StateSnapshot {
 public:
  using Writer = std::function<void(nlohmann::json& state)>;
  /// A later writer of the same name replaces the earlier one.
  static void Register(const std::string& name, Writer writer);
  static void Unregister(const std::string& name);
  /// Every writer's sections plus "frame", "clock", "warnings" and "errors".
  static nlohmann::json Build();
  /// Build() as indented JSON text.
  static std::string Json();
  static void ResetForTests();
};

}  // namespace engine
