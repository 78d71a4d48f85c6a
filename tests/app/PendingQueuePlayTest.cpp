// Gift boxes waiting for a free place, played by the real program on a real save: a
// queue the game itself made by play is read back whole at the next plain start, and
// its boxes drop as places free; the airdrop's boxes go through the queue, at its
// front, each taking its aircraft from the front of the saved airdrop list, and what
// is left of them comes back after a restart.
#include <gtest/gtest.h>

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

constexpr long long kClock = savedplay::kReturnClock;
constexpr int kCommonBox = 2;  // queue kinds, as the snapshot lists them
constexpr int kAirdropBox = 3;

std::string Flags(long long clock) {
  return "--seed 7 --tz +08:00 --clock " + std::to_string(clock);
}

// Plays `script` (STATE names the state file) on the save in folder/data as it stands.
savedplay::Played Again(const fs::path& folder, const std::string& name, const std::string& script,
                        long long clock) {
  return savedplay::PlayOn(folder, name, script, Flags(clock));
}

std::vector<int> Pending(const json& state) {
  return state["pendingBoxes"].get<std::vector<int>>();
}

// The boxes and aircraft on the board's places, by index (0: none).
struct Place {
  int box = -1;  // the box's kind, -1 without one
  int boxAircraft = 0;
  int aircraft = 0;
};
std::vector<Place> Board(const json& state) {
  std::vector<Place> places;
  for (const json& p : state["board"]) {
    places.push_back({p.value("box", -1), p.value("boxAircraft", 0), p.value("aircraft", 0)});
  }
  return places;
}

int FreePlaces(const json& state) {
  int free = 0;
  for (const json& p : state["board"]) {
    if (!p["locked"].get<bool>() && !p.contains("box") && !p.contains("aircraft")) ++free;
  }
  return free;
}

// The returning player at highest aircraft level 5 (below level 6 no box drops by itself
// and no airdrop flies): the five open places of its board all taken, two level-1
// aircraft among them.
Save FullBoardAtLevelFive() {
  return savedplay::ReturningPlayer({
      {"GameUnLockID", 5},
      {"GameCurPlaneID", 5},
      {"MergePlaceCount", 7},
      {"MergeTargets", std::string(R"([{"placeIndex":0,"id":1},{"placeIndex":1,"id":1},)"
                                   R"({"placeIndex":2,"id":2},{"placeIndex":3,"id":3},)"
                                   R"({"placeIndex":4,"id":4}])")},
      {"MergeOffline", std::string(std::to_string(kClock - 10))},  // saved ten seconds ago
  });
}

constexpr int kReturns = 168;  // two weeks of returns two hours apart
constexpr int kBoxesPerReturn = 6;

// A player who keeps coming back to a full board: every return two hours later offers
// the offline gold and queues its six boxes, and the offer is claimed.
TEST(PendingQueueByPlay, TwoWeeksOfReturnsToAFullBoardAreAllStillOwedAfterAPlainStart) {
  const fs::path folder = fs::path(TEST_WORK) / "two-weeks";
  std::string returns = "wait 1\n";
  for (int i = 0; i < kReturns; ++i) {
    returns +=
        "background 7200\nwait-until screen OfflineView 5\nwait 0.5\ntap-object btnGet\n"
        "wait 1\n";
  }
  returns += "state STATE\nquit\n";
  const savedplay::Played played =
      savedplay::Play(folder, FullBoardAtLevelFive(), returns, Flags(kClock));
  ASSERT_EQ(played.status, 0) << played.log;
  ASSERT_FALSE(played.state.is_discarded()) << played.log;
  const std::vector<int> queued = Pending(played.state);
  ASSERT_EQ(queued.size(), static_cast<std::size_t>(kReturns * kBoxesPerReturn));
  for (int kind : queued) ASSERT_EQ(kind, kCommonBox);
  ASSERT_EQ(FreePlaces(played.state), 0);

  // A plain start a minute after the last save (no offline offer): the same queue, and
  // not a line about it.
  const long long last = played.state["clock"].get<long long>();
  const savedplay::Played restart =
      Again(folder, "restart",
            "wait 1\nstate STATE\n"
            "drag-object LayerUI_70/default_place[0] LayerUI_70/default_place[1] 0.5\n"
            "wait 0.5\nstate STATE.merged\nquit\n",
            last + 60);
  ASSERT_EQ(restart.status, 0) << restart.log;
  ASSERT_FALSE(restart.state.is_discarded()) << restart.log;
  EXPECT_EQ(restart.log, "") << "a warning or an error at the start";
  EXPECT_EQ(Pending(restart.state), queued);

  // The merge frees place 0: the next box of the queue drops onto it.
  const json merged =
      json::parse(savedplay::ReadText(folder / "restart.json.merged"), nullptr, false);
  ASSERT_FALSE(merged.is_discarded());
  EXPECT_EQ(Board(merged)[1].aircraft, 2) << "the two level-1 aircraft merged";
  EXPECT_NE(Board(merged)[0].box, -1) << "a queued box on the freed place";
  EXPECT_EQ(Pending(merged).size(), queued.size() - 1);
}

// The returning player (airdrops fly from 15 s after the start), the board's six open
// places taken and two common boxes already waiting: the airdrop's boxes cannot drop at
// once.
Save FullBoardAtLevelSix() {
  return savedplay::ReturningPlayer({
      {"Viplv", 10},       // a video counts for nothing more at the top VIP level
      {"lastAirDrop", 1},  // with this seed the boxes are drawn
      {"MergeTargets", std::string(R"([{"placeIndex":0,"id":4},{"placeIndex":1,"id":4},)"
                                   R"({"placeIndex":2,"id":5},{"placeIndex":3,"id":6},)"
                                   R"({"placeIndex":4,"id":5},{"placeIndex":5,"id":3}])")},
      {"MergePendingGifts",
       std::string(R"([{"weight":2,"targetID":0},{"weight":2,"targetID":0}])")},
      {"MergeOffline", std::string(std::to_string(kClock - 10))},
  });
}

constexpr int kAirdropLevel = 3;  // the airdrop aircraft of level 6's row

// The first crate, tapped as it crosses, its prize (four boxes, with this seed and last
// kind) taken by a rewarded video; then a merge frees place 0.
const char* const kAirdropThenMerge =
    "wait 16\ntap 749 330\nwait 1\nvideo reward\ntap-object btnGetRewardADS\nwait 3\n"
    "state STATE\n"
    "drag-object LayerUI_70/default_place[0] LayerUI_70/default_place[1] 0.5\n"
    "wait 0.5\nstate MERGED\nquit\n";

TEST(PendingQueueByPlay, AirdropBoxesWaitAtTheQueuesFrontAndDropAsPlacesFree) {
  const fs::path folder = fs::path(TEST_WORK) / "airdrop";
  std::string script = kAirdropThenMerge;
  script.replace(script.find("MERGED"), 6, (folder / "state.json.merged").string());
  const savedplay::Played played =
      savedplay::Play(folder, FullBoardAtLevelSix(), script, Flags(kClock));
  ASSERT_EQ(played.status, 0) << played.log;
  ASSERT_FALSE(played.state.is_discarded()) << played.log;
  ASSERT_EQ(played.state["daily"]["airdrop"]["lastKind"], 3) << "the boxes drawn";
  EXPECT_EQ(Pending(played.state), (std::vector<int>{kAirdropBox, kAirdropBox, kAirdropBox,
                                                     kAirdropBox, kCommonBox, kCommonBox}));
  for (const Place& p : Board(played.state)) {
    EXPECT_EQ(p.box, -1) << "no box placed on the full board";
  }

  const json merged =
      json::parse(savedplay::ReadText(folder / "state.json.merged"), nullptr, false);
  ASSERT_FALSE(merged.is_discarded());
  EXPECT_EQ(Board(merged)[1].aircraft, 5) << "the two level-4 aircraft merged";
  const Place dropped = Board(merged)[0];
  EXPECT_EQ(dropped.box, 1) << "a reward box on the freed place";
  EXPECT_EQ(dropped.boxAircraft, kAirdropLevel);
  EXPECT_EQ(Pending(merged),
            (std::vector<int>{kAirdropBox, kAirdropBox, kAirdropBox, kCommonBox, kCommonBox}));

  // A restart a minute later: the three airdrop boxes left come back from the saved
  // list, ahead of the common boxes.
  const savedplay::Played restart = Again(folder, "restart", "wait 0.1\nstate STATE\nquit\n",
                                          merged["clock"].get<long long>() + 60);
  ASSERT_EQ(restart.status, 0) << restart.log;
  ASSERT_FALSE(restart.state.is_discarded()) << restart.log;
  EXPECT_EQ(Pending(restart.state), Pending(merged));
  const Place kept = Board(restart.state)[0];
  EXPECT_EQ(kept.box == 1 ? kept.boxAircraft : kept.aircraft, kAirdropLevel)
      << "the dropped box (or the aircraft it opened into) is kept, and not queued again";
}

}  // namespace
