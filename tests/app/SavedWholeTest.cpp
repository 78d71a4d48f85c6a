// Each paying action killed at each of its durable writes: the real program on a written
// save, a script that plays the action (scripts/whole_*.txt), and a SIGKILL injected by
// strace at the N-th fdatasync for every N the plain run reaches, and once more a second
// after the action. Each kill is followed by a restart on the same folder, and what that
// restart shows must be one moment: the action wholly done (the restart after the plain
// run) or not begun (the restart on the untouched save).
//
// A kill at a sync leaves the bytes written before it in the OS cache, so the commit being
// synced is visible to the restart: each N tests the boundary after one commit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/SavedPlay.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using savedplay::Save;

constexpr long long kClock = 1767225600;  // 2026-01-01 08:00 at +08:00
// The restart comes 240 s after the first run's start: a first run shorter than that and
// a save stamped ten seconds before it give less than the 300 s that open an offline offer.
constexpr long long kRestartClock = kClock + 240;

// A returning player past the tutorial, highest aircraft level 5: below level 6 no gift
// box drops by itself and no airdrop flies, so nothing but the action changes the save.
Save ReturningPlayer() {
  return {
      {"GameGold", std::string("100000")},
      {"GameDiamond", 100.0f},
      {"GameUnLockID", 5},
      {"GameCurPlaneID", 5},
      {"GameLevelID", 2},
      {"PlayerNewGuideIndex", -1},
      {"MergeTargets", std::string(R"([{"placeIndex":0,"id":5},{"placeIndex":1,"id":4},)"
                                   R"({"placeIndex":2,"id":3}])")},
      {"MergeOffline", std::string("1767225590")},  // saved ten seconds ago
  };
}

struct Row {
  const char* name;
  const char* script;  // under scripts/; its `state ${READY}` line comes right before the action
  Save save = {};      // on top of the returning player's
};

void PrintTo(const Row& r, std::ostream* os) {
  *os << r.name;
}

const Row kRows[] = {
    {.name = "HomeBuy", .script = "whole_home_buy.txt"},
};

std::string ReadText(const fs::path& file) {
  return savedplay::ReadText(file);
}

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

std::string Program(const fs::path& data, const fs::path& script, long long clock) {
  return std::string(SKYMERGE_BINARY) + " --headless --quiet --seed 7 --tz +08:00 --clock " +
         std::to_string(clock) + " --data-dir " + Quoted(data) + " --script " + Quoted(script);
}

int CountSyncs(const fs::path& trace) {
  std::ifstream in(trace);
  int count = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.find("fdatasync(") != std::string::npos) ++count;
  }
  return count;
}

// What a restart shows of the player's possessions: the wallet, the board, the queue,
// the buffs, the counters in `values` and `daily`. Gold is apart: the aircraft earn it by
// the second, so it is compared within a bound.
struct Shown {
  double gold = 0;
  double goldPerSecond = 0;  // earned over the restart's ten idle seconds
  json rest;
};

Shown Project(const json& at, const json& later) {
  Shown shown;
  shown.gold = at["values"]["gold"].get<double>();
  shown.goldPerSecond = (later["values"]["gold"].get<double>() - shown.gold) / 10;
  json values = at["values"];
  values.erase("gold");
  // The speed-up bank runs down by the second while it is used.
  values["speedupTime"] = values["speedupTime"].get<double>() > 0;
  const json& daily = at["daily"];
  shown.rest = {
      {"values", values},
      {"board", at["board"]},
      {"pendingBoxes", at["pendingBoxes"]},
      {"earningBuffs", at["earningBuffs"]},
      {"signIn", {{"dayIndex", daily["signIn"]["dayIndex"]},
                  {"lastClaimDate", daily["signIn"]["lastClaimDate"]}}},
      {"goldTickets", daily["goldTickets"]["count"]},
      {"wheelSpins", daily["wheelSpins"]["count"]},
      {"vip", daily["vip"]},
      {"airdrops", {{"crates", daily["airdrop"]["crates"]},
                    {"lastKind", daily["airdrop"]["lastKind"]}}},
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
    work_ = fs::path(SAVED_WHOLE_WORK) / GetParam().name;
    fs::remove_all(work_);
    fs::create_directories(work_);
    save_ = ReturningPlayer();
    for (const auto& [key, value] : GetParam().save) save_[key] = value;
    script_ = ReadText(fs::path(SAVED_WHOLE_SCRIPTS) / GetParam().script);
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
    std::ofstream(file) << Replace(script_, "${READY}", (folder / "ready.json").string()) << ending;
    return file;
  }

  // The restart on what `folder` saved: a second of play, and its state.
  Shown Restart(const fs::path& folder) {
    const fs::path script = folder / "restart.txt";
    std::ofstream(script) << "wait 1\nstate " << (folder / "restart.json").string()
                          << "\nwait 10\nstate " << (folder / "restart-later.json").string()
                          << "\n";
    const int status = Shell(Program(folder / "data", script, kRestartClock) + " > " +
                           Quoted(folder / "restart-log.txt") + " 2>&1");
    EXPECT_EQ(status, 0) << folder << " restart:\n" << ReadText(folder / "restart-log.txt");
    const json at = json::parse(ReadText(folder / "restart.json"), nullptr, false);
    const json later = json::parse(ReadText(folder / "restart-later.json"), nullptr, false);
    if (at.is_discarded() || later.is_discarded()) {
      ADD_FAILURE() << folder << ": the restart wrote no state";
      return {};
    }
    return Project(at, later);
  }

  fs::path work_;
  Save save_;
  std::string script_;
};

TEST_P(KilledAtEverySync, RestartShowsTheActionDoneOrNotBegun) {
  // The plain run, its syncs counted; its restart is the action done.
  const fs::path plain = Fresh("plain");
  const fs::path end = plain / "end.json";
  const std::string plainRun =
      "strace -f -qq -e trace=fdatasync -o " + Quoted(plain / "trace.txt") + " " +
      Program(plain / "data", Script(plain, "wait 1\nstate " + end.string() + "\nquit\n"),
              kClock);
  ASSERT_EQ(Shell(plainRun + " > " + Quoted(plain / "log.txt") + " 2>&1"), 0)
      << ReadText(plain / "log.txt");
  ASSERT_TRUE(fs::exists(plain / "ready.json")) << "the script has no `state ${READY}` line";
  const int syncs = CountSyncs(plain / "trace.txt");
  ASSERT_GT(syncs, 0) << ReadText(plain / "trace.txt");
  const json last = json::parse(ReadText(end));
  const double seconds = last["frame"].get<double>() / 60;
  const Shown done = Restart(plain);

  const fs::path untouched = Fresh("untouched");
  const Shown notBegun = Restart(untouched);
  ASSERT_NE(done.rest, notBegun.rest)
      << "the action changed nothing but gold: " << done.rest.dump();

  // Idle gold over the first run and the restart's second, at the faster board's rate.
  const double tolerance =
      (seconds + 2) * std::max(done.goldPerSecond, notBegun.goldPerSecond) + 0.5;
  auto matches = [&](const Shown& shown, const Shown& reference) {
    return shown.rest == reference.rest && std::abs(shown.gold - reference.gold) <= tolerance;
  };

  std::ostringstream report;
  report << GetParam().name << ": " << syncs << " syncs in " << seconds
         << " s; gold done " << done.gold << ", not begun " << notBegun.gold << " (within "
         << tolerance << ")\n";
  bool whole = true;
  auto check = [&](const std::string& what, const Shown& shown) {
    const bool isDone = matches(shown, done);
    const bool isNotBegun = matches(shown, notBegun);
    report << "  " << what << ": " << (isDone ? "done" : isNotBegun ? "not begun" : "SPLIT")
           << ", gold " << shown.gold << "\n";
    if (!isDone && !isNotBegun) {
      whole = false;
      report << "    shown     " << shown.rest.dump() << "\n    done      " << done.rest.dump()
             << "\n    not begun " << notBegun.rest.dump() << "\n";
    }
  };

  for (int n = 1; n <= syncs; ++n) {
    const fs::path killed = Fresh("sync" + std::to_string(n));
    const std::string run = "strace -f -qq -e trace=fdatasync -e inject=fdatasync:signal=SIGKILL:when=" +
                            std::to_string(n) + " -o /dev/null " +
                            Program(killed / "data", Script(killed, "wait 1\nquit\n"), kClock);
    const int status = Shell(run + " > " + Quoted(killed / "log.txt") + " 2>&1");
    // strace passes the tracee's death on as its own status (128 + 9).
    if (status != 137) {
      ADD_FAILURE() << "sync " << n << ": not killed (status " << status << ")\n"
                    << ReadText(killed / "log.txt");
      continue;
    }
    check("killed at sync " + std::to_string(n), Restart(killed));
  }

  const fs::path after = Fresh("after");
  const fs::path marker = after / "after.json";
  const std::string killAfter =
      "sh " + Quoted(fs::path(SAVED_WHOLE_SCRIPTS).parent_path() / "KillWhenReady.sh") + " " +
      Quoted(marker) + " " +
      Program(after / "data", Script(after, "wait 1\nstate " + marker.string() + "\nwait 3600\n"),
              kClock);
  if (Shell(killAfter + " > " + Quoted(after / "log.txt") + " 2>&1") != 0) {
    ADD_FAILURE() << "the kill a second after the action:\n" << ReadText(after / "log.txt");
  } else {
    check("killed a second after", Restart(after));
  }

  EXPECT_TRUE(whole) << report.str();
  std::cout << report.str();
}

INSTANTIATE_TEST_SUITE_P(Actions, KilledAtEverySync, testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
