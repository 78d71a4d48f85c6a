// Airdrops: when the schedule opens, its 15 s and 60 s waits, the crate's flight steps,
// the never-repeat draw of the reward kind, its amounts and what each kind pays.
#include <set>

#include "game/economy/earning/EarningBuffManager.h"
#include "game/rewards/AirdropManager.h"
#include "tests/game/rewards/RewardsFixture.h"

namespace {

using G = GameGlobalData;

// Each test gets twelve merge levels, level 6 unlocked and the game's screens registered, then
// steps time with Pass and counts crates by the notification their screen receives. The crate's
// own animation is replaced by FlyCrate, which starts the manager's flight with callbacks that
// record what happened in `flying` and `left`.
class Airdrops : public RewardsTest {
 protected:
  Airdrops() {
    for (int id = 1; id <= 12; ++id) {
      MergeTargetStruct row;
      row.ID = id;
      row.Level = id;
      // Levels 1 to 4 all drop level 1; above that the drop is three levels lower, so level 6
      // gives 3 and level 12 gives 9.
      row.AirDropLevel = id > 3 ? id - 3 : 1;
      G::mergeTargetJson.push_back(row);
    }
    // The lowest unlocked level in these tests that gets a schedule; AirdropOpening shows that 5
    // gets none.
    G::unlockID = 6;
    RegisterScreens();
  }
  AirdropManager& air() { return AirdropManager::Instance(); }
  /// Crates the screen manager has shown (the crate's screen hears its start after each).
  int Shown() const { return Count(Mediators::AirDrop_Obj_INIT); }

  /// The crate's flight, with steps the test can follow: fly, ask for the next crate at
  /// 30 s while still flying, leave at 36 s.
  void FlyCrate(int id) {
    // `flying` names the crate now in the air. The askNext step compares its own id with it, so a
    // flight whose crate was closed or replaced asks for nothing. The leave step makes no such
    // check: if a stale one ran, its id would turn up in `left` and the test would see it.
    flying = id;
    air().flight.Start({.swingBack = {},
                        .askNext =
                            [this, id] {
                              if (flying == id) air().RegisterAirdrop(true);
                            },
                        .leave =
                            [this, id] {
                              left.push_back(id);
                              CloseCrate();
                            }});
  }
  /// The crate closes as a tap or a battle closes it: its screen hides.
  void CloseCrate() {
    // Cleared before the notification goes out, so from here on no askNext step matches, whatever
    // the closing screen triggers.
    flying = 0;
    ApplicationFacade::Instance().SendNotification(Mediators::AirDrop_Obj_CLOSE);
  }
  /// Draws until the reward screen gets `kind` (the draw never repeats the last kind).
  void DrawKind(int kind) {
    // The loop stops as soon as the current kind matches, so asking twice for the same kind draws
    // only once. Setting lastAirDrop to 0 before each draw lifts the no-repeat rule; otherwise the
    // kind drawn last could not come up on the next try.
    for (int i = 0; i < 100 && air().GetAirDropIndex() != kind; ++i) {
      air().lastAirDrop = 0;
      air().randomIndex();
    }
    // ASSERT needs a function returning void, and a failure ends only this helper: the calling
    // test carries on with the wrong kind.
    ASSERT_EQ(air().GetAirDropIndex(), kind);
  }

  int flying = 0;
  std::vector<int> left;
};

// One unlocked level and whether InitAirdrop should schedule a crate for it.
struct OpenCase {
  int unlockID;
  bool scheduled;
};
void PrintTo(const OpenCase& c, std::ostream* os) {
  *os << "unlockID " << c.unlockID;
}

class AirdropOpening : public Airdrops, public testing::WithParamInterface<OpenCase> {};

TEST_P(AirdropOpening, StartsFromLevelSix) {
  G::unlockID = GetParam().unlockID;
  air().InitAirdrop();
  // Checked before time moves: a refused start leaves no timer pending at all, rather than one
  // that fires and shows nothing.
  EXPECT_EQ(air().IsPending(), GetParam().scheduled);
  Pass(15);
  EXPECT_EQ(Shown(), GetParam().scheduled ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(UnlockedLevels, AirdropOpening,
                         testing::Values(OpenCase{5, false}, OpenCase{6, true},
                                         OpenCase{12, true}));

TEST_F(Airdrops, LoginRestartsTheSchedule) {
  ApplicationFacade::Instance().SendNotification(Commands::MAIN_LOGIN);
  EXPECT_TRUE(air().IsPending());
  Pass(15);
  EXPECT_EQ(Shown(), 1);
}

// Counted from InitAirdrop, the first crate shows at 15 s, its flight asks for the next at 45 s
// and leaves at 51 s. The 60 s run from the asking, not from the leaving, so the second crate is
// due at 105 s: none at 104, one at 105.
TEST_F(Airdrops, FirstCrateAfter15SecondsThenEvery60AfterTheLastWasDealtWith) {
  air().InitAirdrop();
  Pass(14);
  EXPECT_EQ(Shown(), 0);
  Pass(1);
  ASSERT_EQ(Shown(), 1);
  EXPECT_TRUE(Showing("AirdropObj"));
  EXPECT_FALSE(air().IsPending());
  FlyCrate(1);
  Pass(30);  // left alone: asks for the next crate 30 s into its flight
  EXPECT_TRUE(air().IsPending());
  Pass(6);
  EXPECT_EQ(left, (std::vector<int>{1}));
  EXPECT_FALSE(Showing("AirdropObj"));
  Pass(53);
  EXPECT_EQ(Shown(), 1);
  Pass(1);
  EXPECT_EQ(Shown(), 2) << "60 s after the 30-second step";
}

// The schedule does not resume by itself after a crate is tapped. While SetIsShow(true) holds,
// RegisterAirdrop is refused, and the 60 s start only at the call made after SetIsShow(false): 59
// s later there is still one crate, at 60 s there are two.
TEST_F(Airdrops, TheRewardScreenHoldsTheScheduleUntilItCloses) {
  air().InitAirdrop();
  Pass(15);
  FlyCrate(1);
  Pass(10);
  CloseCrate();  // tapped: the reward screen opens
  air().SetIsShow(true);
  air().randomIndex();
  Pass(100);
  EXPECT_FALSE(air().IsPending());
  air().RegisterAirdrop(true);
  EXPECT_FALSE(air().IsPending()) << "refused while the screen is open";
  air().SetIsShow(false);
  air().RegisterAirdrop(true);
  Pass(59);
  EXPECT_EQ(Shown(), 1);
  Pass(1);
  EXPECT_EQ(Shown(), 2);
}

// A crate falling due in battle is not postponed. Its timer is spent and nothing is pending, so
// without the InitAirdrop on the return no crate would come again. That call starts over with the
// 15 s wait.
TEST_F(Airdrops, ACrateDueDuringABattleIsDroppedAndTheReturnRestartsTheSchedule) {
  air().InitAirdrop();
  G::inGame = true;
  Pass(15);
  EXPECT_EQ(Shown(), 0);
  EXPECT_FALSE(air().IsPending());
  G::inGame = false;
  air().InitAirdrop();
  Pass(15);
  EXPECT_EQ(Shown(), 1);
}

// With 10 s gone, the second InitAirdrop must leave the running timer alone: the crate comes 5 s
// later, at 15 s. A replaced timer would bring it at 25 s. Only `times` goes back, from 3 to 0.
TEST_F(Airdrops, RestartWhilePendingKeepsTheTimerAndResetsTheCount) {
  air().InitAirdrop();
  Pass(10);
  air().times = 3;
  air().InitAirdrop();
  EXPECT_EQ(air().times, 0);
  Pass(5);
  EXPECT_EQ(Shown(), 1) << "the first timer, not a new 15 s one";
}

// Measured from the first flight's start: it is closed at 10 s and the second starts at 20 s. The
// first flight's steps would fall at 30 s and 36 s, both while crate 2 is in the air. The second
// flight's own steps fall at 50 s and 56 s, and only those may act.
TEST_F(Airdrops, StepsOfAnEarlierFlightNeverActOnALaterCrate) {
  air().InitAirdrop();
  Pass(15);
  FlyCrate(1);
  Pass(10);
  CloseCrate();  // the battle starts: "AirDrop_Obj_CLOSE"
  Pass(10);
  FlyCrate(2);  // a new crate 20 s into the old flight
  Pass(16);     // the old flight's 36 s step would fall here
  EXPECT_TRUE(left.empty());
  EXPECT_EQ(flying, 2);
  EXPECT_FALSE(air().IsPending()) << "the old 30 s step asked for nothing";
  Pass(14);  // 30 s into the new flight
  EXPECT_TRUE(air().IsPending());
  Pass(6);
  EXPECT_EQ(left, (std::vector<int>{2}));
  EXPECT_FALSE(air().flight.IsFlying());
}

// The kind remembered before each draw, and the full set of kinds that may then come up.
struct DrawCase {
  int lastAirDrop;
  std::set<int> kinds;
};
void PrintTo(const DrawCase& c, std::ostream* os) {
  *os << "lastAirDrop " << c.lastAirDrop;
}

class AirdropDraw : public Airdrops, public testing::WithParamInterface<DrawCase> {};

TEST_P(AirdropDraw, NeverRepeatsTheLastKind) {
  std::set<int> drawn;
  for (int i = 0; i < 200; ++i) {
    // Put back before each draw, because randomIndex overwrites it with the kind just drawn and
    // the excluded kind would otherwise change from pass to pass.
    air().lastAirDrop = GetParam().lastAirDrop;
    const int kind = air().randomIndex();
    drawn.insert(kind);
    EXPECT_EQ(air().lastAirDrop, kind);
    EXPECT_EQ(Store().GetInt("lastAirDrop", 0), kind);
  }
  // Comparing whole sets checks both directions: the excluded kind never came up, and each
  // permitted kind did at least once.
  EXPECT_EQ(drawn, GetParam().kinds);
  EXPECT_EQ(air().times, 200);
}

// 0 and 9 match none of the four kinds, so nothing is excluded and all four can be drawn.
INSTANTIATE_TEST_SUITE_P(LastKinds, AirdropDraw,
                         testing::Values(DrawCase{0, {1, 2, 3, 4}}, DrawCase{1, {2, 3, 4}},
                                         DrawCase{2, {1, 3, 4}}, DrawCase{4, {1, 2, 3}},
                                         DrawCase{9, {1, 2, 3, 4}}));

TEST_F(Airdrops, LastKindSurvivesARestart) {
  air().randomIndex();
  const int kind = air().lastAirDrop;
  // Dropping the instance loses the value held in memory, so the kind can only come back through
  // Init reading the store.
  AirdropManager::ResetForTests();
  air().Init();
  EXPECT_EQ(air().lastAirDrop, kind);
}

TEST_F(Airdrops, AmountsStayInsideTheirRanges) {
  rewards_test::BootBoard();
  // The unit for the gold amounts: a board earning 2 gold a second makes 120 a minute, so a reward
  // of 7200 would be 60 minutes.
  const double perMinute = 60 * rewards_test::BoardGoldPerSecond();
  ASSERT_GT(perMinute, 0);
  std::set<int> diamonds;
  std::set<int> minutes;
  for (int i = 0; i < 400; ++i) {
    // Switching between kinds 4 and 2 forces a new draw on each call, since DrawKind draws nothing
    // when the kind already matches.
    DrawKind(4);
    diamonds.insert(static_cast<int>(air().GetRewardCount()));
    DrawKind(2);
    const double gold = air().GetRewardCount();
    const double m = gold / perMinute;
    EXPECT_DOUBLE_EQ(m, std::floor(m)) << "whole minutes of the board's earning";
    minutes.insert(static_cast<int>(m));
  }
  EXPECT_EQ(*diamonds.begin(), 16);
  EXPECT_EQ(*diamonds.rbegin(), 23);
  // Eight different values between 16 and 23 leave no gap in the diamond range. For the minutes
  // only the two ends, 60 and 79, are checked.
  EXPECT_EQ(diamonds.size(), 8u);
  EXPECT_EQ(*minutes.begin(), 60);
  EXPECT_EQ(*minutes.rbegin(), 79);
  // Kind 1 pays an earning buff, so it has no amount to show.
  DrawKind(1);
  EXPECT_EQ(air().GetRewardCount(), 0);
}

// The four kinds are paid one after another on the same board, so earlier effects stay in place;
// `notes` is cleared where a kind is checked by what it sends.
TEST_F(Airdrops, EachKindPaysItsReward) {
  rewards_test::BootBoard();

  DrawKind(1);
  air().GetReward();
  const std::vector<EarningBuff>& buffs = EarningBuffManager::Instance().buffs();
  ASSERT_EQ(buffs.size(), 1u);
  EXPECT_EQ(buffs[0].GetType(), EarningBuffManager::AddType_Normal);
  EXPECT_DOUBLE_EQ(buffs[0].GetBuff(), 5.0);
  // The buff multiplies by 5 and has 150 s left right after the reward.
  EXPECT_NEAR(EarningBuffManager::Instance().GetNormalBuffTime(), 150.0, 1e-6);

  DrawKind(2);
  // Read before paying, to prove that the amount shown is exactly the amount sent.
  const double gold = air().GetRewardCount();
  EXPECT_GT(gold, 0);
  notes.clear();
  air().GetReward();
  ASSERT_EQ(NoteNames(), (std::vector<std::string>{Commands::COIN_ADD_ANIM}));
  EXPECT_EQ(std::any_cast<double>(notes[0].body), gold);

  // All four boxes wait at the queue's front, each with its aircraft in the saved list;
  // the two free places take one a pass, each from the list's front in the same save.
  G::unlockID = 12;
  const int level = GameDataHelper::Instance().GetPlaneStruct(12).AirDropLevel;
  MergeSystem& board = MergeSystem::Instance();
  // A low-weight box is queued first, so the later check can prove that the airdrop boxes go ahead
  // of it although they came after.
  PlaneMGiftHelper::OfBoard()->AddCache(PlaneMGiftHelper::CacheWeight::Low);
  std::vector<MergeTarget*> spawned;
  for (int i = 0; i < 3; ++i) spawned.push_back(board.SpawnNewTarget(1));
  ASSERT_NE(spawned.back(), nullptr);
  DrawKind(3);
  const int saves = Store().SaveCount();
  air().GetReward();
  EXPECT_EQ(Store().SaveCount(), saves + 1) << "the list, the queue and the kind in one save";
  EXPECT_TRUE(board.giftMgr()->GetData().empty()) << "no box placed but through the queue";
  EXPECT_EQ(G::planeAirdropGift, (std::vector<int>(4, level)));
  EXPECT_EQ(GamePrefsHelper::Instance().GetPlaneAirdropGift(), (std::vector<int>(4, level)));
  const int airdrop = GiftCacheWeight::Airdrop;
  const int low = static_cast<int>(PlaneMGiftHelper::CacheWeight::Low);
  EXPECT_EQ(rewards_test::PendingBoxes(),
            (std::vector<int>{airdrop, airdrop, airdrop, airdrop, low}));
  // `left` is the number of airdrop entries still saved. The queue holds those plus the low box: 4
  // boxes after the first pass, 3 after the second. Box and entry must go together, or a restart
  // would queue a box already on the board or lose one still waiting.
  for (int left = 3; left >= 2; --left) {
    const int drained = Store().SaveCount();
    PlaneMGiftHelper::OfBoard()->OnUpdate(PlaneMGiftHelper::kDrainSeconds);
    EXPECT_EQ(rewards_test::PendingBoxes().size(), static_cast<std::size_t>(left + 1));
    EXPECT_GT(Store().SaveCount(), drained);
    EXPECT_EQ(GamePrefsHelper::Instance().GetPlaneAirdropGift(), (std::vector<int>(left, level)));
  }
  std::vector<int> boxed;
  for (const MergeGiftVO& gift : board.giftMgr()->GetData()) boxed.push_back(gift.targetID);
  EXPECT_EQ(boxed, (std::vector<int>(2, level)));
  // With both free places now taken by boxes, this pass must leave the queue as it was.
  PlaneMGiftHelper::OfBoard()->OnUpdate(PlaneMGiftHelper::kDrainSeconds);
  EXPECT_EQ(rewards_test::PendingBoxes(), (std::vector<int>{airdrop, airdrop, low})) << "full";
  // A place freed later takes the next one.
  board.Remove(*spawned.back());
  PlaneMGiftHelper::OfBoard()->OnUpdate(PlaneMGiftHelper::kDrainSeconds);
  EXPECT_EQ(rewards_test::PendingBoxes(), (std::vector<int>{airdrop, low}));
  EXPECT_EQ(GamePrefsHelper::Instance().GetPlaneAirdropGift(), (std::vector<int>{level}));

  DrawKind(4);
  const double diamonds = air().GetRewardCount();
  notes.clear();
  air().GetReward();
  ASSERT_EQ(NoteNames(), (std::vector<std::string>{Commands::DIAMOND_UPDATE_ANIM}));
  EXPECT_FLOAT_EQ(Flying(), static_cast<float>(diamonds));
}

}  // namespace
