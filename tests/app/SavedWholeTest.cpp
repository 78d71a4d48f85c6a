// Each paying action killed at each of its durable writes: the real program on a written
// save plays the action (scripts/whole_*.txt) under strace, which kills it (SIGKILL) on
// the N-th fdatasync, for every N from the action's first sync to the run's last, and
// once more a second after the action. Each kill is followed by a restart on the same
// folder, and what that restart shows must be one moment: the action wholly done (as the
// restart after the plain run shows it) or not begun (as after a kill just before the
// action); a second after the action, done. An action of several parts (a run started,
// then its result claimed) marks where each part is done, and a restart may also show it
// stopped there, as after a kill at that mark. Syncs before the action belong to the
// steps leading to it, which have rows of their own.
//
// A kill at a sync leaves the bytes written before it in the OS cache, so the commit being
// synced is visible to the restart: each N tests the boundary after one commit.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/SavedPlay.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using savedplay::ReadText;
using savedplay::Save;

constexpr long long kClock = savedplay::kReturnClock;
constexpr double kEarningPeriod = 5;  // an aircraft's payout period (MergeTarget.json)

// A returning player past the tutorial, highest aircraft level 5: below level 6 no gift
// box drops by itself and no airdrop flies, so nothing but the action changes the save.
// Two small aircraft (levels 2 and 1) earn little while a row plays, far below the prices
// paid.
Save ReturningPlayer() {
  return savedplay::ReturningPlayer({
      {"GameUnLockID", 5},
      {"GameCurPlaneID", 5},
      {"MergePlaceCount", 7},
      {"MergeTargets", std::string(R"([{"placeIndex":0,"id":2},{"placeIndex":1,"id":1}])")},
  });
}

// Level 6 unlocked: the upgrade offer, the shop's video and diamond rows and the airdrops
// open there. Its gift boxes drop from 30 s on: the rows stay shorter.
const Save kLevelSix = {{"GameUnLockID", 6}, {"GameCurPlaneID", 6}, {"MergePlaceCount", 8}};
// The returning player as he is (levels 6, 5 and 4 on six open places): the ads crate
// lands on place 3 after 30 s, the first airdrop crosses from 15 s on.
const Save kThreeAircraft = savedplay::ReturningPlayer();
// At the top VIP level a video counts for nothing more: the rows about other videos see
// only their own reward.
const Save kVipTop = {{"Viplv", 10}};
// One level-1 aircraft: the gold and endless levels pay by the board's earnings.
const Save kOneAircraft = {{"MergeTargets", std::string(R"([{"placeIndex":0,"id":1}])")}};
// The first level next; no aircraft on the board, so nothing earns gold by the second.
const Save kFirstLevel = {{"GameLevelID", 0}, {"MergeTargets", std::string("[]")}};
// Saved half an hour before the run: it opens with the offline offer and its boxes.
const Save kAway = {{"MergeOffline", std::string("1767223800")}};

Save Merged(std::initializer_list<Save> parts) {
  Save all;
  for (const Save& part : parts) {
    for (const auto& [key, value] : part) all[key] = value;
  }
  return all;
}

struct Row {
  const char* name;
  const char* script;  // under scripts/; `${READY}` names a file in the row's folder
  Save save = {};      // on top of the returning player's
  // A gift box reads as the aircraft it holds: it opens by itself a few seconds after it
  // lands, a change of its own. Rows about the opening see boxes as they are.
  bool boxesAsTheyAre = false;
  // The action's boxes are filled as they land, from the random source: a restart that
  // lands one again may fill it otherwise. Places then read as taken or free.
  bool boxesFilledOnLanding = false;
  // The restart itself does the action again (a return after an absence, a refill that
  // is due): done and not begun may look the same.
  bool restartRedoes = false;
  // Nothing is lost when the action is not yet saved a second later (an opened box that
  // is a box again opens again).
  bool savedLater = false;
  int seed = 7;
  // The aircraft earn nothing while a battle runs: a battle row gives the seconds it
  // spends at home in all (0: every second from the action on counts).
  double homeSeconds = 0;
};

void PrintTo(const Row& r, std::ostream* os) {
  *os << r.name;
}

const Row kRows[] = {
    {.name = "HomeBuy", .script = "whole_home_buy.txt"},
    {.name = "UpgradeOfferLeftOpen", .script = "whole_upgrade_offer_open.txt", .save = kLevelSix},
    {.name = "UpgradeOfferTakenByVideo",
     .script = "whole_upgrade_offer_video.txt",
     .save = Merged({kLevelSix, kVipTop})},
    {.name = "UpgradeOfferClosed", .script = "whole_upgrade_offer_closed.txt", .save = kLevelSix},
    {.name = "Sale", .script = "whole_sale.txt"},
    {.name = "ShopGold", .script = "whole_shop_gold.txt"},
    {.name = "ShopVideo", .script = "whole_shop_video.txt", .save = Merged({kLevelSix, kVipTop})},
    {.name = "ShopDiamonds", .script = "whole_shop_diamonds.txt", .save = kLevelSix},
    {.name = "PlaceUnlockByVideo", .script = "whole_place_unlock.txt", .save = kVipTop},
    {.name = "SpeedUpDiamonds", .script = "whole_speedup_diamonds.txt"},
    {.name = "SpeedUpVideo", .script = "whole_speedup_video.txt", .save = kVipTop},
    // The first video of a player levels VIP up: its diamonds and its earning buff.
    {.name = "VipLevelUpByVideo", .script = "whole_speedup_video.txt"},
    // At VIP level 1 the next level takes 3 videos: one more counts toward it.
    {.name = "VipProgressVideo",
     .script = "whole_speedup_video.txt",
     .save = {{"Viplv", 1}, {"VipProgress", 0}}},
    {.name = "ReturnAfterAnAbsence",
     .script = "whole_offline_return.txt",
     .save = kAway,
     .restartRedoes = true},
    {.name = "OfflineClaim", .script = "whole_offline_claim.txt", .save = kAway},
    {.name = "OfflineClaimTimesThree",
     .script = "whole_offline_x3.txt",
     .save = Merged({kAway, kVipTop})},
    // One spin left, the refill due 5 s into the run (every 6 h).
    {.name = "FreeSpinRefill",
     .script = "whole_spin_refill.txt",
     .save = {{"LuckDrawFreeCount", 1}, {"LuckDrawRefreshTime", std::string("1767204005")}},
     .restartRedoes = true},
    {.name = "GiftBoxOpened",
     .script = "whole_gift_box.txt",
     .save = {{"MergeGifts", std::string(R"([{"placeIndex":2,"id":0,"targetID":3}])")}},
     .boxesAsTheyAre = true,
     .savedLater = true},
    {.name = "LuckyWheel", .script = "whole_wheel.txt", .save = kVipTop},
    {.name = "ScenePurchase", .script = "whole_scene.txt", .save = {{"GameDiamond", 500.0f}}},
    {.name = "SupplyCrate", .script = "whole_supply_crate.txt", .save = kThreeAircraft},
    {.name = "GoldExchange",
     .script = "whole_gold_exchange.txt",
     .save = {{"GameGold", std::string("10")}}},
    {.name = "SignIn", .script = "whole_signin.txt"},
    {.name = "SignInTwiceByVideo", .script = "whole_signin_video.txt", .save = kVipTop},
    // The airdrop's prize is drawn from the kinds other than the saved last one.
    {.name = "AirdropBuff",
     .script = "whole_airdrop.txt",
     .save = Merged({kThreeAircraft, kVipTop, {{"lastAirDrop", 0}}})},
    {.name = "AirdropBoxes",
     .script = "whole_airdrop.txt",
     .save = Merged({kThreeAircraft, kVipTop, {{"lastAirDrop", 1}}})},
    {.name = "AirdropGold",
     .script = "whole_airdrop.txt",
     .save = Merged({kThreeAircraft, kVipTop, {{"lastAirDrop", 3}}})},
    {.name = "AirdropDiamonds",
     .script = "whole_airdrop.txt",
     .save = Merged({kThreeAircraft, kVipTop, {{"lastAirDrop", 0}}}),
     .seed = 5},
    // What the timers land is saved as it lands: the ads crate and a common box in one
    // tick, a common box alone beside a crate already on the board, and landings just
    // after a buy and under the offline popup before its claim.
    {.name = "AdsCrateAndCommonBoxLand",
     .script = "whole_landing.txt",
     .save = kThreeAircraft,
     .boxesFilledOnLanding = true},
    {.name = "CommonBoxLands",
     .script = "whole_landing.txt",
     .save = Merged({kThreeAircraft,
                     {{"MergeGifts", std::string(R"([{"placeIndex":3,"id":3,"targetID":1}])")}}}),
     .boxesFilledOnLanding = true},
    {.name = "BuyThenLanding",
     .script = "whole_buy_then_landing.txt",
     .save = kThreeAircraft,
     .boxesFilledOnLanding = true},
    {.name = "LandingUnderTheOfflineClaim",
     .script = "whole_landing_under_offline_claim.txt",
     .save = Merged({kThreeAircraft, kAway}),
     .boxesFilledOnLanding = true},
    // Level 1 is won with the finger left where it pressed Start.
    {.name = "BattleClaim",
     .script = "whole_battle_claim.txt",
     .save = kFirstLevel,
     .boxesFilledOnLanding = true},
    {.name = "BattleClaimTimesThree",
     .script = "whole_battle_claim_x3.txt",
     .save = Merged({kFirstLevel, kVipTop}),
     .boxesFilledOnLanding = true},
    // A player's first video: the claim's x3 and the VIP level-up it brings, one save.
    {.name = "BattleClaimTimesThreeAtVipZero",
     .script = "whole_battle_claim_x3.txt",
     .save = kFirstLevel,
     .boxesFilledOnLanding = true},
    // From the start: the battle to its result, and a quit (or a kill) with it showing.
    {.name = "ResultLeftOpen", .script = "whole_battle_result_open.txt", .save = kFirstLevel},
    {.name = "EndlessRun",
     .script = "whole_endless.txt",
     .save = Merged({kOneAircraft, {{"GameLevelID", 35}, {"FirstEndless", 0}}}),
     .homeSeconds = 3},
    {.name = "GoldLevel",
     .script = "whole_gold_level.txt",
     .save = Merged({kOneAircraft, {{"GameLevelID", 20}, {"FirstGoldLevel", 0}}}),
     .homeSeconds = 3},
};

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
    text.replace(at, from.size(), to);
    at += to.size();
  }
  return text;
}

std::string Quoted(const fs::path& p) {
  return "'" + p.string() + "'";
}

int Shell(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string Program(const fs::path& data, const fs::path& script, long long clock, int seed) {
  return std::string(SKYMERGE_BINARY) + " --headless --quiet --lang en --tz +08:00 --seed " +
         std::to_string(seed) + " --clock " + std::to_string(clock) + " --data-dir " +
         Quoted(data) + " --script " + Quoted(script);
}

// The fdatasync calls in a trace of fdatasync and openat: all of them, and those made
// before `file` was first opened.
struct Syncs {
  int all = 0;
  int before = 0;
};

Syncs CountSyncs(const fs::path& trace, const fs::path& file) {
  std::ifstream in(trace);
  Syncs syncs;
  bool opened = false;
  for (std::string line; std::getline(in, line);) {
    if (line.find("fdatasync(") != std::string::npos) {
      ++syncs.all;
      if (!opened) ++syncs.before;
    } else if (line.find(file.string()) != std::string::npos) {
      opened = true;
    }
  }
  if (!opened) syncs.before = 0;
  return syncs;
}

// strace and its options. The leak checker of a sanitizer build does not work under
// ptrace: it is off in the traced runs (the restarts keep it).
std::string Strace(const std::string& options) {
  return "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 strace -f -qq " + options +
         " ";
}

// Under strace, the program is killed (SIGKILL) on entering the n-th fdatasync...
std::string KilledAtSync(int n) {
  return Strace("-o /dev/null -e trace=fdatasync -e inject=fdatasync:signal=SIGKILL:when=" +
                std::to_string(n));
}

// ...or as it opens `file`, a state file its script writes.
std::string KilledAtOpening(const fs::path& file) {
  return Strace("-o /dev/null -P " + Quoted(file) +
                " -e trace=openat -e inject=openat:signal=SIGKILL:when=1");
}

// What a restart shows of the player's possessions: the wallet, the board, the queue,
// the buffs, the counters in `values` and `daily`. Gold is apart: the aircraft earn it by
// the second, so it is compared within a bound.
struct Shown {
  double gold = 0;
  double goldPerSecond = 0;  // earned over the restart's ten idle seconds
  json rest;
};

Shown Project(const json& at, const json& later, const Row& row) {
  Shown shown;
  shown.gold = at["values"]["gold"].get<double>();
  shown.goldPerSecond = (later["values"]["gold"].get<double>() - shown.gold) / 10;
  json values = at["values"];
  values.erase("gold");
  // The speed-up bank runs down by the second while it is used.
  values["speedupTime"] = values["speedupTime"].get<double>() > 0;
  json board = at["board"];
  if (row.boxesFilledOnLanding) {
    for (json& place : board) {
      place = {{"index", place["index"]},
               {"locked", place["locked"]},
               {"taken", place.contains("aircraft") || place.contains("box")}};
    }
  } else if (!row.boxesAsTheyAre) {
    for (json& place : board) {
      if (!place.contains("box")) continue;
      place["aircraft"] = place["boxAircraft"];
      place.erase("box");
      place.erase("boxAircraft");
    }
  }
  const json& daily = at["daily"];
  shown.rest = {
      {"values", values},
      {"board", board},
      {"pendingBoxes", at["pendingBoxes"]},
      {"earningBuffs", at["earningBuffs"]},
      {"signIn",
       {{"dayIndex", daily["signIn"]["dayIndex"]},
        {"lastClaimDate", daily["signIn"]["lastClaimDate"]}}},
      {"goldTickets", daily["goldTickets"]["count"]},
      {"wheelSpins", daily["wheelSpins"]["count"]},
      {"vip", daily["vip"]},
      {"airdrops",
       {{"crates", daily["airdrop"]["crates"]}, {"lastKind", daily["airdrop"]["lastKind"]}}},
      {"screens", at["screens"]},
  };
  return shown;
}

class KilledAtEverySync : public testing::TestWithParam<Row> {
 protected:
  void SetUp() override {
    if (Shell("strace -V > /dev/null 2>&1") != 0) {
      GTEST_SKIP() << "strace is not installed (tools/setup.sh installs it)";
    }
    work_ = fs::path(TEST_WORK) / GetParam().name;
    fs::remove_all(work_);
    fs::create_directories(work_);
    save_ = ReturningPlayer();
    for (const auto& [key, value] : GetParam().save) save_[key] = value;
    script_ = ReadText(fs::path(APP_SCRIPTS) / GetParam().script);
    while (script_.find(StepName(steps_ + 1)) != std::string::npos) ++steps_;
  }

  // A fresh folder holding the row's save.
  fs::path Fresh(const std::string& name) {
    const fs::path folder = work_ / name;
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    savedplay::WriteSave(folder / "data", save_);
    return folder;
  }

  // The row's script in `folder`, followed by `ending`.
  fs::path Script(const fs::path& folder, const std::string& ending) {
    const fs::path file = folder / "play.txt";
    std::string text = Replace(script_, "${READY}", (folder / "ready.json").string());
    for (int step = 1; step <= steps_; ++step) {
      text = Replace(text, StepName(step), StepFile(folder, step).string());
    }
    std::ofstream(file) << text << ending;
    return file;
  }

  // The restart on what `folder` saved: a second of play, and its state. Every restart of
  // a row starts at the same clock, just after the plain run's end: timed buffs bought in
  // the row still run, and an absence shorter than the 300 s that open an offline offer.
  Shown Restart(const fs::path& folder) {
    const fs::path script = folder / "restart.txt";
    std::ofstream(script) << "wait 1\nstate " << (folder / "restart.json").string()
                          << "\nwait 10\nstate " << (folder / "restart-later.json").string()
                          << "\n";
    const int status = Shell(Program(folder / "data", script, restartClock_, GetParam().seed) +
                             " > " + Quoted(folder / "restart-log.txt") + " 2>&1");
    EXPECT_EQ(status, 0) << folder << " restart:\n" << ReadText(folder / "restart-log.txt");
    const json at = json::parse(ReadText(folder / "restart.json"), nullptr, false);
    const json later = json::parse(ReadText(folder / "restart-later.json"), nullptr, false);
    if (at.is_discarded() || later.is_discarded()) {
      ADD_FAILURE() << folder << ": the restart wrote no state";
      return {};
    }
    return Project(at, later, GetParam());
  }

  // `${STEP1}`, `${STEP2}`, ...: where the script has done one part of a longer action (a
  // run started, a result open); a restart may show the action stopped there.
  static std::string StepName(int step) { return "${STEP" + std::to_string(step) + "}"; }
  static fs::path StepFile(const fs::path& folder, int step) {
    return folder / ("step" + std::to_string(step) + ".json");
  }

  fs::path work_;
  int steps_ = 0;
  long long restartClock_ = 0;
  Save save_;
  std::string script_;
};

TEST_P(KilledAtEverySync, RestartShowsTheActionDoneOrNotBegun) {
  // The plain run, its syncs counted; its restart is the action done.
  const fs::path plain = Fresh("plain");
  const fs::path end = plain / "end.json";
  const std::string plainRun =
      Strace("-s 4096 -e trace=fdatasync,openat -o " + Quoted(plain / "trace.txt")) +
      Program(plain / "data", Script(plain, "wait 1\nstate " + end.string() + "\nquit\n"), kClock,
              GetParam().seed);
  ASSERT_EQ(Shell(plainRun + " > " + Quoted(plain / "log.txt") + " 2>&1"), 0)
      << ReadText(plain / "log.txt");
  // The syncs before the action are those of the start and of the steps leading to it.
  const Syncs syncs = CountSyncs(plain / "trace.txt", plain / "ready.json");
  ASSERT_GT(syncs.all, syncs.before) << "the action saved nothing";
  const json last = json::parse(ReadText(end));
  const double seconds = last["frame"].get<double>() / 60;
  restartClock_ = last["clock"].get<long long>() + 2;
  ASSERT_LT(restartClock_ - kClock, 280) << "a row this long would restart to an offline offer";
  const Shown done = Restart(plain);

  // Not begun: killed as the script reaches the action, or the untouched save.
  const fs::path ready = Fresh("ready");
  if (script_.find("${READY}") != std::string::npos) {
    const int status =
        Shell(KilledAtOpening(ready / "ready.json") +
              Program(ready / "data", Script(ready, "quit\n"), kClock, GetParam().seed) + " > " +
              Quoted(ready / "log.txt") + " 2>&1");
    ASSERT_EQ(status, 137) << "not killed before the action:\n" << ReadText(ready / "log.txt");
  }
  const Shown notBegun = Restart(ready);
  // Each part of the action done, the rest not begun: killed as the script reaches it.
  std::vector<Shown> stepsDone;
  for (int step = 1; step <= steps_; ++step) {
    const fs::path folder = Fresh("step" + std::to_string(step));
    const int status =
        Shell(KilledAtOpening(StepFile(folder, step)) +
              Program(folder / "data", Script(folder, "quit\n"), kClock, GetParam().seed) + " > " +
              Quoted(folder / "log.txt") + " 2>&1");
    ASSERT_EQ(status, 137) << "not killed at step " << step << ":\n"
                           << ReadText(folder / "log.txt");
    stepsDone.push_back(Restart(folder));
  }
  // Gold the aircraft earn beside the action: what they had earned and not yet saved when
  // the action began, and what they earn from then on in the first run, at the faster
  // board's rate (each restart earns the same in its own second). They pay once a period,
  // so a window holds up to one period more than its length.
  const double rate = std::max(done.goldPerSecond, notBegun.goldPerSecond);
  double tolerance = 0.5;
  if (GetParam().homeSeconds > 0) {
    // The earning clock starts with the run: only whole periods at home pay.
    tolerance += rate * kEarningPeriod * std::floor(GetParam().homeSeconds / kEarningPeriod);
  } else {
    double unsaved = 0;
    double earningSeconds = seconds;
    const json atReady = json::parse(ReadText(plain / "ready.json"), nullptr, false);
    if (!atReady.is_discarded()) {
      unsaved = std::max(0.0, atReady["values"]["gold"].get<double>() - notBegun.gold);
      earningSeconds = seconds - atReady["frame"].get<double>() / 60;
    }
    tolerance += unsaved + rate * (earningSeconds + kEarningPeriod);
  }
  if (!GetParam().restartRedoes) {
    ASSERT_TRUE(done.rest != notBegun.rest || std::abs(done.gold - notBegun.gold) > tolerance)
        << "the action changed nothing: " << done.rest.dump();
  }

  // Done, the action must not have taken gold and left nothing for it.
  EXPECT_FALSE(done.gold < notBegun.gold - tolerance && done.rest == notBegun.rest)
      << "paid " << notBegun.gold - done.gold << " gold for nothing: " << done.rest.dump();
  auto matches = [&](const Shown& shown, const Shown& reference) {
    return shown.rest == reference.rest && std::abs(shown.gold - reference.gold) <= tolerance;
  };

  std::ostringstream report;
  report << GetParam().name << ": syncs " << syncs.before + 1 << " to " << syncs.all << " of "
         << seconds << " s; gold done " << done.gold << ", not begun " << notBegun.gold
         << " (within " << tolerance << ")\n";
  bool whole = true;
  // `durable`: by then the action must be saved, not only whole.
  auto check = [&](const std::string& what, const Shown& shown, bool durable) {
    const bool isDone = matches(shown, done);
    const bool isNotBegun = matches(shown, notBegun);
    int atStep = 0;
    for (int step = steps_; step >= 1 && !atStep; --step) {
      if (matches(shown, stepsDone[step - 1])) atStep = step;
    }
    report << "  " << what << ": "
           << (isDone        ? "done"
               : atStep      ? "stopped at step " + std::to_string(atStep)
               : !isNotBegun ? std::string("SPLIT")
               : durable     ? std::string("LOST")
                             : std::string("not begun"))
           << ", gold " << shown.gold << "\n";
    if (durable && !isDone) whole = false;
    if (!isDone && !isNotBegun && !atStep) {
      whole = false;
      // What it would take to make the shown state into each reference.
      report << "    to done:      " << json::diff(shown.rest, done.rest).dump()
             << "\n    to not begun: " << json::diff(shown.rest, notBegun.rest).dump() << "\n";
    }
  };

  for (int n = syncs.before + 1; n <= syncs.all; ++n) {
    const fs::path killed = Fresh("sync" + std::to_string(n));
    const int status =
        Shell(KilledAtSync(n) +
              Program(killed / "data", Script(killed, "wait 1\nquit\n"), kClock, GetParam().seed) +
              " > " + Quoted(killed / "log.txt") + " 2>&1");
    // strace passes the program's death on as its own status (128 + 9).
    if (status != 137) {
      ADD_FAILURE() << "sync " << n << ": not killed (status " << status << ")\n"
                    << ReadText(killed / "log.txt");
      continue;
    }
    check("killed at sync " + std::to_string(n), Restart(killed), false);
  }

  // A second after the action, as the script writes its marker: the action is saved.
  const fs::path after = Fresh("after");
  const fs::path marker = after / "after.json";
  const int status =
      Shell(KilledAtOpening(marker) +
            Program(after / "data", Script(after, "wait 1\nstate " + marker.string() + "\nquit\n"),
                    kClock, GetParam().seed) +
            " > " + Quoted(after / "log.txt") + " 2>&1");
  if (status != 137) {
    ADD_FAILURE() << "a second after the action: not killed (status " << status << ")\n"
                  << ReadText(after / "log.txt");
  } else {
    check("killed a second after", Restart(after), !GetParam().savedLater);
  }

  EXPECT_TRUE(whole) << report.str();
  if (whole) std::cout << report.str();
}

INSTANTIATE_TEST_SUITE_P(Actions, KilledAtEverySync, testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
