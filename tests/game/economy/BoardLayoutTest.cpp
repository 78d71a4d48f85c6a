// Places: rows, centring, locks after a video unlock and after growth, the growth cap.
#include <gtest/gtest.h>

#include "engine/base/Errors.h"
#include "game/core/LanguageConfig.h"
#include "tests/game/economy/BoardFixture.h"

namespace board_test {
namespace {

struct LayoutCase {
  int count;
  std::vector<std::pair<float, int>> xRow;  // per place: x and row
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
  *os << c.count << " places";
}

class PlaceLayout : public BoardFixture, public testing::WithParamInterface<LayoutCase> {};

constexpr float kA = 2.66f, kB = 1.33f, kC = 3.99f;

TEST_P(PlaceLayout, CentresEveryRow) {
  const LayoutCase& c = GetParam();
  SavedBoard saved;
  saved.placeCount = c.count;
  saved.lockCount = 0;
  saved.unlockID = LevelOpening(c.count);
  Boot(saved);
  ASSERT_EQ(Board().placeMgr()->Count(), c.count);
  const float h = UIViewManager::Instance().screenHeightHalf();
  for (int k = 0; k < c.count; ++k) {
    const engine::Vector3 at = Place(k).GetTransform().LocalPosition();
    const auto [x, row] = c.xRow[static_cast<std::size_t>(k)];
    EXPECT_NEAR(at.x, x, 1e-4f) << "place " << k;
    EXPECT_NEAR(at.y, h * -0.64f / 9.6f - static_cast<float>(row) * h * 2.05f / 9.6f, 1e-4f)
        << "place " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Counts, PlaceLayout,
    testing::Values(
        LayoutCase{6, {{-kA, 0}, {0, 0}, {kA, 0}, {-kA, 1}, {0, 1}, {kA, 1}}},
        LayoutCase{7, {{-kA, 0}, {0, 0}, {kA, 0}, {-kA, 1}, {0, 1}, {kA, 1}, {0, 2}}},
        LayoutCase{
            9, {{-kA, 0}, {0, 0}, {kA, 0}, {-kA, 1}, {0, 1}, {kA, 1}, {-kA, 2}, {0, 2}, {kA, 2}}},
        LayoutCase{10,
                   {{-kC, 0},
                    {-kB, 0},
                    {kB, 0},
                    {-kA, 1},
                    {0, 1},
                    {kA, 1},
                    {-kA, 2},
                    {0, 2},
                    {kA, 2},
                    {kC, 0}}},
        LayoutCase{12,
                   {{-kC, 0},
                    {-kB, 0},
                    {kB, 0},
                    {-kC, 1},
                    {-kB, 1},
                    {kB, 1},
                    {-kC, 2},
                    {-kB, 2},
                    {kB, 2},
                    {kC, 0},
                    {kC, 1},
                    {kC, 2}}}));

class LockTest : public BoardFixture {
 protected:
  std::vector<int> Locked() {
    std::vector<int> locked;
    for (MergePlace* p : Board().GetAllPlaces()) {
      if (p->IsLock) locked.push_back(p->index);
    }
    return locked;
  }
  void TapPlace(int index) {
    app.Tap(Screen(PlaceWorld(index)));
    app.Step(2);
  }
};

TEST_F(LockTest, VideoUnlockThenGrowthFreesTheNextLock) {
  Boot(SavedBoard{});
  EXPECT_EQ(Locked(), (std::vector<int>{4, 5}));
  TapPlace(4);  // a rewarded video (test mode pays at once)
  EXPECT_EQ(Locked(), (std::vector<int>{5}));
  EXPECT_EQ(EffectHelper::Instance().InstanceCount(MergeSystem::kPlaceUnlockEffect), 1u);
  EXPECT_EQ(Store().GetInt("MergeLockPlaceCount", -1), 1) << "a paid unlock is kept at once";
  Board().UnlockPlace(1);
  EXPECT_EQ(Board().placeMgr()->Count(), 7);
  EXPECT_EQ(Locked(), (std::vector<int>{6}));
}

TEST_F(LockTest, GrowthWithoutVideoMovesTheLocksToTheEnd) {
  Boot(SavedBoard{});
  Board().UnlockPlace(1);
  EXPECT_EQ(Locked(), (std::vector<int>{5, 6}));
}

TEST_F(LockTest, LockedPlaceTakesNoPressDuringTheTutorialNorWithoutAVideo) {
  SavedBoard saved;
  saved.guideIndex = 0;
  Boot(saved);
  TapPlace(4);
  EXPECT_EQ(Locked(), (std::vector<int>{4, 5}));
  GameGlobalData::NewPlayerGuideIndex = -1;
  Tarnwick::AdManager::Instance().isTest = false;  // no SDK: nothing loaded
  TapPlace(4);
  EXPECT_EQ(Locked(), (std::vector<int>{4, 5}));
  EXPECT_TRUE(HeardTip(LanguageConfig::common_noVedio));
}

struct GrowthCase {
  int placeCount;
  int grow;
  int expected;
};

class Growth : public LockTest, public testing::WithParamInterface<GrowthCase> {};

TEST_P(Growth, NeverPassesTwelvePlaces) {
  const GrowthCase& c = GetParam();
  SavedBoard saved;
  saved.placeCount = c.placeCount;
  saved.lockCount = 0;
  saved.unlockID = LevelOpening(c.placeCount);
  Boot(saved);
  Board().UnlockPlace(c.grow);
  EXPECT_EQ(Board().placeMgr()->Count(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Counts, Growth,
                         testing::Values(GrowthCase{6, 1, 7}, GrowthCase{10, 2, 12},
                                         GrowthCase{11, 2, 12}, GrowthCase{12, 1, 12},
                                         GrowthCase{8, 0, 8}));

}  // namespace
}  // namespace board_test

namespace board_test {
namespace {

// The board asks every tick whether it is full; the answer is kept between changes and
// must follow each of them within the frame.
TEST_F(BoardFixture, FullBoardAnswerFollowsEveryChangeAtOnce) {
  SavedBoard saved;
  saved.placeCount = 3;
  saved.lockCount = 0;
  saved.targets = R"([{"placeIndex":0,"id":1},{"placeIndex":1,"id":1}])";
  MergeSystem& board = Boot(saved);
  EXPECT_FALSE(board.IsFull());
  EXPECT_EQ(board.placeMgr()->GetEmptyPlace(), board.placeMgr()->At(2));
  MergeTarget* third = board.SpawnNewTarget(1, *board.placeMgr()->At(2));
  ASSERT_NE(third, nullptr);
  EXPECT_TRUE(board.IsFull());
  // Cleared, its object still there until the end of the frame: the place is free.
  board.Remove(*third);
  EXPECT_FALSE(board.IsFull());
  app.Step();
  EXPECT_FALSE(board.IsFull());
  ASSERT_NE(board.SpawnNewGift(*board.placeMgr()->At(2), 0, 1), nullptr);
  EXPECT_TRUE(board.IsFull());
  // An aircraft moved by hand between places: both places see it at once.
  MergeTarget* first = board.placeMgr()->At(0)->GetTarget<MergeTarget>();
  ASSERT_NE(first, nullptr);
  board.Remove(*board.placeMgr()->At(1)->GetTarget<MergeTarget>());
  app.Step();
  first->GetTransform().SetParent(&board.placeMgr()->At(1)->GetTransform());
  EXPECT_EQ(board.placeMgr()->At(0)->GetTarget(), nullptr);
  EXPECT_EQ(board.placeMgr()->At(1)->GetTarget(), first);
}

// The parts ask the board that spawned them, never a global one; a place no board
// spawned (and an object standing on none) says so loudly.
TEST_F(BoardFixture, PlacesAndTheirObjectsReachTheBoardThatSpawnedThem) {
  MergeSystem& board = Boot(SavedBoard{});
  for (MergePlace* p : board.GetAllPlaces()) EXPECT_EQ(&p->Board(), &board) << p->index;
  ASSERT_NE(TargetOn(0), nullptr);
  EXPECT_EQ(&TargetOn(0)->Board(), &board);

  MergePlaceMgr alone;
  MergePlace* loose = alone.Spawn(MergeSystem::kPlaceLayout, board.parent(), 0);
  ASSERT_NE(loose, nullptr);
  EXPECT_THROW(loose->Board(), engine::NullReference);
  MergeTarget* unplaced = TargetOn(0);
  unplaced->place.Reset();
  EXPECT_THROW(unplaced->Board(), engine::NullReference);

  // A place that outlives its board (a test dropping the board) no longer reaches it.
  MergePlace& kept = Place(1);
  MergeSystem::ResetForTests();
  EXPECT_THROW(kept.Board(), engine::NullReference);
}

}  // namespace
}  // namespace board_test
