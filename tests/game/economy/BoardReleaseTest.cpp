// The release of a dragged aircraft, played with press / drag / release as on a phone.
#include <gtest/gtest.h>

#include "game/core/LanguageConfig.h"
#include "tests/game/economy/BoardFixture.h"

namespace board_test {
namespace {

using BoardIds = std::map<int, int>;

// Plays drags of aircraft on a booted board and checks what each release leads to: a move, swap,
// merge, sale, refusal or flight back. ReleaseTable runs one drag per ReleaseCase, lets the
// animations finish, then compares the board, the toasts and the notifications, and checks that no
// drag state is left behind. ReleaseTest covers what depends on timing or on a finger still held:
// merges in progress, highlights, pauses and saving. In each test the store is filled before Boot,
// since the board is built from it.
enum class Drop { OwnPlace, Place, SaleInside, SaleOutside, Nowhere };

struct ReleaseCase {
  // Also the test's name suffix through the generator at the end of the table, so it must be
  // unique and hold only letters, digits and underscores.
  const char* name;
  std::string targets;  // saved aircraft
  int unlockID;
  int guideIndex;
  bool boxOnPlace3;
  int from;
  Drop drop;
  int toPlace;             // for Drop::Place
  BoardIds expected;       // after the merge (if any) has finished
  // Held as a pointer so that the text is read when the case runs, not copied into the table.
  const std::string* tip;  // the language slot of a toast that must show, or nullptr
  int sales;               // "GOLD_UPDATE_ANIM" count
};

// GoogleTest finds this by argument-dependent lookup and prints the name in failures instead of
// the raw bytes of the struct.
void PrintTo(const ReleaseCase& c, std::ostream* os) {
  *os << c.name;
}

class ReleaseTable : public BoardFixture, public testing::WithParamInterface<ReleaseCase> {};

TEST_P(ReleaseTable, ActsOnTheDrop) {
  const ReleaseCase& c = GetParam();
  SavedBoard saved;
  saved.targets = c.targets;
  saved.unlockID = c.unlockID;
  // The place count has to fit the unlocked level, as in a real save. The lock count stays at its
  // default of 2, which the LockedPlace case relies on.
  saved.placeCount = PlacesAt(c.unlockID);
  saved.guideIndex = c.guideIndex;
  MergeSystem& board = Boot(saved);
  if (c.boxOnPlace3) {
    ASSERT_NE(board.SpawnNewGift(Place(3), 0, 1), nullptr);
  }
  app.Step(2);

  engine::Vector3 to{};
  switch (c.drop) {
    case Drop::OwnPlace:
      // DragTo presses 0.3 above the place, so even this drop moves the finger a little before
      // release.
      to = PlaceWorld(c.from);
      break;
    case Drop::Place:
      to = PlaceWorld(c.toPlace);
      break;
    case Drop::SaleInside:
      // The area spans x from -2 to 2 and y from 5 to 7: this point is (-1.95, 5.05), just inside
      // a corner, and the next case's is (2.05, 5.05), just past the right edge.
      to = {kSaleArea.x + 0.05f, kSaleArea.y + 0.05f, 0};
      break;
    case Drop::SaleOutside:
      to = {kSaleArea.XMax() + 0.05f, kSaleArea.y + 0.05f, 0};
      break;
    case Drop::Nowhere:
      // y = 8 lies above the sale area's top edge at 7.
      to = {0, 8, 0};
      break;
  }
  DragTo(c.from, to);
  app.StepSeconds(1.0f);  // merges (0.26 s), return flights (0.2 s) and unlocks end

  EXPECT_EQ(BoardMap(), c.expected);
  if (c.tip) {
    EXPECT_TRUE(HeardTip(*c.tip)) << *c.tip;
  } else {
    // With no expected tip, a toast of any text fails the case.
    EXPECT_EQ(CountHeard("TIP_VIEW_SHOW"), 0);
  }
  EXPECT_EQ(CountHeard("GOLD_UPDATE_ANIM"), c.sales);
  // One of each per drag, whether the aircraft was sold, merged, moved or sent back.
  EXPECT_EQ(CountHeard("MAIN_VIEW_SALE"), 1);
  EXPECT_EQ(CountHeard("MAIN_VIEW_BUY"), 1);
  // Whatever happened, no ghost is left and every aircraft is drawn in full again.
  for (MergeTarget* t : board.targetMgr()->GetList()) {
    // Boxes are not in this list: the Box case expects only {0, 2} although a box stands on place
    // 3.
    auto* plane = dynamic_cast<PlaneMTarget*>(t);
    ASSERT_NE(plane, nullptr);
    EXPECT_FALSE(plane->dragObj) << "place " << t->place->index;
    EXPECT_FALSE(plane->isDraging);
    EXPECT_FLOAT_EQ(plane->sprPlane->GetColor().a, 1.0f);
    // The place's shown level has to follow the aircraft through swaps and merges, not keep the
    // level from before the drag.
    EXPECT_EQ(Place(t->place->index).ShownLevel(), t->data.id);
  }
  for (MergePlace* p : board.GetAllPlaces()) {
    EXPECT_FALSE(Place(p->index).IsRingShown());
    // A place without an aircraft shows -1, and that includes place 3 while it holds a box.
    if (!c.expected.count(p->index)) {
      EXPECT_EQ(Place(p->index).ShownLevel(), -1) << p->index;
    }
  }
}

const std::string kOneAt0 = R"([{"placeIndex":0,"id":2}])";
const std::string kTwoAndOne = R"([{"placeIndex":0,"id":2},{"placeIndex":1,"id":2}])";
const std::string kTwoAndThree = R"([{"placeIndex":0,"id":2},{"placeIndex":1,"id":3}])";
// Level 50 is the top: a pair of these is refused with the max-level tip instead of merging.
const std::string kTopPair = R"([{"placeIndex":0,"id":50},{"placeIndex":1,"id":50}])";

// Several cases differ in one setting to isolate a rule. EmptyPlace and EmptyPlaceDuringTutorial
// change only guideIndex, from -1 to 1, and the move is refused. SaleArea and
// SaleOfUnlockedLevelRefused sell the same level 2 aircraft, but with level 5 unlocked it goes,
// and with level 2 unlocked it is the newest one and stays.
INSTANTIATE_TEST_SUITE_P(
    Releases, ReleaseTable,
    testing::Values(
        ReleaseCase{"OwnPlace", kOneAt0, 5, -1, false, 0, Drop::OwnPlace, 0, {{0, 2}}, nullptr, 0},
        ReleaseCase{"EmptyPlace", kOneAt0, 5, -1, false, 0, Drop::Place, 2, {{2, 2}}, nullptr, 0},
        ReleaseCase{"EmptyPlaceDuringTutorial",
                    kOneAt0,
                    5,
                    1,
                    false,
                    0,
                    Drop::Place,
                    2,
                    {{0, 2}},
                    nullptr,
                    0},
        ReleaseCase{"LockedPlace", kOneAt0, 5, -1, false, 0, Drop::Place, 5, {{0, 2}}, nullptr, 0},
        ReleaseCase{"Box", kOneAt0, 5, -1, true, 0, Drop::Place, 3, {{0, 2}}, nullptr, 0},
        ReleaseCase{"TopLevelOnBox",
                    R"([{"placeIndex":0,"id":50}])",
                    50,
                    -1,
                    true,
                    0,
                    Drop::Place,
                    3,
                    {{0, 50}},
                    &LanguageConfig::common_maxlevel_plane,
                    0},
        ReleaseCase{"EqualAircraftMerge",
                    kTwoAndOne,
                    5,
                    -1,
                    false,
                    0,
                    Drop::Place,
                    1,
                    {{1, 3}},
                    nullptr,
                    0},
        ReleaseCase{"EqualTopLevel",
                    kTopPair,
                    50,
                    -1,
                    false,
                    0,
                    Drop::Place,
                    1,
                    {{0, 50}, {1, 50}},
                    &LanguageConfig::common_maxlevel_plane,
                    0},
        ReleaseCase{"DifferentAircraftSwap",
                    kTwoAndThree,
                    5,
                    -1,
                    false,
                    0,
                    Drop::Place,
                    1,
                    {{0, 3}, {1, 2}},
                    nullptr,
                    0},
        ReleaseCase{"SaleArea", kOneAt0, 5, -1, false, 0, Drop::SaleInside, 0, {}, nullptr, 1},
        ReleaseCase{"BesideTheSaleArea",
                    kOneAt0,
                    5,
                    -1,
                    false,
                    0,
                    Drop::SaleOutside,
                    0,
                    {{0, 2}},
                    nullptr,
                    0},
        ReleaseCase{"SaleOfUnlockedLevelRefused",
                    kOneAt0,
                    2,
                    -1,
                    false,
                    0,
                    Drop::SaleInside,
                    0,
                    {{0, 2}},
                    &LanguageConfig::common_cannotsell_plane,
                    0},
        ReleaseCase{"Nowhere", kOneAt0, 5, -1, false, 0, Drop::Nowhere, 0, {{0, 2}}, nullptr, 0}),
    [](const testing::TestParamInfo<ReleaseCase>& info) { return std::string(info.param.name); });

class ReleaseTest : public BoardFixture {
 protected:
  /// One aircraft at level 5, dragged off the board and released there.
  void DropOneOffTheBoard() {
    // Returns right after the release, while the flight back is still running, so callers can
    // examine the ghost in the air.
    SavedBoard saved;
    saved.targets = kOneAt0;
    saved.unlockID = 5;
    saved.placeCount = PlacesAt(5);
    Boot(saved);
    DragTo(0, {0, 8, 0});
  }
};

TEST_F(ReleaseTest, DropOnAMergingAircraftIsRefused) {
  // Three equal aircraft: while two merge, the third is dropped on the merging pair.
  SavedBoard saved;
  saved.targets = R"([{"placeIndex":0,"id":2},{"placeIndex":1,"id":2},{"placeIndex":2,"id":2}])";
  saved.unlockID = 5;
  saved.placeCount = PlacesAt(5);
  Boot(saved);
  DragToPlace(1, 0);  // the merge starts on release and lasts 0.26 s
  // Proves that the merge is under way; without it the second drag would test an ordinary drop on
  // a finished aircraft.
  ASSERT_FALSE(TargetOn(0)->canTouch);
  DragToPlace(2, 0, 0.05f);  // released within the merge
  app.StepSeconds(1.0f);
  // The first two became a level 3 on place 0, and the third went back to place 2 unchanged.
  EXPECT_EQ(BoardMap(), (BoardIds{{0, 3}, {2, 2}}));
  EXPECT_EQ(Board().targetMgr()->GetList().size(), 2u);
}

TEST_F(ReleaseTest, MergingAircraftTakesNoPress) {
  SavedBoard saved;
  saved.targets = kTwoAndOne;
  saved.unlockID = 5;
  saved.placeCount = PlacesAt(5);
  Boot(saved);
  DragToPlace(1, 0);
  // The drag above has already sent this notification, so the tap is judged against a baseline and
  // not against zero.
  const int sales = CountHeard("MAIN_VIEW_SALE");
  app.Tap(Screen(PlaceWorld(0) + engine::Vector3{0, 0.3f, 0}));
  EXPECT_EQ(CountHeard("MAIN_VIEW_SALE"), sales);
}

TEST_F(ReleaseTest, TwoPlacesWithinReachTakeTheLowerIndex) {
  Boot(SavedBoard{});
  MergePlaceMgr& places = *Board().placeMgr();
  const engine::Vector3 a = PlaceWorld(0), b = PlaceWorld(1);
  // At the 2.66 spacing of a six-place board, this point is 1.43 from place 0 and 1.23 from place
  // 1. Both are within 1.5, so a search for the true nearest would return place 1.
  const engine::Vector3 between{(a.x + b.x) / 2 + 0.1f, a.y, a.z};  // nearer to place 1
  ASSERT_LT(std::abs(between.x - a.x), 1.5f);
  EXPECT_EQ(places.GetNearestPlace(between, 1.5f), &Place(0));
  // Exactly 1.5 away is out of reach.
  EXPECT_EQ(places.GetNearestPlace({a.x, a.y + 1.5f, a.z}, 1.5f), nullptr);
}

TEST_F(ReleaseTest, SaleAreaHoldsItsMinimumEdgesOnly) {
  Boot(SavedBoard{});
  const MergePlaceMgr& places = *Board().placeMgr();
  const engine::Rect r = kSaleArea;
  // Edges are half-open: x = -2 and y = 5 are inside, x = 2 and y = 7 are outside. A drop at y =
  // 6.999 still sells.
  EXPECT_TRUE(places.IsSalePlace({r.x, r.y, 0}));
  EXPECT_TRUE(places.IsSalePlace({r.x, r.YMax() - 0.001f, 0}));
  EXPECT_FALSE(places.IsSalePlace({r.XMax(), r.y, 0}));
  EXPECT_FALSE(places.IsSalePlace({r.x, r.YMax(), 0}));
  EXPECT_FALSE(places.IsSalePlace({r.x - 0.001f, r.y, 0}));
}

TEST_F(ReleaseTest, DragHighlightsTheEqualAircraftAndRingsTheirPlaces) {
  SavedBoard saved;
  saved.targets = R"([{"placeIndex":0,"id":2},{"placeIndex":1,"id":2},{"placeIndex":2,"id":3}])";
  saved.unlockID = 5;
  saved.placeCount = PlacesAt(5);
  Boot(saved);
  // The finger stays down until the end of the test, and each move is followed by a frame so that
  // the board can react to it.
  app.Down(Screen(PlaceWorld(0) + engine::Vector3{0, 0.3f, 0}));
  app.Step();
  EXPECT_TRUE(Place(1).IsRingShown());
  EXPECT_FALSE(Place(2).IsRingShown());
  // The aircraft left on its place is drawn at half alpha while it is being dragged.
  EXPECT_FLOAT_EQ(TargetOn(0)->sprPlane->GetColor().a, 0.5f);
  app.Move(Screen(PlaceWorld(1)));
  app.Step();
  // Red at 0.82 marks the highlight on an equal aircraft under the finger; 1.0 is the normal
  // colour.
  EXPECT_FLOAT_EQ(TargetOn(1)->sprPlane->GetColor().r, 0.82f);
  app.Move(Screen(PlaceWorld(4)));  // an empty place keeps the highlight
  app.Step();
  EXPECT_FLOAT_EQ(TargetOn(1)->sprPlane->GetColor().r, 0.82f);
  app.Move(Screen({0, 8, 0}));  // no place: it goes
  app.Step();
  EXPECT_FLOAT_EQ(TargetOn(1)->sprPlane->GetColor().r, 1.0f);
  app.Up(Screen({0, 8, 0}));
  app.Step();
}

TEST_F(ReleaseTest, ReturnFlightTakesAFifthOfASecond) {
  DropOneOffTheBoard();
  PlaneMTarget* plane = TargetOn(0);
  ASSERT_TRUE(plane->dragObj);
  // The checks fall at 0.1 s and 0.25 s after the release, on either side of the 0.2 s flight.
  app.StepSeconds(0.1f);
  EXPECT_TRUE(plane->dragObj);
  app.StepSeconds(0.15f);
  EXPECT_FALSE(plane->dragObj);
  EXPECT_FALSE(plane->isDraging);
}

TEST_F(ReleaseTest, ClearedAircraftTakesItsGhostAndFlightAlong) {
  DropOneOffTheBoard();
  PlaneMTarget* plane = TargetOn(0);
  // Copied because the aircraft is about to be removed and must not be read afterwards. The Ref
  // turns false once the ghost is destroyed.
  engine::Ref<engine::Transform> ghost = plane->dragObj;
  ASSERT_TRUE(ghost);
  Board().Remove(*plane);
  // Longer than the 0.2 s flight, so a flight that outlived its aircraft would have come to its
  // end by now and could show up in the log.
  app.StepSeconds(0.5f);
  EXPECT_FALSE(ghost);
  EXPECT_TRUE(BoardMap().empty());
  EXPECT_FALSE(app.Log().Contains("PlaneMTarget", engine::LogLevel::Error));
}

TEST_F(ReleaseTest, MergeIntoANewLevelUnlocksItAndSavesTheBoardWithIt) {
  SavedBoard saved;
  saved.targets = R"([{"placeIndex":0,"id":3},{"placeIndex":1,"id":3}])";
  // Level 3 is the highest unlocked, so merging two of them makes a level the player has not had
  // yet.
  saved.unlockID = 3;
  saved.lockCount = 0;
  Boot(saved);
  DragToPlace(0, 1);
  app.StepSeconds(0.35f);  // merged at 0.26 s: level 4 shown, announced 0.05 s later
  EXPECT_EQ(CountHeard("NEW_PLANE_VIEW_INIT"), 1);
  // The announcement comes before the unlock: at 0.35 s the view has been told, but the level is
  // still 3 until the placing animation ends.
  EXPECT_EQ(GameGlobalData::unlockID, 3);
  app.StepSeconds(0.5f);  // the placing animation (0.4 s) ends: level 4 unlocked
  EXPECT_EQ(GameGlobalData::unlockID, 4);
  EXPECT_EQ(GameGlobalData::planeID, 4);
  EXPECT_EQ(CountHeard("MAIN_VIEW_SET_CUR_PLANE"), 1);
  // Level 4 opens one place; the board, its count and the level are in the store now.
  EXPECT_EQ(Board().placeMgr()->Count(), 7);
  // Level, place count and aircraft are checked together because a save holding the new level with
  // the old board would not match on the next start.
  EXPECT_EQ(Store().GetInt("GameUnLockID", 0), 4);
  EXPECT_EQ(Store().GetInt("MergePlaceCount", 0), 7);
  EXPECT_EQ(Store().GetString("MergeTargets", ""), R"([{"placeIndex":1,"id":4}])");
}

TEST_F(ReleaseTest, BoardPauseHoldsAMergeAndAReturnFlight) {
  SavedBoard saved;
  saved.targets = R"([{"placeIndex":0,"id":2},{"placeIndex":1,"id":2},{"placeIndex":2,"id":3}])";
  saved.unlockID = 5;
  saved.placeCount = PlacesAt(5);
  Boot(saved);
  // Both drags last just 0.02 s, so the flight begun here is still in the air when the merge
  // starts and the board is paused.
  DragTo(2, {0, 8, 0}, 0.02f);  // a return flight of 0.2 s starts
  DragToPlace(0, 1, 0.02f);     // a merge of 0.26 s starts
  Board().OnPause();
  // 2 s is far longer than either animation, so anything not held by the pause would have
  // finished.
  app.StepSeconds(2.0f);
  // Both merging aircraft stay on the board until the merge ends, hence three entries and not two.
  EXPECT_EQ(BoardMap().size(), 3u) << "the merge waits for the board";
  EXPECT_TRUE(TargetOn(2)->dragObj) << "the ghost waits too";
  Board().OnResume();
  app.StepSeconds(1.0f);
  // After the resume both finish: the pair is one level 3 on place 1, and the other level 3 is
  // back on place 2.
  EXPECT_EQ(BoardMap(), (BoardIds{{1, 3}, {2, 3}}));
  EXPECT_FALSE(TargetOn(2)->dragObj);
}

}  // namespace
}  // namespace board_test
