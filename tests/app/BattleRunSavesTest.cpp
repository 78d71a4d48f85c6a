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

const std::string kFlags =
    "--clock " + std::to_string(savedplay::kReturnClock) + " --tz +08:00 --seed 7";

// The returning player at level 46, both modes open, aircraft 6 and 5 on the board.
Save ReturningPlayer() {
  return savedplay::ReturningPlayer({
      {"GameLevelID", 45},
      {"GoldLevelFreeCount", 3},
      {"EndlessFreeCount", 0},
      {"MergeTargets", std::string(R"([{"placeIndex":0,"id":6},{"placeIndex":1,"id":5}])")},
  });
}

// Plays `script` (STATE: the state file) on the save in folder/data; with `kill`, the run
// is ended by SIGKILL as soon as the script has written STATE.done (KillWhenReady.sh).
json PlayOn(const fs::path& folder, const std::string& name, const std::string& script, bool kill) {
  const savedplay::Played run =
      savedplay::PlayOn(folder, name, script, kFlags, kill ? "sh " KILL_WHEN_READY " MARK" : "");
  EXPECT_EQ(run.status, 0) << run.log;
  return run.state;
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
  savedplay::Fresh(folder, ReturningPlayer());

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
