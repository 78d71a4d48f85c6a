// Balance formulas and table queries of GameDataHelper.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/testing/NotificationRecorder.h"
#include "engine/timer/Timers.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/GameDataHelper.h"
#include "game/core/GameGlobalData.h"
#include "game/core/Mediators.h"
#include "game/core/Singleton.h"
#include "tests/game/core/FakeGameDataLinks.h"

namespace {

using G = GameGlobalData;

// Each test starts from freshly loaded tables, new singletons and a fixed random seed, then
// overwrites the few values its formula reads. The links and timers are members of the fixture
// that the code under test reaches through global hooks, so TearDown has to unhook both before
// they are destroyed.
class Formulas : public testing::Test {
 protected:
  void SetUp() override {
    // Loading comes before the aircraft loop below, which overwrites part of what was loaded.
    G::Load();
    GameDataHelper::ResetForTests();
    // The helper works with this very object, so a test can change links.earning later and the
    // next formula sees it.
    Port<GameDataLinks>::Use(links);
    ApplicationFacade::ResetForTests();
    engine::Timers::SetCurrent(&timers);
    // A fixed seed makes the tests that roll random numbers repeat the same sequence on every run.
    engine::Random::Shared().Seed(5);
    // Aircraft with easy numbers: id n has Atk n and Speed 10 n.
    for (int i = 0; i < 50; ++i) {
      // Ids start at 1 and table positions at 0, hence the i + 1.
      G::mergeTargetJson[i].Atk = i + 1;
      G::mergeTargetJson[i].Speed = 10.0 * (i + 1);
    }
  }
  void TearDown() override {
    engine::Timers::SetCurrent(nullptr);
    ApplicationFacade::ResetForTests();
    Singletons::ResetAll();  // forgets the links
  }
  GameDataHelper& helper() { return GameDataHelper::Instance(); }
  engine::Timers timers;
  FakeGameDataLinks links;
};

// The cap differs by aircraft: 20 for id 1 and 87.5 for id 10. Only the last case is cut by it,
// giving 10 × 87.5 = 875 instead of 1000.
TEST_F(Formulas, DamagePerSecondCapsTheFireSpeed) {
  // Speed 10: min(10, 20) = 10. Speed 100: min(100, 87.5) = 87.5.
  EXPECT_FLOAT_EQ(helper().GetPlaneDPS(1), 1 * 10.0f);
  EXPECT_FLOAT_EQ(helper().GetPlaneDPS(5), 5 * 50.0f);
  EXPECT_FLOAT_EQ(helper().GetPlaneDPS(10), 10 * 87.5f);
}

// The factor is 1 / 1.1^e. All four cases below fit e = 1.5 × maxPlaneID − 1 − levelID: level 2
// with aircraft 10 gives 15 − 1 − 2 = 12. A negative e would raise the rate above the aircraft's
// damage, so the factor stops at 1.
struct DynamicCase {
  int levelID;
  int maxPlaneID;
  float factor;  // of the aircraft's damage per second
};

class DynamicRate : public Formulas, public testing::WithParamInterface<DynamicCase> {};

TEST_P(DynamicRate, ScalesByHowFarTheAircraftIsAhead) {
  auto [levelID, maxPlaneID, factor] = GetParam();
  float dps = helper().GetPlaneDPS(maxPlaneID);
  // The tolerance scales with the damage, because float error grows with the size of the value.
  EXPECT_NEAR(helper().GetLevelDynamicRate(levelID, maxPlaneID), dps * factor, dps * 1e-5f);
  EXPECT_LE(helper().GetLevelDynamicRate(levelID, maxPlaneID), dps);
}

INSTANTIATE_TEST_SUITE_P(Cases, DynamicRate,
                         testing::Values(DynamicCase{2, 10, 1.0f / std::pow(1.1f, 12.0f)},
                                         DynamicCase{10, 2, 1.0f},   // exponent -8: capped
                                         DynamicCase{14, 10, 1.0f},  // exponent 0
                                         DynamicCase{0, 1, 1.0f / std::pow(1.1f, 0.5f)}));

// The one argument selects the aircraft and is also measured against 20. Up to there the full
// damage counts; at 25 it is five steps past, so the rate is multiplied by 1.01^-5.
TEST_F(Formulas, EndlessRateFallsPastLevelTwenty) {
  EXPECT_FLOAT_EQ(helper().GetEndlessLevelDynamicRate(10), helper().GetPlaneDPS(10));
  EXPECT_NEAR(helper().GetEndlessLevelDynamicRate(25),
              helper().GetPlaneDPS(25) * std::pow(1.01f, -5.0f), 1e-2);
}

struct EasyCase {
  int failures;
  float factor;
};

class EasyGrade : public Formulas, public testing::WithParamInterface<EasyCase> {};

TEST_P(EasyGrade, LowersHitPointsAfterRepeatedFailures) {
  G::levelFailCount = GetParam().failures;
  EXPECT_NEAR(helper().GetHpRateWithEasyGrade(), GetParam().factor, 1e-6);
}

// The first failure is free and each later one multiplies by 0.9: two give 0.9, three give 0.81.
// Six would give 0.9^5, about 0.59, which is held at the floor of 0.6, as are ten.
INSTANTIATE_TEST_SUITE_P(Failures, EasyGrade,
                         testing::Values(EasyCase{0, 1}, EasyCase{1, 1}, EasyCase{2, 0.9f},
                                         EasyCase{3, 0.81f}, EasyCase{6, 0.6f},
                                         EasyCase{10, 0.6f}));

// The failure count stays at 2 throughout, which shows where the easy grade applies: to normal
// sub-levels and the normal boss, but not to the Gold or Endless rates nor to the blocks of a boss
// skill.
TEST_F(Formulas, HitPointRatesOfEachMode) {
  LevelStruct& row = G::levelJson[4];
  row.Level1Rate = 1.5;
  row.Level2Rate = 2;
  row.Level3Rate = 3;
  row.BossAndCubeHpRate = 1.25;
  G::levelFailCount = 2;  // easy grade 0.9
  EXPECT_FLOAT_EQ(helper().GetSubLevelHpRate(4, 0, 10), 1.5f * 10 * 0.9f);
  EXPECT_FLOAT_EQ(helper().GetSubLevelHpRate(4, 1, 10), 2.0f * 10 * 0.9f);
  EXPECT_FLOAT_EQ(helper().GetSubLevelHpRate(4, 2, 10), 3.0f * 10 * 0.9f);
  // A sub-level index outside 0 to 2 falls back to the first rate.
  EXPECT_FLOAT_EQ(helper().GetSubLevelHpRate(4, 7, 10), 1.5f * 10 * 0.9f);
  G::goldLevelJson[0].Level1Rate = 0.5;
  G::goldLevelJson[0].Level2Rate = 0.75;
  // Index 1 selects the second rate: 8 × 0.75 = 6. Index 0 on the next line gives 8 × 0.5 = 4.
  EXPECT_FLOAT_EQ(helper().GetSubLevelHpRateWithGoldLevel(8, 1), 6);
  EXPECT_FLOAT_EQ(helper().GetSubLevelHpRateWithGoldLevel(8, 0), 4);
  G::endlessJson[1].HpRate = 1.5;
  EXPECT_FLOAT_EQ(helper().GetSubLevelHpRateWithEndlessLevel(4, 1), 6);

  // Points the boss formulas at the row prepared above. The boss gets 20 × 10 × 1.25 × 0.9 = 225,
  // while the boss skill's blocks get 250.
  G::levelID = 4;
  G::levelDynamicRate = 20;
  EXPECT_FLOAT_EQ(helper().GetBossHp(10), 20 * 10 * 1.25f * 0.9f);
  EXPECT_FLOAT_EQ(helper().GetBossSkillCubeHp(10), 20 * 10 * 1.25f);
  G::gameType = LevelType::Endless;
  G::endlessLevelDynamicRate = 3;
  // In Endless only the endless rate counts: 3 × 10 = 30, with neither the row's boss rate nor the
  // easy grade.
  EXPECT_FLOAT_EQ(helper().GetBossHp(10), 30);
  EXPECT_FLOAT_EQ(helper().GetCubeTotalHp(10, 3), 15);
}

TEST_F(Formulas, BlockHitPointsStayInTheirRange) {
  const CubeStruct& row = G::cubeJson[3];
  for (int i = 0; i < 200; ++i) {
    float hp = helper().GetCubeHp(10, 3);
    // The lower bound is the row's own minimum, raised to 1 where the scaled value would be
    // smaller.
    EXPECT_GE(hp, std::max(1.0, row.RandomHp[0] * 10));
    EXPECT_LE(hp, row.RandomHp[1] * 10);
  }
  EXPECT_EQ(helper().GetCubeHp(0.01f, 3), 1);  // never below one hit point
}

TEST_F(Formulas, GoldAndPriceValues) {
  links.earning = 10;
  G::unlockID = 3;
  // 10 earned per second × 1.44 × 5 = 72.
  EXPECT_NEAR(helper().GetGamingGoldValue(5), 10 * 1.44 * 5, 1e-4);
  EXPECT_EQ(helper().GetGamingDiamondValue(), 1);
  G::sceneBuffBuyCost = 10;
  // The buff is a percentage off the price: 10 turns 200 into 180.
  EXPECT_FLOAT_EQ(helper().GetPlaneCost(200), 180);
  links.earning = 0;  // no board yet
  EXPECT_EQ(helper().GetGamingGoldValue(5), 0);
}

// Drops the links that SetUp installed. A formula that needs them then fails loudly with
// logic_error instead of working with a made-up value.
TEST_F(Formulas, WithoutLinksTheFormulasThatNeedThemThrow) {
  Singletons::ResetAll();
  EXPECT_THROW(Port<GameDataLinks>::Get(), std::logic_error);
  EXPECT_THROW(helper().GetGamingGoldValue(1), std::logic_error);
  EXPECT_THROW(helper().SetSceneBuff(2), std::logic_error);  // an earning scene
  EXPECT_FLOAT_EQ(helper().GetPlaneCost(200), 200) << "the others do not need them";
}

// Four input flags and the two answers expected from them.
struct FlagsCase {
  bool isDie, isGoldLevelWin, isShield, isSuper;
  bool canGetItem, unHurt;
};

class Flags : public Formulas, public testing::WithParamInterface<FlagsCase> {};

TEST_P(Flags, ProtectionAndPickups) {
  const FlagsCase& c = GetParam();
  G::isDie = c.isDie;
  G::isGoldLevelWin = c.isGoldLevelWin;
  G::isShield = c.isShield;
  G::isSuper = c.isSuper;
  EXPECT_EQ(helper().IsCanGetItem(), c.canGetItem);
  EXPECT_EQ(helper().IsUnHurt(), c.unHurt);
}

// Pickups are refused only when the player is dead and the gold level is won at once; either flag
// alone still allows them. Winning, the shield and the super state each protect from harm, but
// being dead does not.
INSTANTIATE_TEST_SUITE_P(Cases, Flags,
                         testing::Values(FlagsCase{false, false, false, false, true, false},
                                         FlagsCase{true, false, false, false, true, false},
                                         FlagsCase{false, true, false, false, true, true},
                                         FlagsCase{true, true, false, false, false, true},
                                         FlagsCase{false, false, true, false, true, true},
                                         FlagsCase{false, false, false, true, true, true}));

TEST_F(Formulas, MirroringMakesANewGrid) {
  // A reference into the shared table, so mirroring in place would change it. The last check reads
  // the same row again to show that it kept its order.
  const LevelModGrid& mod132 = LevelModConfig::configList()[131];
  LevelModGrid mirrored = helper().GetReverseLevelMod(mod132);
  EXPECT_EQ(mirrored, (LevelModGrid{{22, -1, 23, -1, 21}, {-1, -1, 17, -1, -1}}));
  EXPECT_EQ(mod132[0], (LevelModRow{21, -1, 23, -1, 22}));
}

// Level1 to Level3 hold sub-level ids counted from 1. Id 1 brings two modules that add 8 and 11;
// id 2, used twice, has no modules and adds nothing, so the total is 19.
TEST_F(Formulas, LevelLengthSumsModuleRowsLessTheirMarkers) {
  G::subLevelJson[0].Levels = {9, 21};
  G::subLevelJson[1].Levels = {};
  G::levelJson[0].Level1 = 1;
  G::levelJson[0].Level2 = 2;
  G::levelJson[0].Level3 = 2;
  helper().SetTotalLevelProgress(0);
  EXPECT_EQ(G::levelTotalProgress, 8 + 11);
}

// levelID may rise until it equals the number of rows and then stays there. Each further level is
// added to maxLevel instead, and the current row remains the last one.
TEST_F(Formulas, AddLevelPastTheTableCountsMaxLevel) {
  const int rows = static_cast<int>(G::levelJson.size());
  G::levelID = rows - 1;
  helper().AddLevel(1);
  EXPECT_EQ(G::levelID, rows);
  EXPECT_EQ(G::maxLevel, 0);
  engine::LogCapture log;
  helper().AddLevel(1);
  EXPECT_EQ(G::levelID, rows);
  EXPECT_EQ(G::maxLevel, 1);
  EXPECT_TRUE(log.Contains("###1", engine::LogLevel::Message));
  EXPECT_EQ(&helper().GetCurLevelStruct(), &G::levelJson.back());
}

TEST_F(Formulas, BossesCycleOverTheLastHundredRows) {
  const int rows = static_cast<int>(G::levelJson.size());
  G::levelID = rows;
  // 105 leaves 5 after removing the full hundred, and counting 5 from the start of the last
  // hundred rows gives rows − 100 + 5. BossID counts from 1, so 3 is position 2 in the boss table.
  G::maxLevel = 105;  // cycle position 5: row rows - 95
  const LevelStruct& row = G::levelJson[rows - 95];
  G::levelJson[rows - 95].BossID = 3;
  EXPECT_EQ(row.BossID, 3);
  EXPECT_EQ(helper().GetBossConfigStruct().ID, G::BossConfigJson[2].ID);
}

TEST_F(Formulas, CycledRowNeverReachesBeforeTheFirst) {
  G::levelJson.resize(10);  // a table too short for the cycle
  G::levelJson[0].BossID = 2;
  G::levelID = 10;
  // The position works out at −87 and is held at row 0, whose boss 2 was set above.
  G::maxLevel = 3;  // 10 + 3 - 100 is negative
  engine::LogCapture log;
  EXPECT_EQ(helper().GetBossConfigStruct().ID, G::BossConfigJson[1].ID);
  // −7 wraps to 93 within the hundred, and 10 + 93 − 100 = 3. A row without a boss falls back to
  // the first boss and logs a warning.
  G::maxLevel = -7;  // a corrupt count still lands on a row of the table (row 3, no boss)
  EXPECT_EQ(helper().GetBossConfigStruct().ID, G::BossConfigJson[0].ID);
  EXPECT_TRUE(log.Contains("has boss 0", engine::LogLevel::Warning));
}

// In Endless each call moves on to the next boss, so asking is not free of side effects: an extra
// call would skip one. Comparing addresses shows that the rows come from the table itself, in
// order.
TEST_F(Formulas, EndlessBossesWalkTheTableThenRepeatTheLastFour) {
  G::gameType = LevelType::Endless;
  const int count = static_cast<int>(G::BossConfigJson.size());
  for (int i = 0; i < count; ++i) {
    EXPECT_EQ(&helper().GetBossConfigStruct(), &G::BossConfigJson[i]);
  }
  for (int i = 0; i < 50; ++i) {
    const BossConfigStruct* boss = &helper().GetBossConfigStruct();
    // Both ends are included, so the four last rows of the table are the allowed range.
    EXPECT_GE(boss, &G::BossConfigJson[count - 4]);
    EXPECT_LE(boss, &G::BossConfigJson[count - 1]);
  }
}

// An id past the end gives the last row for aircraft, items and levels, while an unknown boss
// skill gives the first. Callers thus get a usable row; for aircraft and items the log also
// carries a warning.
TEST_F(Formulas, RowFallbacks) {
  engine::LogCapture log;
  EXPECT_EQ(&helper().GetPlaneStruct(51), &G::mergeTargetJson.back());
  EXPECT_TRUE(log.Contains("GetCurPlaneStruct plane id is null", engine::LogLevel::Warning));
  EXPECT_EQ(&helper().GetItemStruct(11), &G::itemJson.back());
  EXPECT_TRUE(log.Contains("GetItemStruct Item id is null", engine::LogLevel::Warning));
  EXPECT_EQ(&helper().GetLevelStruct(100000), &G::levelJson.back());
  EXPECT_EQ(helper().GetBossSkillConfigById(999).ID, G::BossSkillConfigJson.front().ID);
  EXPECT_EQ(helper().GetPlaneResID(7), "7");
}

TEST_F(Formulas, BlockSpeedPerMode) {
  G::gameType = LevelType::Level;
  // Each stage of a level adds 1 to the speed, from 3 to 5, and later stages hold 5. Passing 0
  // asks for the plain mode speed, so no timer is returned.
  for (auto [progress, speed] : {std::pair{0, 3.0f}, {1, 4.0f}, {2, 5.0f}, {7, 5.0f}}) {
    G::levelProgress = progress;
    EXPECT_FALSE(helper().SetGamingSpeed(0));
    EXPECT_EQ(G::cubeMoveSpeed, speed) << "levelProgress " << progress;
  }
  G::gameType = LevelType::Gold;
  helper().SetGamingSpeed(0);
  EXPECT_EQ(G::cubeMoveSpeed, 5);
  G::gameType = LevelType::Endless;
  G::endlessSpeedOffset = 1.5f;
  helper().SetGamingSpeed(0);
  // The endless offset is added to a base of 3: 3 + 1.5 = 4.5.
  EXPECT_EQ(G::cubeMoveSpeed, 4.5f);
}

TEST_F(Formulas, SuperRushEndsWithABlastAndTheModeSpeed) {
  const auto& blasts = links.blasts;
  G::gameType = LevelType::Gold;
  G::isSuper = true;
  // The rush moves the blocks at 30, and its timer runs half a second less than the 3 passed in.
  engine::Timer timer = helper().SetGamingSpeed(3);
  EXPECT_EQ(G::cubeMoveSpeed, 30);
  ASSERT_TRUE(timer);
  EXPECT_FLOAT_EQ(timer.DurationSeconds(), 2.5f);
  // The two steps stop just before the end and then reach it, so the blast is shown to come at 2.5
  // s and only once. The same timer puts the Gold speed of 5 back.
  timers.Step(2.4f);
  EXPECT_TRUE(blasts.empty());
  timers.Step(0.1f);
  ASSERT_EQ(blasts.size(), 1u);
  EXPECT_EQ(blasts[0], std::make_tuple(1.07f, 6, 0.01f));
  EXPECT_EQ(G::cubeMoveSpeed, 5);
}

// Calling the set-up twice must not add ids 1 and 4 a second time. Both are absent from the bought
// list given here and appear in it afterwards.
TEST_F(Formulas, BoughtScenesApplyOnce) {
  std::vector<std::string> heard;
  ApplicationFacade::Instance().RegisterMediator(
      std::make_unique<engine::testing::NotificationRecorder>(
          [&heard](const engine::Notification& n) { heard.push_back(n.Name()); },
          std::vector<std::string>{Mediators::MAIN_VIEW_SET_COST, Mediators::BATTLE_VIEW_PROGRESS},
          "CostListener"));
  const auto& buffs = links.buffs;
  G::sceneBoughtIDs = {3, 6};  // cheaper aircraft, longer power-ups
  // Read before the calls, because they change the item table itself.
  const double shieldTime = G::itemJson[6].Time;
  helper().SetSceneBuffs();
  helper().SetSceneBuffs();
  EXPECT_EQ(std::count(G::sceneBoughtIDs.begin(), G::sceneBoughtIDs.end(), 1), 1);
  EXPECT_EQ(std::count(G::sceneBoughtIDs.begin(), G::sceneBoughtIDs.end(), 4), 1);
  EXPECT_EQ(G::sceneBuffBuyCost, G::sceneJson[2].EffectValue);
  EXPECT_EQ(heard, (std::vector<std::string>{"MAIN_VIEW_SET_COST", "MAIN_VIEW_SET_COST"}));
  // Applied on each start, the duration bonus scales twice: once per call, as designed.
  const double f = 1 + G::sceneJson[5].EffectValue / 100;
  EXPECT_NEAR(G::itemJson[6].Time, shieldTime * f * f, 1e-9);
  EXPECT_EQ(G::itemJson[0].Time, 0);
  EXPECT_TRUE(buffs.empty());  // earning scenes are restored by the buff manager instead

  // Scene ids count from 1, so id 2 reads sceneJson[1]. EffectValue is a percentage, divided by
  // 100 before it is handed to the links.
  helper().SetSceneBuff(2);  // bought in the shop: a long-lived earning buff
  ASSERT_EQ(buffs.size(), 1u);
  EXPECT_FLOAT_EQ(buffs[0].first, static_cast<float>(G::sceneJson[1].EffectValue / 100));
  EXPECT_EQ(buffs[0].second, 315360000);
  helper().SetSceneBuff(5);
  EXPECT_DOUBLE_EQ(G::sceneBuffBattleGold, 1 + G::sceneJson[4].EffectValue / 100);

  helper().AddLevelProgress(2);
  EXPECT_EQ(G::curlevelProgress, 2);
  EXPECT_EQ(heard.back(), "BATTLE_VIEW_PROGRESS");
}

// A shorter run leaves the record at 50; a longer one, 75, replaces it.
TEST_F(Formulas, EndlessBestDistanceOnlyRises) {
  G::endlessBestDistance = 50;
  G::curlevelProgress = 40;
  EXPECT_EQ(helper().GetEndlessBestDistance(), 50);
  G::curlevelProgress = 75;
  EXPECT_EQ(helper().GetEndlessBestDistance(), 75);
}

// Level 5 in normal mode never mirrors. Gold mirrors about half the time, so 200 rolls should give
// around 100; the wide limits of 60 and 140 check for a fair roll without depending on an exact
// count.
TEST_F(Formulas, MirrorRollsByMode) {
  int normalEarly = 0, gold = 0;
  G::levelID = 5;
  for (int i = 0; i < 200; ++i) normalEarly += helper().IsReverse();
  G::gameType = LevelType::Gold;
  for (int i = 0; i < 200; ++i) gold += helper().IsReverse();
  EXPECT_EQ(normalEarly, 0);
  EXPECT_GT(gold, 60);
  EXPECT_LT(gold, 140);
}

}  // namespace
