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
#include <utility>
#include <variant>
#include <vector>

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

// "MergeTargets" holding aircraft `ids` on places 0, 1, ... in order.
inline std::string OnFirstPlaces(const std::vector<int>& ids) {
  std::string rows;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    rows += (i ? "," : "") + std::string(R"({"placeIndex":)") + std::to_string(i) + R"(,"id":)" +
            std::to_string(ids[i]) + "}";
  }
  return "[" + rows + "]";
}

// The clock the returning player comes back at (2026-01-01 08:00 at +08:00), in seconds.
inline constexpr long kReturnClock = 1767225600;

// A returning player, as play leaves one: the tutorial and its battle done, level 3 to
// play, aircraft level 6 unlocked (airdrops, the ads crate and the upgrade offer come) and
// with it the board's 8 places (levels 4 and 6 each opened one), the last 2 still locked,
// 100,000 gold and 100 diamonds, aircraft 6, 5 and 4 on the first places, saved ten
// seconds before kReturnClock. `changes` replace or add keys.
inline Save ReturningPlayer(const Save& changes = {}) {
  Save save = {
      {"GameGold", std::string("100000")},
      {"GameDiamond", 100.0f},
      {"GameUnLockID", 6},
      {"GameCurPlaneID", 6},
      {"GameLevelID", 2},
      {"PlayerNewGuideIndex", -1},
      {"MergePlaceCount", 8},
      {"MergeLockPlaceCount", 2},
      {"MergeTargets", std::string(R"([{"placeIndex":0,"id":6},{"placeIndex":1,"id":5},)"
                                   R"({"placeIndex":2,"id":4}])")},
      {"MergeOffline", std::string("1767225590")},
  };
  for (const auto& [key, value] : changes) save[key] = value;
  return save;
}

struct Played {
  int status = -1;
  std::string log;
  nlohmann::json state;  // discarded when the script wrote none
};

// Plays `script` (each STATE in it names the state file) on the save already in
// folder/data, as run `tag` (its script, log and state are folder/<tag>.*). `flags` go to
// the program as they are (clock, seed, language); `wrap` goes before it (a kill, a
// signal), MARK in it standing for the state file with ".done".
inline Played PlayOn(const fs::path& folder, const std::string& tag, std::string script,
                     const std::string& flags, std::string wrap = "") {
  const fs::path state = folder / (tag + ".json");
  for (std::size_t at; (at = script.find("STATE")) != std::string::npos;)
    script.replace(at, 5, state.string());
  for (std::size_t at; (at = wrap.find("MARK")) != std::string::npos;)
    wrap.replace(at, 4, state.string() + ".done");
  const fs::path file = folder / (tag + ".txt");
  const fs::path log = folder / (tag + ".log");
  std::ofstream(file) << script;
  const std::string command = wrap + " " + SKYMERGE_BINARY + " --headless --quiet " + flags +
                              " --data-dir " + (folder / "data").string() + " --script " +
                              file.string() + " > " + log.string() + " 2>&1";
  Played run;
  run.status = std::system(command.c_str());
  run.log = ReadText(log);
  run.state = nlohmann::json::parse(ReadText(state), nullptr, false);
  return run;
}

// `folder` made anew, with `save` in folder/data.
inline void Fresh(const fs::path& folder, const Save& save) {
  fs::remove_all(folder);
  fs::create_directories(folder / "data");
  WriteSave(folder / "data", save);
}

// PlayOn on `save` in `folder`, made anew; the save is in folder/data. `edit`, when
// given, changes the written save folder before the run (rows of its own).
inline Played Play(const fs::path& folder, const Save& save, std::string script,
                   const std::string& flags,
                   const std::function<void(const fs::path& data)>& edit = {}) {
  Fresh(folder, save);
  if (edit) edit(folder / "data");
  return PlayOn(folder, "play", std::move(script), flags);
}

}  // namespace savedplay
