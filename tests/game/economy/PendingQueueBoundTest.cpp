// The pending queue's saved text at and past its bound: a damaged save longer than any
// play leaves keeps its first boxes (the ones queued first) with one line, and the
// queue is written as the board's other records are.
#include <gtest/gtest.h>

#include "game/core/GamePrefsHelper.h"
#include "game/core/SavedKeys.h"
#include "tests/game/economy/BoardFixture.h"

namespace board_test {
namespace {

class PendingQueueBound : public BoardFixture {};

std::string Rows(int count, const std::string& row) {
  std::string text = "[";
  text.reserve(static_cast<std::size_t>(count) * (row.size() + 1) + 2);
  for (int i = 0; i < count; ++i) {
    if (i) text += ',';
    text += row;
  }
  return text + "]";
}

TEST_F(PendingQueueBound, AQueuePastTheBoundKeepsItsFirstBoxes) {
  constexpr int kMax = savedkeys::kMaxPendingBoxes;
  // An upgrade box at the front, then common boxes, three past the bound.
  const std::string low = R"({"weight":2,"targetID":0})";
  std::string text = Rows(kMax + 2, low);
  text.insert(1, R"({"weight":6,"targetID":2},)");
  Store().SetString(MergePrefs::kPending, text);
  MergePrefs prefs;
  const std::vector<MergePendingVO> read = prefs.GetMergePending();
  ASSERT_EQ(read.size(), static_cast<std::size_t>(kMax));
  EXPECT_EQ(read.front().weight, 6);
  EXPECT_EQ(read.front().targetID, 2);
  EXPECT_EQ(read.back().weight, 2);
  EXPECT_TRUE(app.Log().Contains("\"MergePendingGifts\" holds " + std::to_string(kMax + 3) +
                                     " boxes, above " + std::to_string(kMax) +
                                     "; keeping the first " + std::to_string(kMax),
                                 engine::LogLevel::Error));
}

TEST_F(PendingQueueBound, AQueueAtTheBoundIsReadWholeAndQuietly) {
  constexpr int kMax = savedkeys::kMaxPendingBoxes;
  Store().SetString(MergePrefs::kPending, Rows(kMax, R"({"weight":0,"targetID":0})"));
  MergePrefs prefs;
  EXPECT_EQ(prefs.GetMergePending().size(), static_cast<std::size_t>(kMax));
  EXPECT_FALSE(app.Log().Contains("MergePendingGifts"));
}

TEST_F(PendingQueueBound, TheQueueIsWrittenAsTheBoardsRecordsAre) {
  const std::vector<MergePendingVO> rows = {{6, 12}, {2, 0}, {0, 0}};
  MergePrefs prefs;
  prefs.SetMergePending(rows);
  EXPECT_EQ(Store().GetString(MergePrefs::kPending, ""), engine::WriteTable(rows));
  prefs.SetMergePending({});
  EXPECT_EQ(Store().GetString(MergePrefs::kPending, ""), "[]");
}

// The text the game writes is read without a document; any other spelling of the same
// records reads the same, and a bad row costs that row only.
TEST_F(PendingQueueBound, EverySpellingOfTheRecordsReadsTheSame) {
  struct Spelling {
    const char* text;
    std::vector<std::pair<int, int>> rows;
  };
  const Spelling spellings[] = {
      {R"([{"weight":6,"targetID":12},{"weight":2,"targetID":0}])", {{6, 12}, {2, 0}}},
      {R"([ {"weight": 6, "targetID": 12}, {"weight": 2, "targetID": 0} ])", {{6, 12}, {2, 0}}},
      {R"([{"targetID":12,"weight":6},{"weight":2}])", {{6, 12}, {2, 0}}},
      {R"([{"weight":6,"targetID":12},{"weight":2,"targetID":0.5},{"weight":-0,"targetID":0}])",
       {{6, 12}, {0, 0}}},
      {R"([{"weight":6,"targetID":12},{"weight":2,"targetID":01}])", {}},  // no JSON
      {R"([{"weight":6,"targetID":12},{"weight":2,"targetID":2000000}])", {{6, 12}}},
      {"[]", {}},
  };
  GameGlobalData::unlockID = 12;
  for (const Spelling& c : spellings) {
    Store().SetString(MergePrefs::kPending, c.text);
    std::vector<std::pair<int, int>> read;
    for (const MergePendingVO& row : MergePrefs().GetMergePending())
      read.emplace_back(row.weight, row.targetID);
    EXPECT_EQ(read, c.rows) << c.text;
  }
}

// The airdrop list past the bound: its first entries; entries the count names but the
// save lacks are skipped with one line, never read as aircraft 0.
TEST_F(PendingQueueBound, AnAirdropListPastTheBoundReadsItsFirstEntries) {
  constexpr int kMax = savedkeys::kMaxPendingBoxes;
  GameGlobalData::unlockID = 6;
  Store().SetInt("AirdropPlaneGiftIDCount", kMax + 5);
  for (int i = 0; i < 3; ++i) Store().SetInt("AirdropPlaneGiftID" + std::to_string(i), 3);
  EXPECT_EQ(GamePrefsHelper::Instance().GetPlaneAirdropGift(), (std::vector<int>{3, 3, 3}));
  EXPECT_TRUE(app.Log().Contains("saved \"AirdropPlaneGiftIDCount\" is " +
                                     std::to_string(kMax + 5) + ", above " + std::to_string(kMax) +
                                     "; reading the first",
                                 engine::LogLevel::Error));
  EXPECT_TRUE(app.Log().Contains(std::to_string(kMax - 3) + " of its entries are missing",
                                 engine::LogLevel::Error));
}

}  // namespace
}  // namespace board_test
