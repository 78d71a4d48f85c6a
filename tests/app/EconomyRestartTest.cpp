// Board actions that pay or are paid for, each ended the ways a run can end (a quit, a
// signal, kill -9, a kill at any of its saves) and started again on what was saved: the
// real program on a real SQLite save of a returning player. What the next start finds is
// the action wholly done or not begun, never the money without what it bought. And the
// earning buffs a start reads back: the long-lived one as the VIP level and the scenes
// owned give it, whatever the save holds, and no timed one longer than a reward gives.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/app/SavedPlay.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using savedplay::Save;

constexpr long kStart = savedplay::kReturnClock;

// The returning player with 50,000 gold, level 5 to play, signed in yesterday, aircraft 6
// and 5 on six open places.
Save ReturningPlayer() {
  return savedplay::ReturningPlayer({
      {"GameGold", std::string("50000")},
      {"GameLevelID", 4},
      {"signinTime", std::string("1767139200")},
      {"signinDays", 2},
      {"MergeTargets", std::string(R"([{"placeIndex":0,"id":6},{"placeIndex":1,"id":5}])")},
  });
}

fs::path Work(const std::string& name) {
  return fs::path(TEST_WORK) / name;
}

using RunResult = savedplay::Played;
using savedplay::Fresh;

// One run on folder/data (savedplay::PlayOn) at `clock`.
RunResult RunOn(const fs::path& folder, const std::string& tag, const std::string& script,
                long clock, const std::string& wrap = "") {
  return savedplay::PlayOn(folder, tag, script,
                           "--tz +08:00 --seed 7 --clock " + std::to_string(clock), wrap);
}

bool Has(const json& list, const std::string& name) {
  for (const json& item : list)
    if (item == name) return true;
  return false;
}

// Reward boxes (kind 1) on the board holding `aircraft`, and the upgrade boxes queued
// (kind 6).
int BoxesHolding(const json& state, int aircraft) {
  int n = 0;
  for (const json& place : state["board"])
    if (place.contains("box") && place["box"] == 1 && place["boxAircraft"] == aircraft) ++n;
  return n;
}
int QueuedUpgradeBoxes(const json& state) {
  int n = 0;
  for (const json& kind : state["pendingBoxes"])
    if (kind == 6) ++n;
  return n;
}

// The second buy of aircraft 2 opens the upgrade offer (seed 7): paid, the offer up.
constexpr const char* kOpenOffer =
    "wait 1\ntap-object btnBuy\nwait 1\ntap-object btnBuy\nwait-until screen PlaneUpView 2\n"
    "state STATE\n";
constexpr const char* kAds = "MainCanvas/LayerUI_110/ui_planeupview/panel/ads";
constexpr const char* kClose = "MainCanvas/LayerUI_110/ui_planeupview/panel/close";

struct OfferEnd {
  const char* name;
  std::string then;  // after the offer opened
  std::string wrap;  // around the first run
  int delivered;     // the aircraft the box holds
};

void PrintTo(const OfferEnd& c, std::ostream* os) {
  *os << c.name;
}

const std::string kHoldOn = "state STATE.done\nwait 3600\n";

const OfferEnd kOfferEnds[] = {
    {"Quit", "quit\n", "", 2},
    {"SIGTERM", kHoldOn, "sh " SIGNAL_RUN " TERM MARK", 2},
    {"SIGHUP", kHoldOn, "sh " SIGNAL_RUN " HUP MARK", 2},
    {"KillNine", kHoldOn, "sh " KILL_WHEN_READY " MARK", 2},
    {"Closed", std::string("tap-object ") + kClose + "\nwait 1\nquit\n", "", 2},
    {"VideoWatched", std::string("video reward\ntap-object ") + kAds + "\nwait 5\nquit\n", "", 4},
};

class UpgradeOffer : public testing::TestWithParam<OfferEnd> {};

// However the offer ends, the next start has the gold paid and exactly one aircraft for
// it: the bought one (the video's better one once watched), in a box on the board.
TEST_P(UpgradeOffer, EndedAnyWayLeavesOneAircraftForTheGoldPaid) {
  const OfferEnd& c = GetParam();
  const fs::path folder = Work(std::string("offer-") + c.name);
  Fresh(folder, ReturningPlayer());
  const RunResult first = RunOn(folder, "first", kOpenOffer + c.then, kStart, c.wrap);
  ASSERT_FALSE(first.state.is_discarded()) << first.log;
  ASSERT_TRUE(Has(first.state["screens"], "PlaneUpView")) << first.log;
  const double paid = first.state["values"]["gold"].get<double>();
  ASSERT_LT(paid, 50000);

  const RunResult second = RunOn(folder, "second", "wait 2\nstate STATE\n", kStart + 100);
  ASSERT_EQ(second.status, 0) << second.log;
  ASSERT_FALSE(second.state.is_discarded()) << second.log;
  const json& s = second.state;
  EXPECT_FALSE(Has(s["screens"], "PlaneUpView"));
  // A signal comes after many frames of play: the board may have filled up meanwhile,
  // and the aircraft waits in the queue.
  const int queued = QueuedUpgradeBoxes(s);
  EXPECT_EQ(BoxesHolding(s, c.delivered) + queued, 1)
      << s["board"].dump() << s["pendingBoxes"].dump();
  EXPECT_EQ(BoxesHolding(s, c.delivered == 2 ? 4 : 2), 0) << s["board"].dump();
  if (c.wrap.find("KillWhenReady") != std::string::npos) {
    EXPECT_DOUBLE_EQ(s["values"]["gold"].get<double>(), paid);
  }
}

INSTANTIATE_TEST_SUITE_P(Ends, UpgradeOffer, testing::ValuesIn(kOfferEnds),
                         [](const auto& info) { return std::string(info.param.name); });

// The fdatasync calls of a run, counted by strace; -1 without strace.
int CountSaves(const fs::path& folder, const std::string& script, long clock) {
  if (std::system("strace -V > /dev/null 2>&1") != 0) return -1;
  const fs::path trace = folder / "syncs.txt";
  RunOn(folder, "count", script, clock, "strace -f -qq -e trace=fdatasync -o " + trace.string());
  std::ifstream in(trace);
  int n = 0;
  for (std::string line; std::getline(in, line);) ++n;
  return n;
}

// What a restart shows of an action, to compare with the untouched and the whole runs.
using Summary = std::string (*)(const json& state);

std::string Boxes(const json& state) {
  return state["board"].dump() + " queued " + state["pendingBoxes"].dump();
}
std::string GoldAndBoxes(const json& state) {
  return "gold " + state["values"]["gold"].dump() + " " + Boxes(state);
}
std::string DiamondsAndBoxes(const json& state) {
  return "diamonds " + state["values"]["diamond"].dump() + " " + Boxes(state);
}

struct KillCase {
  const char* name;
  Save save;
  std::string first;   // the action, ended by a quit
  std::string second;  // started 100 s later on what the first saved; ends with its state
  Summary summary;
};

void PrintTo(const KillCase& c, std::ostream* os) {
  *os << c.name;
}

Save Away() {
  Save away = ReturningPlayer();
  away["MergeTargets"] =
      std::string(R"([{"placeIndex":0,"id":6},{"placeIndex":1,"id":5},{"placeIndex":2,"id":5},)"
                  R"({"placeIndex":3,"id":4},{"placeIndex":4,"id":4},{"placeIndex":5,"id":3},)"
                  R"({"placeIndex":6,"id":3},{"placeIndex":7,"id":2}])");
  away["MergeOffline"] = std::string("1767218400");
  return away;
}

Save SixPlacesThreeAircraft() {
  Save save = ReturningPlayer();
  save["MergePlaceCount"] = 6;
  save["MergeLockPlaceCount"] = 0;
  save["MergeTargets"] =
      std::string(R"([{"placeIndex":0,"id":6},{"placeIndex":1,"id":5},{"placeIndex":2,"id":4}])");
  return save;
}

Save SupplyCrateOnPlaceThree() {
  Save save = SixPlacesThreeAircraft();
  save["MergeGifts"] = std::string(R"([{"placeIndex":3,"id":3,"targetID":1}])");
  return save;
}

const KillCase kKillCases[] = {
    // Two hours away with eight aircraft on ten open places: the return offers the gold
    // for two hours and six boxes, two on the free places and four queued; the restart
    // claims what is offered then.
    {"OfflineReturn", Away(), "wait-until screen OfflineView 5\nwait 1\nquit\n",
     "wait-until screen OfflineView 5\nwait 1\ntap-object btnGet\nwait 3\nstate STATE\n",
     &GoldAndBoxes},
    // The supply crate the timer landed on place 3 (saved as it landed) opens for 20
    // diamonds: two boxes on the free places, two queued.
    {"SupplyCrateForDiamonds", SupplyCrateOnPlaceThree(),
     "wait 2\ntap 272 1226\nwait 1\ntap-object btnDiamond\nwait 1\nquit\n", "wait 1\nstate STATE\n",
     &DiamondsAndBoxes},
};

class KilledAtEachSave : public testing::TestWithParam<KillCase> {};

// A kill at each save of the action leaves a save whose next start shows either the
// action not begun (as the untouched save does) or wholly done (as the run that quits).
TEST_P(KilledAtEachSave, RestartsWithTheActionDoneOrNotBegun) {
  const KillCase& c = GetParam();
  auto restart = [&](const fs::path& folder) {
    const RunResult run = RunOn(folder, "second", c.second, kStart + 100);
    EXPECT_EQ(run.status, 0) << run.log;
    return run.state.is_discarded() ? "no state: " + run.log : c.summary(run.state);
  };
  const fs::path base = Work(std::string("kill-") + c.name);
  Fresh(base / "untouched", c.save);
  const std::string notBegun = restart(base / "untouched");
  Fresh(base / "whole", c.save);
  RunOn(base / "whole", "first", c.first, kStart);
  const std::string done = restart(base / "whole");
  ASSERT_NE(notBegun, done);

  Fresh(base / "count", c.save);
  const int saves = CountSaves(base / "count", c.first, kStart);
  if (saves < 0) GTEST_SKIP() << "no strace";
  ASSERT_GT(saves, 1);
  for (int n = 1; n <= saves; ++n) {
    const fs::path folder = base / ("kill" + std::to_string(n));
    Fresh(folder, c.save);
    RunOn(folder, "first", c.first, kStart,
          "strace -f -qq -o /dev/null -e trace=fdatasync -e inject=fdatasync:signal=SIGKILL:when=" +
              std::to_string(n));
    const std::string got = restart(folder);
    EXPECT_TRUE(got == notBegun || got == done)
        << "killed at save " << n << " of " << saves << ":\n  " << got << "\nnot begun:\n  "
        << notBegun << "\ndone:\n  " << done;
  }
}

INSTANTIATE_TEST_SUITE_P(Actions, KilledAtEachSave, testing::ValuesIn(kKillCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The buff entries of a save: `count` entries of `text`.
Save WithBuffs(Save save, int count, const std::string& text) {
  save["EarningBuffCountNew"] = count;
  save["EarningBuffClock"] = 1;
  for (int i = 0; i < count; ++i) save["EarningBuffCountNew" + std::to_string(i)] = text;
  return save;
}

struct SavedBuffs {
  const char* name;
  Save save;
  double longLived;  // the long-lived buff the start holds (0: none)
  double timedEnd;   // the timed buff's end (0: none)
  const char* line;  // in the log (empty: no line about the buffs)
};

void PrintTo(const SavedBuffs& c, std::ostream* os) {
  *os << c.name;
}

Save Owning(int vip, std::vector<int> scenes) {
  Save save = ReturningPlayer();
  save["Viplv"] = vip;
  save["BoughtSceneIDsCount"] = static_cast<int>(scenes.size());
  for (std::size_t i = 0; i < scenes.size(); ++i)
    save["BoughtSceneIDs" + std::to_string(i)] = scenes[i];
  return save;
}

// VIP 3 gives +15 %, the starry-sky scene (2) +10 %; ends ten years ahead are 2082585600.
const SavedBuffs kSavedBuffs[] = {
    {"LongLivedLostByAKillComesBack", Owning(3, {1, 2, 4}), 0.25, 0,
     "(0, +0) are not what the VIP level and scenes give (+0.25"},
    {"ThousandLongLivedEntriesReadAsTheVipLevel",
     WithBuffs(Owning(1, {1, 4}), 1000, "5_2082585600_1"), 0.05, 0,
     "(1000, +5000) are not what the VIP level and scenes give (+0.05"},
    {"LongLivedAsProvenIsReadQuietly", WithBuffs(Owning(1, {1, 4}), 1, "0.05_2082585600_1"), 0.05,
     0, ""},
    {"TimedEndNotFiniteDropped", WithBuffs(Owning(0, {}), 1, "5_1e308_0"), 0, 0,
     "\"EarningBuffCountNew0\" (\"5_1e308_0\") ends beyond any reward's time; dropped"},
    {"TimedEndTenYearsAheadDropped", WithBuffs(Owning(0, {}), 1, "5_2082585600_0"), 0, 0,
     "\"EarningBuffCountNew0\" (\"5_2082585600_0\") ends beyond any reward's time; dropped"},
    {"TimedWheelPrizeKept", WithBuffs(Owning(0, {}), 1, "5_1767225660_0"), 0, 1767225660, ""},
};

class SavedEarningBuffs : public testing::TestWithParam<SavedBuffs> {};

// Read at a start, then saved and read again by a second start: the same buffs, and the
// second start has nothing to complain about.
TEST_P(SavedEarningBuffs, ReadAsTheirGiversProveThem) {
  const SavedBuffs& c = GetParam();
  const fs::path folder = Work(std::string("buffs-") + c.name);
  Fresh(folder, c.save);
  for (const char* tag : {"first", "second"}) {
    const RunResult run = RunOn(folder, tag, "wait 1\nstate STATE\nquit\n", kStart);
    ASSERT_EQ(run.status, 0) << run.log;
    ASSERT_FALSE(run.state.is_discarded()) << run.log;
    EXPECT_EQ(run.log.find("Timers::Add"), std::string::npos) << run.log;
    const bool first = std::string(tag) == "first";
    if (first && *c.line) {
      EXPECT_NE(run.log.find(c.line), std::string::npos) << run.log;
    } else {
      EXPECT_EQ(run.log.find("EarningBuff"), std::string::npos) << tag << ":\n" << run.log;
    }
    double longLived = 0, timedEnd = 0;
    int entries = 0;
    for (const json& buff : run.state["earningBuffs"]) {
      ++entries;
      if (buff["type"] == 1) longLived = buff["buff"].get<double>();
      if (buff["type"] == 0) timedEnd = buff["end"].get<double>();
    }
    EXPECT_LE(entries, 2) << tag;
    EXPECT_NEAR(longLived, c.longLived, 1e-6) << tag;
    EXPECT_NEAR(timedEnd, c.timedEnd, 1e-3) << tag;
  }
}

INSTANTIATE_TEST_SUITE_P(Saves, SavedEarningBuffs, testing::ValuesIn(kSavedBuffs),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
