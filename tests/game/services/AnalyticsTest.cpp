/*
 * Sends events through AnalyzeManager and AnalyzeSdk and reads back what arrived on two channels:
 * the analytics package's records and the host's Firebase events. The fixture fixes gold, diamond
 * and level, so the values put in front of an event's own are known strings. Sends count only
 * after StartAnalytics has run Init outside test mode. The last tests cover the play-time uploads,
 * which add a stored total to the time since a start stamp, send whole seconds and then clear both
 * fields.
 */
#include <gtest/gtest.h>

#include "game/core/MergeUtils.h"
#include "tests/game/services/ServicesFixture.h"

using engine::android::AnalyticsAttributes;
using engine::android::AnalyticsRecord;
using Tarnwick::AnalyzeSdk;

namespace {

// The base constructor resets the shared fields before this one sets them, so the balances hold
// for the whole test. They are picked to show the formatting: gold 1234.5 is sent as 1.234K,
// diamond 1234.5 as 1.2K, and levelID 4 as level 5, one higher than stored.
class AnalyticsTest : public ServicesTest {
 protected:
  AnalyticsTest() {
    GameGlobalData::gold = 1234.5;
    GameGlobalData::diamond = 1234.5f;
    GameGlobalData::levelID = 4;
  }
  // Both switches are set before Init, so the package starts with them already in place.
  void StartAnalytics(bool test = false, bool debug = false) {
    AnalyzeSdk& sdk = AnalyzeSdk::Instance();
    sdk.IsTestUm = test;
    sdk.SetUmDebug(debug);
    sdk.Init();
  }
  std::vector<AnalyticsRecord> Um() { return platform.Analytics().Records(); }
  std::vector<engine::android::FirebaseEvent> Firebase() {
    return platform.Host().FirebaseEvents();
  }
  // Gives the attribute list an event should have: the three common values first, then its own.
  // The comparison is by position, so a changed order fails as well as a changed value.
  AnalyticsAttributes Common(std::initializer_list<std::pair<std::string, std::string>> more) {
    AnalyticsAttributes a{{"gold", "1.234K"}, {"diamond", "1.2K"}, {"level", "5"}};
    a.insert(a.end(), more.begin(), more.end());
    return a;
  }
};

}  // namespace

// The package gets key and value pairs, while Firebase gets the same data as two parallel lists
// whose positions must match.
TEST_F(AnalyticsTest, EventCarriesCommonValuesThenItsOwnInOrderOnBothChannels) {
  StartAnalytics();
  AnalyzeManager::Instance().ShopBuyByGold(7);
  auto um = Um();
  ASSERT_EQ(um.size(), 1u);
  EXPECT_EQ(um[0].kind, AnalyticsRecord::Kind::AttributeEvent);
  EXPECT_EQ(um[0].id, "ShopBuyByGold");
  EXPECT_EQ(um[0].attributes, Common({{"shopId", "7"}}));
  auto fb = Firebase();
  ASSERT_EQ(fb.size(), 1u);
  EXPECT_EQ(fb[0].name, "ShopBuyByGold");
  EXPECT_EQ(fb[0].keys, (std::vector<std::string>{"gold", "diamond", "level", "shopId"}));
  EXPECT_EQ(fb[0].values, (std::vector<std::string>{"1.234K", "1.2K", "5", "7"}));
}

TEST_F(AnalyticsTest, RepresentativeEventsHaveTheirNamesAndKeys) {
  StartAnalytics();
  // The own field lists just what the event adds after the common values. Booleans are expected as
  // "1" and "0", and an event with no arguments adds nothing.
  struct Case {
    std::function<void(AnalyzeManager&)> send;
    const char* name;
    AnalyticsAttributes own;
  };
  std::vector<Case> cases = {
      {[](AnalyzeManager& m) { m.ShowVedio("offline"); }, "ShowVedio", {{"path", "offline"}}},
      {[](AnalyzeManager& m) { m.ResultReward(3, true, 20, 1); },
       "ResultReward",
       {{"lv", "3"}, {"isWin", "1"}, {"diamondNum", "20"}, {"planeGiftNum", "1"}}},
      {[](AnalyzeManager& m) { m.ResultRewardFor6(3, false, 0, 2); },
       "ResultRewardFor6",
       {{"lv", "3"}, {"isWin", "0"}, {"diamondNum", "0"}, {"planeGiftNum", "2"}}},
      {[](AnalyzeManager& m) { m.NormalBattleWin(9, 120, 3, 2, 1); },
       "NormalBattleWin",
       {{"lvid", "9"},
        {"cubeNum", "120"},
        {"goldTimes", "3"},
        {"diamondTimes", "2"},
        {"planeGiftTimes", "1"}}},
      {[](AnalyzeManager& m) { m.SpaceResultGrade(12); }, "SpaceResultGrade", {{"planelv", "12"}}},
      {[](AnalyzeManager& m) { m.FirstMergePlane(); }, "MergePlaneNewGuide", {}},
      {[](AnalyzeManager& m) { m.ShowVedioByNewGuide("x"); }, "ShowVedioNewGuide", {{"path", "x"}}},
      {[](AnalyzeManager& m) { m.SpaceResultFor3(); }, "SpaceResultFor3", {}},
  };
  // Both channels are emptied before each case, so a count of one proves that this call sent
  // exactly one event on each.
  for (const Case& c : cases) {
    platform.Analytics().Clear();
    platform.Host().ClearCalls();
    c.send(AnalyzeManager::Instance());
    auto um = Um();
    ASSERT_EQ(um.size(), 1u) << c.name;
    EXPECT_EQ(um[0].id, c.name);
    AnalyticsAttributes expected = Common({});
    expected.insert(expected.end(), c.own.begin(), c.own.end());
    EXPECT_EQ(um[0].attributes, expected) << c.name;
    ASSERT_EQ(Firebase().size(), 1u) << c.name;
    EXPECT_EQ(Firebase()[0].name, c.name);
  }
}

TEST_F(AnalyticsTest, NormalBattleFailSendsThePerLevelEventOnlyForLevelsOneToHundred) {
  StartAnalytics();
  struct Case {
    int id;
    bool perLevel;
  };
  // The ids sit on both sides of each limit: 0 and 101 give just the general event, 1 and 100 also
  // give the per-level one. For id 7 the second record is named level7 and carries the progress
  // without the lv key, since the name already holds the level.
  for (Case c : {Case{0, false}, Case{1, true}, Case{7, true}, Case{100, true}, Case{101, false}}) {
    platform.Analytics().Clear();
    platform.Host().ClearCalls();
    AnalyzeManager::Instance().NormalBattleFail(c.id, 40);
    auto um = Um();
    ASSERT_EQ(um.size(), c.perLevel ? 2u : 1u) << c.id;
    EXPECT_EQ(um[0].id, "NormalBattleFail");
    EXPECT_EQ(um[0].attributes, Common({{"lv", std::to_string(c.id)}, {"progress", "40"}}));
    if (c.perLevel) {
      EXPECT_EQ(um[1].id, "level" + std::to_string(c.id));
      EXPECT_EQ(um[1].attributes, Common({{"progress", "40"}}));
    }
    auto fb = Firebase();
    ASSERT_EQ(fb.size(), 1u) << "the per-level event has no Firebase form";
    EXPECT_EQ(fb[0].name, "NormalBattleFail");
  }
}

// An entry counts when it splits at "@" into exactly two parts, so "b" and "c@2@3" are dropped.
// The first value of a repeated key stays, which is why a keeps 1 and not 9. An empty key is still
// a key, so "@x" is sent.
TEST_F(AnalyticsTest, AttributeSplitSkipsMalformedAndRepeatedKeys) {
  StartAnalytics();
  AnalyzeSdk::Instance().OnEventByArgs("e", {"a@1", "b", "c@2@3", "d@4", "a@9", "@x"});
  auto um = Um();
  ASSERT_EQ(um.size(), 1u);
  EXPECT_EQ(um[0].attributes, (AnalyticsAttributes{{"a", "1"}, {"d", "4"}, {"", "x"}}));
}

TEST_F(AnalyticsTest, TestModeDropsEverySend) {
  StartAnalytics(/*test=*/true);
  AnalyzeManager& m = AnalyzeManager::Instance();
  m.ShowVedio("offline");
  m.StartLevel();
  m.NormalBattleFail(7, 40);
  EXPECT_TRUE(Um().empty());
  EXPECT_TRUE(Firebase().empty());
  EXPECT_FALSE(platform.Analytics().IsStarted());
  // In test mode an A/B lookup gives "1" whatever the key.
  EXPECT_EQ(AnalyzeSdk::Instance().GetABTestKey("anything"), "1");
}

TEST_F(AnalyticsTest, LevelEventsGoToThePackageAndFirebase) {
  StartAnalytics();
  AnalyzeManager& m = AnalyzeManager::Instance();
  m.StartLevel();
  m.EndLevel(true);
  m.FailLevel();
  auto um = Um();
  ASSERT_EQ(um.size(), 3u);
  EXPECT_EQ(um[0].kind, AnalyticsRecord::Kind::LevelStart);
  EXPECT_EQ(um[1].kind, AnalyticsRecord::Kind::LevelFinish);
  EXPECT_EQ(um[2].kind, AnalyticsRecord::Kind::LevelFail);
  // All three level calls use the stored levelID of 4 shown as 5, the same shift as in the common
  // values.
  for (const auto& r : um) EXPECT_EQ(r.id, "5");
  auto fb = Firebase();
  ASSERT_EQ(fb.size(), 3u);
  EXPECT_EQ(fb[0].name, "StartLv");
  EXPECT_EQ(fb[1].name, "EndLv");
  EXPECT_EQ(fb[2].name, "FailLv");
  EXPECT_EQ(fb[0].keys, (std::vector<std::string>{"gold", "diamond", "level"}));
}

TEST_F(AnalyticsTest, DebugSwitchSetBeforeInitReachesThePackage) {
  StartAnalytics(false, /*debug=*/true);
  EXPECT_TRUE(platform.Analytics().IsLogEnabled());
  EXPECT_TRUE(AnalyzeSdk::Instance().Um()->IsDebug);
  EXPECT_TRUE(AnalyzeSdk::Instance().FireBase()->IsDebug);
}

// StartAnalytics is left out on purpose, so Init has not run when the event is sent.
TEST_F(AnalyticsTest, SendsBeforeInitAreDropped) {
  AnalyzeManager::Instance().ShowVedio("offline");
  EXPECT_TRUE(Um().empty());
  EXPECT_TRUE(Firebase().empty());
}

TEST_F(AnalyticsTest, PlayTimeUploadsWholeSecondsFromTheMonotonicClock) {
  StartAnalytics();
  AnalyzeManager& m = AnalyzeManager::Instance();

  // 0.9 s makes no whole second, so nothing is sent, yet the stored time is cleared and does not
  // carry over to the next upload.
  GameGlobalData::tempTimeMain_ = 0.9;
  m.UploadMainTime();
  EXPECT_TRUE(Um().empty());
  EXPECT_EQ(GameGlobalData::tempTimeMain_, 0);

  // The stored 3.0 s plus 12.5 s since the start stamp is 15.5 s, sent as 15. The stamp comes from
  // PlayClockNow, so setting the wall clock back to 1000 leaves the difference at 12.5.
  GameGlobalData::tempTimeMain_ = 3.0;
  GameGlobalData::tempTimeMainStart_ = AnalyzeManager::PlayClockNow();
  engine::Clock::Advance(12.5);
  // The device clock jumping back must not matter.
  engine::Clock::SetUnixSeconds(1000);
  m.UploadMainTime();
  EXPECT_EQ(GameGlobalData::tempTimeMainStart_, 0);
  EXPECT_EQ(GameGlobalData::tempTimeMain_, 0);
  auto um = Um();
  ASSERT_EQ(um.size(), 1u);
  EXPECT_EQ(um[0].kind, AnalyticsRecord::Kind::ValueEvent);
  EXPECT_EQ(um[0].id, "UploadMainTime");
  EXPECT_EQ(um[0].value, 15);
  // This value event goes to the package without the common values. On Firebase the seconds
  // themselves are the value under the last key, time.
  EXPECT_EQ(um[0].attributes, (AnalyticsAttributes{{"time", "使用时长"}}));
  auto fb = Firebase();
  ASSERT_EQ(fb.size(), 1u);
  EXPECT_EQ(fb[0].keys.back(), "time");
  EXPECT_EQ(fb[0].values.back(), "15");
}

TEST_F(AnalyticsTest, WallClockStampsAreMeasuredOnTheWallClockAndNeverNegative) {
  StartAnalytics();
  struct Case {
    double advance;
    double setBack;
    int expected;
    bool warned;
  };
  // In the first case 4.2 s stored plus 5 s elapsed is 9.2, sent as 9. In the second the clock
  // ends 3595 s before the stamp, so the elapsed part counts as zero, a warning is logged and just
  // the stored 4.2 s is sent, as 4.
  for (Case c : {Case{5, 0, 9, false}, Case{5, 3600, 4, true}}) {
    platform.Analytics().Clear();
    log.Clear();
    GameGlobalData::tempTimeGame_ = 4.2;
    // The stamp must come from the same wall clock that the battle upload reads, unlike the
    // main-time stamp above.
    GameGlobalData::tempTimeGameStart_ = MergeUtils::GetCurrentTime();
    engine::Clock::Advance(c.advance);
    if (c.setBack > 0) engine::Clock::SetUnixSeconds(engine::Clock::UnixSeconds() - c.setBack);
    AnalyzeManager::Instance().UploadBattleTime();
    EXPECT_EQ(log.Contains("play clock went backwards", engine::LogLevel::Warning), c.warned);
    auto um = Um();
    ASSERT_EQ(um.size(), 1u);
    EXPECT_EQ(um[0].id, "UploadBattleTime");
    EXPECT_EQ(um[0].value, c.expected);
    EXPECT_EQ(GameGlobalData::tempTimeGameStart_, 0);
    EXPECT_EQ(GameGlobalData::tempTimeGame_, 0);
  }
}
