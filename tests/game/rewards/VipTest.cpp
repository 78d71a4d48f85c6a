// VIP levels: counting rewarded closes, level-ups and what they pay, the level lookups
// whichever way the table is built, and the popup held back during a battle.
#include "game/core/LanguageConfig.h"
#include "game/economy/earning/EarningBuffManager.h"
#include "game/rewards/VipManager.h"
#include "tests/game/rewards/RewardsFixture.h"

namespace {

using G = GameGlobalData;

// The level fills the first two fields alike, so a row's place in a table and its level can differ
// only through the order of the rows. `video` is the number of rewarded closes needed to reach the
// level from the one below.
VipStruct Row(int level, int video, int earing, int offline, int diamond) {
  return VipStruct{level, level, video, earing, offline, diamond, 12};
}

class Vip : public RewardsTest {
 protected:
  Vip() {
    // Level 1 takes one close, levels 2 and 3 two more each. The bonus of level 3 falls to 0 from
    // the 10 of level 2, which gives the tests a level-up with nothing to add.
    G::VipJson = {Row(1, 1, 5, 240, 10), Row(2, 2, 10, 300, 20), Row(3, 2, 0, 360, 30)};
    // Needed for the popup to really open, since the tests look for RewardTipView among the shown
    // views.
    RegisterScreens();
  }
  VipManager& vip() { return VipManager::Instance(); }
  // The flag is a std::any so that a test can send a bool or its text form in the second place of
  // the body.
  void RewardedClose(std::any rewarded = true) {
    ApplicationFacade::Instance().SendNotification(
        Commands::Video_Close, std::vector<std::any>{std::string("video-1"), rewarded});
  }
  /// The long-lived earning buffs the buff manager holds: (value, seconds left).
  static std::vector<std::pair<double, double>> LongBuffs() {
    std::vector<std::pair<double, double>> held;
    for (const EarningBuff& b : EarningBuffManager::Instance().buffs()) {
      if (b.GetType() == EarningBuffManager::AddType_ChangeBuff)
        held.emplace_back(b.GetBuff(), b.GetOverTime() - EarningBuffManager::Now());
    }
    return held;
  }
  // 3650 days of 86400 seconds.
  static constexpr double kTenYears = 315360000.0;
};

TEST_F(Vip, RewardedClosesRaiseTheLevelAndPayIt) {
  vip().Init();
  G::diamond = 5;
  RewardedClose();
  EXPECT_EQ(vip().GetLv(), 1);
  EXPECT_EQ(vip().GetProgress(), 0);
  EXPECT_FLOAT_EQ(G::diamond, 15);
  ASSERT_EQ(LongBuffs().size(), 1u);
  // The table holds percent and the buff a fraction: 5 becomes 0.05.
  EXPECT_FLOAT_EQ(static_cast<float>(LongBuffs()[0].first), 0.05f);
  EXPECT_NEAR(LongBuffs()[0].second, kTenYears, 1);
  ASSERT_EQ(Count(Mediators::REWARD_TIP_VIEW_INIT), 1);
  EXPECT_TRUE(Showing("RewardTipView"));

  // Level 2 needs two closes, so this one is only stored as progress and pays nothing.
  RewardedClose();
  EXPECT_EQ(vip().GetLv(), 1);
  EXPECT_EQ(vip().GetProgress(), 1);
  EXPECT_EQ(Store().GetInt("VipProgress", -1), 1);
  RewardedClose();
  EXPECT_EQ(vip().GetLv(), 2);
  EXPECT_FLOAT_EQ(G::diamond, 35);
  // Still one buff, not two: 0.05 grows by (10 - 5) / 100 to 0.10.
  ASSERT_EQ(LongBuffs().size(), 1u);
  EXPECT_FLOAT_EQ(static_cast<float>(LongBuffs()[0].first), 0.10f)
      << "raised by the bonus gained over the level below";
}

TEST_F(Vip, LevelUpSavesTheLevelWithItsDiamonds) {
  vip().Init();
  G::diamond = 5;
  RewardedClose();
  // Read right after the close, with no frame run and no call to Save(), so the level-up itself
  // must have written all three keys.
  EXPECT_EQ(Store().GetInt("Viplv", 0), 1);
  EXPECT_EQ(Store().GetInt("VipProgress", -1), 0);
  EXPECT_FLOAT_EQ(Store().GetFloat("GameDiamond", 0), 15);
}

TEST_F(Vip, NotRewardedOrMalformedClosesCountNothing) {
  vip().Init();
  RewardedClose(false);
  RewardedClose(std::string("False"));
  // No body at all, so the handler has neither an id nor a flag to read.
  ApplicationFacade::Instance().SendNotification(Commands::Video_Close);
  EXPECT_EQ(vip().GetProgress(), 0);
  EXPECT_EQ(vip().GetLv(), 0);
  EXPECT_TRUE(log.Contains("Video_Close", engine::LogLevel::Warning));
  // The text form counts like the bool true, and one close is enough for level 1.
  RewardedClose(std::string("True"));
  EXPECT_EQ(vip().GetLv(), 1);
}

TEST_F(Vip, LevelUpToARowWithoutBonusAddsNoBuff) {
  // One close short of level 3. The bonus would change by 0 - 10, and a negative difference must
  // not become a buff.
  vip().lv = 2;
  vip().progress = 1;
  RewardedClose();
  EXPECT_EQ(vip().GetLv(), 3);
  EXPECT_TRUE(LongBuffs().empty());
}

TEST_F(Vip, TopLevelCountsNothingAndWritesNothing) {
  vip().lv = 3;
  RewardedClose();
  EXPECT_EQ(vip().GetLv(), 3);
  EXPECT_EQ(vip().GetProgress(), 0);
  EXPECT_FALSE(Store().HasKey("VipProgress"));
  EXPECT_TRUE(notes.empty());
}

TEST_F(Vip, TwoLevelUpsInOneBattleBothPayAndOnePopupFollowsTheBattle) {
  // One close a level here, so two closes in the battle give two level-ups, paying 10 + 20
  // diamonds.
  G::VipJson = {Row(1, 1, 5, 240, 10), Row(2, 1, 10, 300, 20)};
  G::inGame = true;
  RewardedClose();
  RewardedClose();
  EXPECT_EQ(vip().GetLv(), 2);
  EXPECT_FLOAT_EQ(G::diamond, 30);
  ASSERT_EQ(LongBuffs().size(), 1u);
  EXPECT_FLOAT_EQ(static_cast<float>(LongBuffs()[0].first), 0.10f) << "both levels' bonuses";
  EXPECT_EQ(Count(Mediators::REWARD_TIP_VIEW_INIT), 0);
  EXPECT_FALSE(Showing("RewardTipView"));
  ASSERT_TRUE(G::rewardTips.has_value());

  // The main screen refreshes during the battle (a ticket countdown): still held back.
  VipManager::ShowPendingRewardTips();
  EXPECT_EQ(Count(Mediators::REWARD_TIP_VIEW_INIT), 0);

  G::inGame = false;
  VipManager::ShowPendingRewardTips();
  // The first call shows the popup and empties G::rewardTips; the repeat finds nothing, so the
  // count stays at 1.
  VipManager::ShowPendingRewardTips();
  ASSERT_EQ(Count(Mediators::REWARD_TIP_VIEW_INIT), 1);
  EXPECT_TRUE(Showing("RewardTipView"));
  EXPECT_FALSE(G::rewardTips.has_value());
  // any_cast throws unless the held type matches exactly, so the casts also pin the types of the
  // popup's arguments: kind, amount as text, message.
  const auto& tips = std::any_cast<const std::vector<std::any>&>(notes.back().body);
  ASSERT_EQ(tips.size(), 3u);
  EXPECT_EQ(std::any_cast<int>(tips[0]), static_cast<int>(RewardTipType::diamond));
  // The later level's 20, not the sum of 30: the second level-up replaced the tips held from the
  // first.
  EXPECT_EQ(std::any_cast<std::string>(tips[1]), "20");
  EXPECT_EQ(std::any_cast<std::string>(tips[2]),
            GameUtils::Format(LanguageConfig::vip_upgrade, {"2"}));
}

// Level 0 has no row of its own, and the top level is the highest `level`, whether or not
// the table lists a level 0 and in whatever order.
struct TableCase {
  const char* name;
  std::vector<VipStruct> rows;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TableCase.
void PrintTo(const TableCase& c, std::ostream* os) {
  *os << c.name;
}

class VipTables : public Vip, public testing::WithParamInterface<TableCase> {};

TEST_P(VipTables, LevelsReadTheirOwnRows) {
  G::VipJson = GetParam().rows;
  // Neither the row count nor the last row would do: "with0" has four rows and "shuffled" ends
  // with level 2.
  EXPECT_EQ(vip().GetMaxLv(), 3);
  // In "with0" the level 0 row carries 100 and 3, which must be ignored.
  EXPECT_EQ(vip().GetOfflineBuff(), 0) << "level 0";
  EXPECT_EQ(vip().GetEarningBuff(), 0) << "level 0";

  RewardedClose();
  EXPECT_EQ(vip().GetLv(), 1);
  EXPECT_FLOAT_EQ(G::diamond, 10);
  // The table's minutes are returned as seconds: 240 gives 14400.
  EXPECT_EQ(vip().GetOfflineBuff(), 240 * 60);
  EXPECT_FLOAT_EQ(vip().GetEarningBuff(), 5);
  ASSERT_EQ(LongBuffs().size(), 1u);
  // Counting the 3 of a listed level 0 would give (5 - 3) / 100 = 0.02 instead.
  EXPECT_FLOAT_EQ(static_cast<float>(LongBuffs()[0].first), 0.05f) << "from no bonus at level 0";

  vip().lv = 3;
  EXPECT_TRUE(vip().IsMaxLv());
  EXPECT_EQ(vip().GetOfflineBuff(), 360 * 60);
}

// The names end up in the test names, where GoogleTest takes only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Shapes, VipTables,
    testing::Values(
        TableCase{"from1", {Row(1, 1, 5, 240, 10), Row(2, 2, 10, 300, 20), Row(3, 2, 0, 360, 30)}},
        TableCase{"with0",
                  {Row(0, 0, 3, 100, 0), Row(1, 1, 5, 240, 10), Row(2, 2, 10, 300, 20),
                   Row(3, 2, 0, 360, 30)}},
        TableCase{"shuffled",
                  {Row(3, 2, 0, 360, 30), Row(1, 1, 5, 240, 10), Row(2, 2, 10, 300, 20)}}),
    [](const testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

TEST_F(Vip, AGapInTheTableIsLoggedAndNotCounted) {
  // The highest level is 3, so level 1 is not the top, yet the next level has no row to tell how
  // many closes it needs.
  G::VipJson = {Row(1, 1, 5, 240, 10), Row(3, 1, 10, 300, 20)};
  vip().lv = 1;
  RewardedClose();
  EXPECT_EQ(vip().GetLv(), 1);
  EXPECT_TRUE(log.Contains("VIP level 2", engine::LogLevel::Error));
}

// No rule of the game reaches a level past the table: such a save is damage and pays
// no bonus.
TEST_F(Vip, SavedLevelAboveTheTableReadsNoLevelWithALoggedError) {
  Store().SetInt("Viplv", 7);
  vip().Init();
  EXPECT_EQ(vip().lv, 0);
  // Level 7 must not be cut down to the top level either, which would keep that level's bonus.
  EXPECT_FALSE(vip().IsMaxLv());
  EXPECT_TRUE(log.Contains("\"Viplv\" is 7", engine::LogLevel::Error));
}

TEST_F(Vip, SaveAndInitRoundTrip) {
  vip().lv = 2;
  vip().progress = 1;
  vip().Save();
  // Drops the manager's state in memory, so the values checked below can come only from the store.
  VipManager::ResetForTests();
  vip().Init();
  EXPECT_EQ(vip().GetLv(), 2);
  EXPECT_EQ(vip().GetProgress(), 1);
}

}  // namespace
