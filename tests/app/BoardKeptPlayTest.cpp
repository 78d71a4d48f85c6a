// What the board holds across a start, played by the real program on a real save: the
// common box the timer queued on a full board is queued once however often the game
// starts, and drops as soon as a place frees; a new level made by a merge and saved in
// its moment (a quit before the unlock's tween ends) starts again whole and quietly.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/app/SavedPlay.h"
#include "tests/app/SavedRows.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using savedplay::Save;

constexpr long long kClock = savedplay::kReturnClock;
constexpr int kCommonBox = 2;  // its queue kind, as the snapshot lists it
const std::string kPlace = "LayerUI_70/default_place";

std::string Flags(long long clock) {
  return "--seed 7 --tz +08:00 --clock " + std::to_string(clock);
}

std::vector<int> Pending(const json& state) {
  return state["pendingBoxes"].get<std::vector<int>>();
}

std::map<std::string, std::string> Saved(const fs::path& folder) {
  return savedplay::ReadRows(folder / "data" / "store.db");
}

// Level 7 and its 8 places all taken: seven aircraft (two level-2 ones on places 5 and
// 6) and the ads crate, so neither timer can land a box.
Save FullBoardAtLevelSeven() {
  return savedplay::ReturningPlayer({
      {"GameUnLockID", 7},
      {"GameCurPlaneID", 7},
      {"MergePlaceCount", 8},
      {"MergeLockPlaceCount", 0},
      {"MergeTargets", savedplay::OnFirstPlaces({7, 6, 5, 4, 3, 2, 2})},
      {"MergeGifts", std::string(R"([{"placeIndex":7,"id":3,"targetID":1}])")},
  });
}

TEST(CommonBoxOfAFullBoard, IsQueuedOnceAcrossStartsAndDropsWhenAPlaceFrees) {
  const fs::path folder = fs::path(TEST_WORK) / "common-box-queued-once";
  // Past two of the timer's 30-s periods: the box it queued at the first stops it.
  const savedplay::Played first = savedplay::Play(folder, FullBoardAtLevelSeven(),
                                                  "wait 65\nstate STATE\nquit\n", Flags(kClock));
  ASSERT_EQ(first.status, 0) << first.log;
  ASSERT_FALSE(first.state.is_discarded()) << first.log;
  ASSERT_EQ(Pending(first.state), std::vector<int>{kCommonBox});
  EXPECT_EQ(Saved(folder).at("MergeCommonCache"), "0:1");

  // Three more starts of 35 s each, a few seconds apart (no offline offer): the same box.
  long long clock = first.state["clock"].get<long long>();
  for (int start = 2; start <= 4; ++start) {
    const std::string tag = "start" + std::to_string(start);
    const savedplay::Played again =
        savedplay::PlayOn(folder, tag, "wait 35\nstate STATE\nquit\n", Flags(clock + 5));
    ASSERT_EQ(again.status, 0) << again.log;
    ASSERT_FALSE(again.state.is_discarded()) << again.log;
    EXPECT_EQ(again.log, "") << tag << ": a warning or an error";
    EXPECT_EQ(Pending(again.state), std::vector<int>{kCommonBox}) << tag;
    clock = again.state["clock"].get<long long>();
  }

  // A merge frees place 5: the common box drops onto it at once, and nothing waits.
  const savedplay::Played merged = savedplay::PlayOn(
      folder, "merged",
      "wait 1\ndrag-object " + kPlace + "[5] " + kPlace + "[6] 0.5\nwait 1\nstate STATE\nquit\n",
      Flags(clock + 5));
  ASSERT_EQ(merged.status, 0) << merged.log;
  ASSERT_FALSE(merged.state.is_discarded()) << merged.log;
  EXPECT_EQ(merged.log, "");
  const json& board = merged.state["board"];
  EXPECT_EQ(board[6].value("aircraft", 0), 3) << board.dump();
  EXPECT_EQ(board[5].value("box", -1), 0) << "the common box on the freed place: " << board.dump();
  EXPECT_EQ(Pending(merged.state), std::vector<int>{});
  EXPECT_EQ(Saved(folder).count("MergeCommonCache"), 0u);
}

// Boxes an absence queued on a full board are no timer's: they keep waiting for the
// timer's own box, which the first full tick after the start queues, once.
TEST(CommonBoxOfAFullBoard, OfflineBoxesWaitingAreNoTimersBox) {
  const fs::path folder = fs::path(TEST_WORK) / "offline-boxes-waiting";
  Save save = FullBoardAtLevelSeven();
  save["MergePendingGifts"] =
      std::string(R"([{"weight":2,"targetID":0},{"weight":2,"targetID":0}])");
  const savedplay::Played first =
      savedplay::Play(folder, save, "wait 35\nstate STATE\nquit\n", Flags(kClock));
  ASSERT_EQ(first.status, 0) << first.log;
  EXPECT_EQ(first.log, "");
  EXPECT_EQ(Pending(first.state), std::vector<int>(3, kCommonBox));
  const savedplay::Played again =
      savedplay::PlayOn(folder, "again", "wait 35\nstate STATE\nquit\n",
                        Flags(first.state["clock"].get<long long>() + 5));
  ASSERT_EQ(again.status, 0) << again.log;
  EXPECT_EQ(again.log, "");
  EXPECT_EQ(Pending(again.state), std::vector<int>(3, kCommonBox));
}

// A merge of two aircraft 3 at level 3 makes aircraft 4; its level and the place it
// opens come when its moment ends, half a second later. A quit (or any save) in that
// moment holds aircraft 4 on a board of level 3: the next start completes the unlock.
TEST(NewLevelOfAMerge, SavedInItsMomentStartsAgainWholeAndQuietly) {
  const fs::path folder = fs::path(TEST_WORK) / "new-level-in-its-moment";
  const Save save = savedplay::ReturningPlayer({
      {"GameUnLockID", 3},
      {"GameCurPlaneID", 3},
      {"MergePlaceCount", 6},
      {"MergeLockPlaceCount", 2},
      {"MergeTargets", savedplay::OnFirstPlaces({3, 3})},
  });
  const savedplay::Played merged = savedplay::Play(
      folder, save,
      "wait 1\ndrag-object " + kPlace + "[0] " + kPlace + "[1] 0.5\nwait 0.5\nstate STATE\nquit\n",
      Flags(kClock));
  ASSERT_EQ(merged.status, 0) << merged.log;
  ASSERT_FALSE(merged.state.is_discarded()) << merged.log;
  ASSERT_EQ(merged.state["board"][1].value("aircraft", 0), 4) << merged.state["board"].dump();
  ASSERT_EQ(merged.state["values"]["unlockID"], 3) << "quit after the unlock: no moment tested";

  const savedplay::Played next =
      savedplay::PlayOn(folder, "next", "wait 1\nstate STATE\nquit\n",
                        Flags(merged.state["clock"].get<long long>() + 5));
  ASSERT_EQ(next.status, 0) << next.log;
  ASSERT_FALSE(next.state.is_discarded()) << next.log;
  EXPECT_EQ(next.log, "") << "a warning or an error at the start";
  EXPECT_EQ(next.state["values"]["unlockID"], 4);
  EXPECT_EQ(next.state["values"]["planeID"], 4);
  const json& board = next.state["board"];
  ASSERT_EQ(board.size(), 7u) << board.dump();
  EXPECT_EQ(board[1].value("aircraft", 0), 4);
  EXPECT_FALSE(board[0].contains("aircraft"));
  int locked = 0;
  for (const json& place : board) locked += place["locked"].get<bool>() ? 1 : 0;
  EXPECT_EQ(locked, 2) << "the new place comes open, the two paid locks stay";
  const std::map<std::string, std::string> saved = Saved(folder);
  EXPECT_EQ(saved.at("GameUnLockID"), "0:4");
  EXPECT_EQ(saved.at("MergePlaceCount"), "0:7");
}

}  // namespace
