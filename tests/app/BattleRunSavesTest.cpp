// What a gold-level or endless run spends at its start is saved then: the real program on
// a returning player's save (level 46, both modes open), killed (kill -9) in the middle of
// the run; the next start finds the ticket or the free play spent, and the counters and the
// wallet as the start left them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/app/SavedPlay.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using savedplay::Save;

constexpr const char* kFlags = " --headless --quiet --clock 1767225600 --tz +08:00 --seed 7";

Save ReturningPlayer() {
  return {
      {"GameGold", std::string("100000")},
      {"GameDiamond", 100.0f},
      {"GameUnLockID", 6},
      {"GameCurPlaneID", 6},
      {"GameLevelID", 45},
      {"PlayerNewGuideIndex", -1},
      {"GoldLevelFreeCount", 3},
      {"EndlessFreeCount", 0},
      {"MergeTargets", std::string(R"([{"placeIndex":0,"id":6},{"placeIndex":1,"id":5}])")},
      {"MergeOffline", std::string("1767225590")},  // saved ten seconds ago
  };
}

// Plays `script` (STATE: the state file) on the save in folder/data; with `kill`, the run
// is ended by SIGKILL as soon as the script has written STATE.done (KillWhenReady.sh).
json PlayOn(const fs::path& folder, const std::string& name, std::string script, bool kill) {
  const fs::path state = folder / (name + ".json");
  for (std::size_t at; (at = script.find("STATE")) != std::string::npos;) {
    script.replace(at, 5, state.string());
  }
  std::ofstream(folder / (name + ".txt")) << script;
  std::string command = std::string(SKYMERGE_BINARY) + kFlags + " --data-dir " +
                        (folder / "data").string() + " --script " +
                        (folder / (name + ".txt")).string();
  if (kill) {
    command = "sh " + std::string(KILL_WHEN_READY) + " " + state.string() + ".done " + command;
  }
  command += " > " + (folder / (name + ".log")).string() + " 2>&1";
  const int status = std::system(command.c_str());
  EXPECT_EQ(status, 0) << savedplay::ReadText(folder / (name + ".log"));
  return json::parse(savedplay::ReadText(state), nullptr, false);
}

struct RunCase {
  const char* name;
  const char* enter;  // from home into the running battle
  const char* counter;
  int spent;  // the counter after the start
};

void PrintTo(const RunCase& c, std::ostream* os) {
  *os << c.name;
}

const RunCase kRuns[] = {
    {"GoldLevelTicket", "tap-object eventHandlerStartGoldLevel\nwait 0.5\ntap-object btnEnter\n",
     "goldLevelFreeCount", 2},
    {"EndlessFreePlay", "tap-object eventHandlerScene\nwait 0.5\ntap-object btnFirstEnter\n",
     "endlessLevelFreeCount", 1},
};

class RunKilled : public testing::TestWithParam<RunCase> {};

TEST_P(RunKilled, KeepsWhatItsStartSpent) {
  const RunCase& c = GetParam();
  const fs::path folder = fs::path(TEST_WORK) / c.name;
  fs::remove_all(folder);
  fs::create_directories(folder / "data");
  savedplay::WriteSave(folder / "data", ReturningPlayer());

  const json during = PlayOn(folder, "during",
                             std::string("wait 1\n") + c.enter +
                                 "wait-until battle running 5\nwait 3\n"
                                 "state STATE\nstate STATE.done\nwait 3600\n",
                             true);
  ASSERT_FALSE(during.is_discarded());
  ASSERT_EQ(during["battle"]["phase"], "running");
  EXPECT_EQ(during["values"][c.counter], c.spent);

  const json after = PlayOn(folder, "after", "wait 1\nstate STATE\n", false);
  ASSERT_FALSE(after.is_discarded());
  EXPECT_EQ(after["battle"]["phase"], "none");
  EXPECT_EQ(after["values"][c.counter], c.spent) << "the kill gave the run back";
  EXPECT_EQ(after["values"]["gold"], during["values"]["gold"]);
}

INSTANTIATE_TEST_SUITE_P(Runs, RunKilled, testing::ValuesIn(kRuns),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
