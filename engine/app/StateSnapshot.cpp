/*
 * Runs registered callbacks over one shared JSON object, then adds the engine's own values, with a
 * text form for output.
 */
#include "engine/app/StateSnapshot.h"

#include <exception>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

// Built on first use, so registration works during static initialisation; the ordered map runs
// writers by name.
std::map<std::string, StateSnapshot::Writer>& Writers() {
  static std::map<std::string, StateSnapshot::Writer> writers;
  return writers;
}

}  // namespace

void StateSnapshot::Register(const std::string& name, Writer writer) {
  Writers()[name] = std::move(writer);
}

void StateSnapshot::Unregister(const std::string& name) {
  Writers().erase(name);
}

nlohmann::json StateSnapshot::Build() {
  nlohmann::json state = nlohmann::json::object();
  for (const auto& [name, writer] : Writers()) {
    try {
      // What a writer stored before throwing stays, and the next writer still runs.
      writer(state);
    } catch (const std::exception& e) {
      Log::Error("StateSnapshot: writer '" + name + "' failed: " + e.what());
    }
  }
  // Set last, so these keys replace any a writer stored.
  state["frame"] = Time::FrameCount();
  state["clock"] = static_cast<int64_t>(Clock::UnixSeconds());
  state["warnings"] = Log::Count(LogLevel::Warning);
  state["errors"] = Log::Count(LogLevel::Error);
  return state;
}

std::string StateSnapshot::Json() {
  return Build().dump(2);
}

void StateSnapshot::ResetForTests() {
  Writers().clear();
}

}  // namespace engine
