// The daily features' payouts are each saved whole: the real program on a returning
// player's save does one of them, writes its state and is killed with SIGKILL there,
// before another frame (a later save would hide what the payout left unsaved);
// the next start on what it saved shows the same spins, diamonds, VIP level and count,
// airdrop kind, earning buffs and gift boxes as the killed run did, so nothing the
// payout gave or took is left for a later save.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/app/SavedPlay.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using savedplay::Save;

const char* const kFlags = " --headless --quiet --clock 1767225600 --tz +08:00 --seed 7";

// The wheel's spin is a rewarded video; the prize is paid when the wheel stops.
const char* const kWheelSpin =
    "wait 1\ntap-object btnLuckyDraw\nwait 1\n"
    "tap-object MainCanvas/LayerUI_100/ui_luckdrawview/objLuckDraw/btnAds\n"
    "wait-until object objReward 10\nwait 1\n";
// Short of gold for the next aircraft, the buy button opens the gold exchange; its first
// offer is a rewarded video.
const char* const kGoldExchangeVideo =
    "wait 1\ntap-object btnBuy\nwait 1\ntap-object btn_buy1\nwait 5\n";
// The ads crate lands on the free place 3 after 30 s; its screen sells four boxes.
const char* const kSupplyCrateForDiamonds =
    "wait 32\ntap 272 1226\nwait 1\ntap-object btnDiamond\nwait 1\n";
const char* const kSupplyCrateForVideo =
    "wait 32\ntap 272 1226\nwait 1\ntap-object btnAds\nwait 5\n";
// The airdrop crate swings back to the right 27 s in; its reward is a rewarded video.
const char* const kAirdrop = "wait 27\ntap 1050 330\nwait 1\ntap-object btnGetRewardADS\nwait 5\n";
// The scene shop opens on its first priced scene: +10 % earning for 300 diamonds.
const char* const kEarningScene =
    "wait 1\ntap-object btnScene\nwait 1\n"
    "tap-object MainCanvas/LayerUI_100/ui_sceneview/panel/btnBuy\nwait 1\n";

struct Payout {
  const char* name;
  Save save = {};      // on top of the returning player's
  const char* script;  // the payout; the state is written and the run killed after it
  std::vector<std::pair<const char*, json>> done;  // in the killed run: the payout happened
};

void PrintTo(const Payout& p, std::ostream* os) {
  *os << p.name;
}

const Payout kPayouts[] = {
    // The first video watched is also VIP 1: 10 diamonds and a long-lived +5 %.
    {.name = "WheelSpinSpentWithItsPrize",
     .script = kWheelSpin,
     .done = {{"/values/luckDrawFreeCount", 2}, {"/daily/vip/level", 1}}},
    {.name = "VipLevelUpWithItsBuff",
     .save = {{"GameGold", std::string("10")}},
     .script = kGoldExchangeVideo,
     .done = {{"/daily/vip/level", 1}, {"/values/diamond", 110.0}}},
    // VIP 2 asks for three videos: the one watched is counted.
    {.name = "VipCountOfAVideo",
     .save = {{"GameGold", std::string("10")}, {"Viplv", 1}},
     .script = kGoldExchangeVideo,
     .done = {{"/daily/vip/level", 1}, {"/daily/vip/videos", 1}}},
    // One box on the crate's own place, three queued.
    {.name = "SupplyCrateForDiamonds",
     .script = kSupplyCrateForDiamonds,
     .done = {{"/values/diamond", 80.0}, {"/board/3/box", 1}}},
    {.name = "SupplyCrateForAVideo",
     .script = kSupplyCrateForVideo,
     .done = {{"/values/diamond", 110.0}, {"/board/3/box", 1}}},
    // The kind last taken is never drawn again: with 0 the seed draws the boxes, with 2
    // the timed +500 % earning.
    {.name = "AirdropBoxes",
     .save = {{"lastAirDrop", 0}},
     .script = kAirdrop,
     .done = {{"/daily/airdrop/lastKind", 3}}},
    {.name = "AirdropEarningBuff",
     .save = {{"lastAirDrop", 2}},
     .script = kAirdrop,
     .done = {{"/daily/airdrop/lastKind", 1}, {"/earningBuffs/0/buff", 5.0}}},
    {.name = "EarningScene",
     .save = {{"GameDiamond", 400.0f}},
     .script = kEarningScene,
     .done = {{"/values/diamond", 100.0}, {"/earningBuffs/0/buff", 0.1}}},
};

std::string WithState(std::string script, const fs::path& state) {
  for (std::size_t at; (at = script.find("STATE")) != std::string::npos;)
    script.replace(at, 5, state.string());
  return script;
}

// What a payout gives or takes, as the snapshot shows it. Gold is left out: the board
// earns it every second. The payouts' boxes are reward boxes, counted on the board and in
// the queue together, as a restart drains the queue onto free places; the common boxes
// and the ads crate that the timers land (queue weights 2 and 4) are no payout's.
json Kept(const json& state) {
  json kept;
  kept["spins"] = state["values"]["luckDrawFreeCount"];
  kept["diamond"] = state["values"]["diamond"];
  kept["vip"] = state["daily"]["vip"];
  kept["airdropKind"] = state["daily"]["airdrop"]["lastKind"];
  kept["buffs"] = json::array();
  for (const json& b : state["earningBuffs"])
    kept["buffs"].push_back(  // saved with 15 digits
        {{"buff", std::round(b["buff"].get<double>() * 1e6) / 1e6}, {"type", b["type"]}});
  int boxes = 0;
  for (const json& weight : state["pendingBoxes"]) boxes += weight != 2 && weight != 4 ? 1 : 0;
  for (const json& place : state["board"]) boxes += place.value("box", -1) == 1 ? 1 : 0;
  kept["boxes"] = boxes;
  return kept;
}

// Runs `command` (through sh) and ends it with SIGKILL once it has written `state`, before
// it plays on: its next command writes `state`.done, a FIFO here, whose opening blocks the
// game until the kill. False when the run ends first or writes no state within 2 minutes.
bool RunKilledAtTheState(const std::string& command, const fs::path& state) {
  const fs::path marker = state.string() + ".done";
  fs::remove(state);
  fs::remove(marker);
  if (mkfifo(marker.c_str(), 0600) != 0) return false;
  const std::string exec = "exec " + command;
  const char* argv[] = {"sh", "-c", exec.c_str(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "sh", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0)
    return false;
  bool written = false;
  for (int tries = 0; tries < 12000 && !written; ++tries) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    written = !json::parse(savedplay::ReadText(state), nullptr, false).is_discarded();
  }
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  return written && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

class KilledAfterAPayout : public testing::TestWithParam<Payout> {};

TEST_P(KilledAfterAPayout, StartsWithThePayoutWhole) {
  const Payout& p = GetParam();
  const fs::path folder = fs::path(TEST_WORK) / p.name;
  fs::remove_all(folder);
  fs::create_directories(folder / "data");
  savedplay::WriteSave(folder / "data", savedplay::ReturningPlayer(p.save));
  const std::string flags = std::string(kFlags) + " --data-dir " + (folder / "data").string();

  const fs::path killed = folder / "killed.json";
  std::ofstream(folder / "killed.txt")
      << WithState(std::string(p.script) + "state STATE\nstate STATE.done\n", killed);
  ASSERT_TRUE(RunKilledAtTheState(std::string(SKYMERGE_BINARY) + flags + " --script " +
                                      (folder / "killed.txt").string() + " > " +
                                      (folder / "killed.log").string() + " 2>&1",
                                  killed))
      << savedplay::ReadText(folder / "killed.log");
  const json before = json::parse(savedplay::ReadText(killed), nullptr, false);
  ASSERT_FALSE(before.is_discarded());
  for (const auto& [pointer, value] : p.done) {
    const json::json_pointer at(pointer);
    ASSERT_TRUE(before.contains(at)) << pointer << " missing";
    if (value.is_number_float()) {
      EXPECT_NEAR(before[at].get<double>(), value.get<double>(), 1e-6) << pointer;
    } else {
      EXPECT_EQ(before[at], value) << pointer;
    }
  }

  const fs::path restarted = folder / "restarted.json";
  std::ofstream(folder / "restarted.txt") << WithState("wait 0.1\nstate STATE\n", restarted);
  const std::string start = std::string(SKYMERGE_BINARY) + flags + " --script " +
                            (folder / "restarted.txt").string() + " > " +
                            (folder / "restarted.log").string() + " 2>&1";
  ASSERT_EQ(std::system(start.c_str()), 0) << savedplay::ReadText(folder / "restarted.log");
  const json after = json::parse(savedplay::ReadText(restarted), nullptr, false);
  ASSERT_FALSE(after.is_discarded());
  EXPECT_EQ(Kept(after).dump(1), Kept(before).dump(1));
}

INSTANTIATE_TEST_SUITE_P(Payouts, KilledAfterAPayout, testing::ValuesIn(kPayouts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
