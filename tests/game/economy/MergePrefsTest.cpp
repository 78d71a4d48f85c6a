// The saved board: first start, round trip, bad saved text, and the unlocked level
// raised to the board's highest aircraft.
#include <gtest/gtest.h>

#include "tests/game/economy/BoardFixture.h"

namespace board_test {
namespace {

// Exercises the board's path from stored text to live places, aircraft and gift boxes, and back to
// the store. A test fills a SavedBoard, boots from it, then compares the board with the store's
// keys, since loading may itself write some of them. Damage is meant to stay local: a bad list,
// record or count falls back or is dropped by itself while the other saved values still load.
// Tests that need a second start in the same run go through Restart.
class MergePrefsTest : public BoardFixture {
 protected:
  /// Drops the running board and builds a new one from the store, as a restart does.
  void Restart() {
    // The places are reached through the running board, so their objects have to go before the
    // reset drops it.
    for (MergePlace* p : Board().GetAllPlaces()) {
      app.GetScene().DestroyImmediate(p->GetGameObject());
    }
    MergeSystem::ResetForTests();
    heard.clear();
    // Boot without a SavedBoard leaves the store as it is, so the new board reads what the old one
    // wrote.
    Boot();
  }
};

TEST_F(MergePrefsTest, FirstStartWritesOneAircraftOnPlaceZero) {
  Boot();  // empty store
  EXPECT_EQ(Store().GetString("MergeTargets", ""), R"([{"placeIndex":0,"id":1}])");
  EXPECT_TRUE(Store().HasKey("MergeGifts"));
  // The "x" default would come back if the key were missing.
  EXPECT_EQ(Store().GetString("MergeGifts", "x"), "");
  EXPECT_EQ(Board().placeMgr()->Count(), 6);
  EXPECT_EQ(Board().placeMgr()->LockedCount(), 2);
  EXPECT_EQ(BoardMap(), (std::map<int, int>{{0, 1}}));
  EXPECT_EQ(Board().mergePrefs()->GetOfflineDeltaTime(), 0) << "never saved";
}

// An empty array is a valid save and differs from a missing key: the first-start aircraft must not
// be added to it.
TEST_F(MergePrefsTest, EmptyArrayIsABoardWithoutAircraft) {
  SavedBoard saved;
  saved.targets = "[]";
  Boot(saved);
  EXPECT_TRUE(BoardMap().empty());
  EXPECT_EQ(Store().GetString("MergeTargets", ""), "[]");
}

TEST_F(MergePrefsTest, SaveAndLoadRoundTrip) {
  SavedBoard saved;
  saved.placeCount = 9;
  saved.lockCount = 1;
  saved.targets = R"([{"placeIndex":4,"id":3},{"placeIndex":0,"id":2},{"placeIndex":7,"id":5}])";
  saved.gifts = R"([{"placeIndex":2,"id":0,"targetID":4}])";
  saved.unlockID = 8;  // opens the ninth place
  Boot(saved);
  // Takes the lock count from 1 to 0, so the restart below shows that the changed value was saved
  // and not the one booted with.
  Board().UnlockPlaceByAD();
  Board().SaveMergePrefs();
  EXPECT_EQ(Store().GetString("MergeGifts", ""), R"([{"placeIndex":2,"id":0,"targetID":4}])");
  EXPECT_EQ(Store().GetString("MergeOffline", ""), "1767225600");

  Restart();
  EXPECT_EQ(Board().placeMgr()->Count(), 9);
  EXPECT_EQ(Board().placeMgr()->LockedCount(), 0);
  EXPECT_EQ(BoardMap(), (std::map<int, int>{{0, 2}, {4, 3}, {7, 5}}));
  ASSERT_EQ(Board().giftMgr()->GetData().size(), 1u);
  EXPECT_EQ(Board().giftMgr()->GetData()[0].targetID, 4);
  // Offline time runs from the save, so ten stepped seconds read as about 10.
  app.StepSeconds(10);
  EXPECT_NEAR(Board().mergePrefs()->GetOfflineDeltaTime(), 10, 1);
}

// Both pointers are borrowed. The deep text is therefore a namespace-scope string, which outlives
// the cases that point into it.
struct BadCase {
  const char* name;
  const char* targets;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// BadCase.
void PrintTo(const BadCase& c, std::ostream* os) {
  *os << c.name;
}
class CorruptTargets : public MergePrefsTest, public testing::WithParamInterface<BadCase> {};

TEST_P(CorruptTargets, LogAndStartFromTheDefaultAircraftKeepingTheRest) {
  SavedBoard saved;
  saved.placeCount = 8;
  saved.lockCount = 1;
  saved.unlockID = 6;  // opens the eighth place
  saved.targets = GetParam().targets;
  saved.gifts = R"([{"placeIndex":3,"id":0,"targetID":2}])";
  Save(saved);
  // Prices have a key per aircraft id, apart from the target list, so a refused list must not
  // reset them.
  Store().SetFloat("MergeTargetsBuyCost1", 123);
  Boot();
  EXPECT_TRUE(app.Log().Contains("MergeTargets", engine::LogLevel::Error));
  EXPECT_EQ(BoardMap(), (std::map<int, int>{{0, 1}}));
  EXPECT_EQ(Board().placeMgr()->Count(), 8);
  EXPECT_EQ(Board().placeMgr()->LockedCount(), 1);
  EXPECT_EQ(Board().giftMgr()->GetData().size(), 1u);
  EXPECT_FLOAT_EQ(Board().GetTargetCost(1), 123);
  EXPECT_EQ(Store().GetString("MergeTargets", ""), GetParam().targets) << "left until a save";
}

// 70,000 levels deep (140 KB): once a stack overflow at every start.
const std::string kDeepTargets =
    R"([{"placeIndex":0,"id":1},)" + std::string(70000, '[') + std::string(70000, ']') + "]";

// The texts break at successive stages: parsing, the outer type, a row's type, a member's type and
// the nesting depth. The lambda turns each name into the test's suffix, so names must be unique
// and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Texts, CorruptTargets,
    testing::Values(BadCase{"NotJson", "{oops"}, BadCase{"NotAnArray", R"({"placeIndex":0})"},
                    BadCase{"RowNotAnObject", R"([{"placeIndex":0,"id":1},7])"},
                    BadCase{"MemberNotANumber", R"([{"placeIndex":"zero","id":1}])"},
                    BadCase{"NestedTooDeep", kDeepTargets.c_str()}),
    [](const testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

TEST_F(MergePrefsTest, DeeplyNestedGiftsAreRefusedWithABoundedLine) {
  SavedBoard saved;
  saved.targets = R"([{"placeIndex":1,"id":2}])";
  // The braces are never closed, yet the depth is what gets reported.
  saved.gifts = "[" + std::string(70000, '{') + "]";
  saved.unlockID = 2;
  Boot(saved);
  EXPECT_EQ(BoardMap(), (std::map<int, int>{{1, 2}}));
  EXPECT_TRUE(Board().mergePrefs()->GetMergeGifts().empty());
  EXPECT_TRUE(app.Log().Contains("nested deeper", engine::LogLevel::Error));
  // The refused text is over 70,000 characters long, so a line quoting it whole would break this
  // limit.
  for (const engine::LogEntry& line : app.Log().Entries()) EXPECT_LT(line.text.size(), 300u);
}

TEST_F(MergePrefsTest, RecordsNamingNoPlaceOrAircraftAreSkipped) {
  SavedBoard saved;
  // Place 9 doesn't exist, id 99 has no row, and place 2 comes twice, where the first record wins
  // and leaves aircraft 3.
  saved.targets = R"([{"placeIndex":9,"id":1},{"placeIndex":1,"id":99},{"placeIndex":2,"id":3},)"
                  R"({"placeIndex":2,"id":4}])";
  saved.unlockID = 5;
  saved.placeCount = PlacesAt(5);
  Boot(saved);
  EXPECT_EQ(BoardMap(), (std::map<int, int>{{2, 3}}));
  EXPECT_TRUE(app.Log().Contains("saved twice", engine::LogLevel::Warning));
  EXPECT_TRUE(app.Log().Contains("names no place or no aircraft", engine::LogLevel::Warning));
}

// A bad count reads the places the unlocked level opens; a good lock count stands, and
// an aircraft saved on a locked place is the one that goes.
TEST_F(MergePrefsTest, BadCountsReadTheDefaultAndAGoodLockStands) {
  struct CountCase {
    int unlockID, placeCount, lockCount;
    const char* targets;
    int places, locked, aircraft;
  };
  // In the second row -3 becomes the 10 places of level 10 while the lock count of 1 is kept, so
  // places 0 and 8 both hold their aircraft. In the last row 9 places stand and only the lock
  // count of 50 is replaced.
  const CountCase cases[] = {
      {1, 40, 50, R"([{"placeIndex":0,"id":1}])", 6, 2, 1},
      {10, -3, 1, R"([{"placeIndex":0,"id":1},{"placeIndex":8,"id":1}])", 10, 1, 2},
      {1, 6, 2, R"([{"placeIndex":5,"id":1}])", 6, 2, 0},  // on a locked place: dropped
      {8, 9, 50, R"([{"placeIndex":7,"id":1}])", 9, 1, 1},
  };
  bool booted = false;
  for (const CountCase& c : cases) {
    SavedBoard saved;
    saved.placeCount = c.placeCount;
    saved.lockCount = c.lockCount;
    saved.targets = c.targets;
    saved.unlockID = c.unlockID;
    Save(saved);
    // The first case boots on the fresh fixture; later ones must tear down the previous board.
    // Save comes before either, because both read the store.
    if (booted) {
      Restart();
    } else {
      Boot();
      booted = true;
    }
    EXPECT_EQ(Board().placeMgr()->Count(), c.places) << c.targets;
    EXPECT_EQ(Board().placeMgr()->LockedCount(), c.locked) << c.targets;
    EXPECT_EQ(static_cast<int>(BoardMap().size()), c.aircraft) << c.targets;
  }
}

TEST_F(MergePrefsTest, AircraftAboveTheUnlockedLevelRaisesIt) {
  // Saved in the 0.4 s between a new level's appearance and its unlock.
  SavedBoard saved;
  saved.targets = R"([{"placeIndex":0,"id":4},{"placeIndex":1,"id":1}])";
  saved.unlockID = 3;
  saved.lockCount = 0;
  Boot(saved);
  EXPECT_EQ(GameGlobalData::unlockID, 4);
  // Nothing here asks for a save, so the boot itself has to store the raised level and the new
  // place count.
  EXPECT_EQ(Store().GetInt("GameUnLockID", 0), 4);
  EXPECT_EQ(Board().placeMgr()->Count(), 7) << "level 4's place was opened";
  EXPECT_EQ(Store().GetInt("MergePlaceCount", 0), 7);
}

// The level goes from 1 to 3 while the board is loading. A board save made at that moment, before
// the boxes exist, would replace their saved text, so both the live box and the stored text are
// checked.
TEST_F(MergePrefsTest, RaisingTheUnlockedLevelKeepsTheSavedGiftBoxes) {
  SavedBoard saved;
  saved.targets = R"([{"placeIndex":0,"id":3}])";
  saved.gifts = R"([{"placeIndex":2,"id":0,"targetID":2}])";
  saved.unlockID = 1;
  Boot(saved);
  ASSERT_EQ(Board().giftMgr()->GetData().size(), 1u);
  EXPECT_EQ(Store().GetString("MergeGifts", ""), saved.gifts);
}

}  // namespace
}  // namespace board_test
