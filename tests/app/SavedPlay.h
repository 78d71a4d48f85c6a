#pragma once
// The real program played headless on a save written beforehand: a fresh folder, the
// store's keys as a returning player's, a script of touches and waits, and the state
// snapshot the script writes. The including test target defines SKYMERGE_BINARY.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <variant>

#include "engine/store/SqliteStore.h"

namespace savedplay {

namespace fs = std::filesystem;
using Value = std::variant<int, float, std::string>;
using Save = std::map<std::string, Value>;

inline std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void WriteSave(const fs::path& folder, const Save& save) {
  auto store = engine::SqliteStore::Open(folder);
  for (const auto& [key, value] : save) {
    if (const int* i = std::get_if<int>(&value)) store->SetInt(key, *i);
    if (const float* f = std::get_if<float>(&value)) store->SetFloat(key, *f);
    if (const std::string* s = std::get_if<std::string>(&value)) store->SetString(key, *s);
  }
  store->Save();
}

struct Played {
  int status = -1;
  std::string log;
  nlohmann::json state;  // discarded when the script wrote none
};

// Plays `script` (its STATE names the state file) on `save` in `folder`, made anew; the
// save is in folder/data. `flags` go to the program as they are (clock, seed, language).
// `edit`, when given, changes the written save folder before the run (rows of its own).
inline Played Play(const fs::path& folder, const Save& save, std::string script,
                   const std::string& flags,
                   const std::function<void(const fs::path& data)>& edit = {}) {
  fs::remove_all(folder);
  fs::create_directories(folder / "data");
  WriteSave(folder / "data", save);
  if (edit) edit(folder / "data");
  const fs::path state = folder / "state.json";
  script.replace(script.find("STATE"), 5, state.string());
  std::ofstream(folder / "play.txt") << script;
  const std::string command = std::string(SKYMERGE_BINARY) + " --headless --quiet " + flags +
                              " --data-dir " + (folder / "data").string() + " --script " +
                              (folder / "play.txt").string() + " > " +
                              (folder / "log.txt").string() + " 2>&1";
  Played run;
  run.status = std::system(command.c_str());
  run.log = ReadText(folder / "log.txt");
  run.state = nlohmann::json::parse(ReadText(state), nullptr, false);
  return run;
}

}  // namespace savedplay
