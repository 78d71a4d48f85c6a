// The daily refresh of the endless video count, and the endless mode's gate.
#include "game/rewards/EndlessManager.h"
#include "game/rewards/TimeRefreshTask.h"
#include "tests/game/rewards/RewardsFixture.h"

namespace {

using G = GameGlobalData;

// The clock is fixed at 10:00 in a UTC+8 zone, and each simulated start goes through the same
// steps: new task, anchor read from the store, refresh. The anchor is the local midnight from
// which the next 24 hours are counted.
class DailyRefresh : public RewardsTest {
 protected:
  DailyRefresh() {
    // 10:00 local is 02:00 UTC, hence the 8 hours taken off. Local midnight is 16:00 UTC of the
    // day before, which tells a local day from a UTC one.
    engine::Clock::UseFake(kMarch10Utc + 10 * kHour - 8 * kHour, 8 * 3600);  // 10:00 local
  }
  /// A game start: the anchor is read again and the login command runs the refresh.
  bool Start() {
    // Without the reset, Init would run on the instance of an earlier start, and the test would
    // not show that the anchor survives in the store.
    TimeRefreshTask::ResetForTests();
    TimeRefreshTask::Instance().Init();
    return TimeRefreshTask::Instance().DoRefresh();
  }
  static double LocalMidnight() { return kMarch10Utc - 8 * kHour; }
};

// With no saved anchor there is no day to compare with, so the first start reports no refresh and
// leaves the video count at 2.
TEST_F(DailyRefresh, FirstStartRecordsLocalMidnightOnly) {
  G::endlessLevelVideoCount = 2;
  EXPECT_FALSE(Start());
  EXPECT_EQ(TimeRefreshTask::refreshTime, LocalMidnight());
  EXPECT_EQ(Store().GetString("DayRefreshTime", ""),
            std::to_string(static_cast<int64_t>(LocalMidnight())));
  EXPECT_EQ(G::endlessLevelVideoCount, 2);
}

struct RefreshCase {
  const char* name;
  double hoursAfterMidnight;
  bool refreshed;
  double anchorDays;  // anchor afterwards, in days after the recorded midnight
};

class RefreshAfter : public DailyRefresh, public testing::WithParamInterface<RefreshCase> {};

// The anchor moves by exactly 24 hours, not to the present time: at 30 hours it lands on 24.
// Exactly 24 hours already counts as a day passed, and a clock set back before the anchor changes
// nothing.
TEST_P(RefreshAfter, MovesTheAnchorOneDayWhenADayHasPassed) {
  const RefreshCase& c = GetParam();
  Store().SetString("DayRefreshTime", std::to_string(static_cast<int64_t>(LocalMidnight())));
  engine::Clock::SetUnixSeconds(LocalMidnight() + c.hoursAfterMidnight * kHour);
  G::endlessLevelVideoCount = 2;
  // Memory and store both start at 2, so a reset that reached only one of them would show.
  Store().SetInt("EndlessVideoCount", 2);
  const int saves = Store().SaveCount();
  EXPECT_EQ(Start(), c.refreshed);
  EXPECT_EQ(TimeRefreshTask::refreshTime, LocalMidnight() + c.anchorDays * kDay);
  EXPECT_EQ(G::endlessLevelVideoCount, c.refreshed ? 0 : 2);
  // A new day's anchor is saved with the count it resets, never alone.
  EXPECT_EQ(Store().GetInt("EndlessVideoCount", -1), c.refreshed ? 0 : 2);
  if (c.refreshed) {
    EXPECT_EQ(Store().SaveCount(), saves + 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Hours, RefreshAfter,
    testing::Values(RefreshCase{"h23", 23, false, 0}, RefreshCase{"h24", 24, true, 1},
                    RefreshCase{"h30", 30, true, 1}, RefreshCase{"clockBack", -5, false, 0}),
    [](const testing::TestParamInfo<RefreshCase>& info) { return std::string(info.param.name); });

// 3 days and 10 hours after the anchor, three starts each move it one day and report a refresh.
// The fourth finds only 10 hours gone and does nothing.
TEST_F(DailyRefresh, ThreeDaysAwayCatchUpOneDayPerStart) {
  Store().SetString("DayRefreshTime", std::to_string(static_cast<int64_t>(LocalMidnight())));
  engine::Clock::SetUnixSeconds(LocalMidnight() + 3 * kDay + 10 * kHour);
  std::vector<bool> results;
  for (int i = 0; i < 4; ++i) results.push_back(Start());
  EXPECT_EQ(results, (std::vector<bool>{true, true, true, false}));
  EXPECT_EQ(TimeRefreshTask::refreshTime, LocalMidnight() + 3 * kDay);
}

// Text that is no number is treated like a missing anchor after the error is logged: today's
// midnight is recorded and no refresh is reported.
TEST_F(DailyRefresh, UnreadableAnchorLogsAndStartsANewRecord) {
  Store().SetString("DayRefreshTime", "soon");
  EXPECT_FALSE(Start());
  EXPECT_TRUE(log.Contains("DayRefreshTime", engine::LogLevel::Error));
  EXPECT_EQ(TimeRefreshTask::refreshTime, LocalMidnight());
}

TEST_F(DailyRefresh, LoginCommandRunsTheRefresh) {
  Store().SetString("DayRefreshTime", std::to_string(static_cast<int64_t>(LocalMidnight() - kDay)));
  // Loads the anchor before the command runs. It lies 34 hours back, so the login finds a day
  // passed.
  TimeRefreshTask::Instance().Init();
  G::endlessLevelVideoCount = 3;
  ApplicationFacade::Instance().SendNotification(Commands::MAIN_LOGIN);
  EXPECT_EQ(G::endlessLevelVideoCount, 0);
}

// `levelNumber` counts from 1, while the global levelID counts from 0.
struct GateCase {
  bool firstEndless;
  int levelNumber;
  bool open;
};
void PrintTo(const GateCase& c, std::ostream* os) {
  *os << (c.firstEndless ? "before the first run" : "after the first run") << ", level "
      << c.levelNumber;
}

class EndlessGate : public testing::TestWithParam<GateCase> {};

// Before the first endless run the level must be above 40, afterwards above 30. So level 31 opens
// the mode only for a player who has already been in it.
TEST_P(EndlessGate, OpensAboveItsLevel) {
  const GateCase& c = GetParam();
  G::isFirstEndless = c.firstEndless;
  G::levelID = c.levelNumber - 1;
  EXPECT_EQ(EndlessManager::Instance().CanOpen(), c.open);
}

INSTANTIATE_TEST_SUITE_P(Levels, EndlessGate,
                         testing::Values(GateCase{true, 30, false}, GateCase{true, 31, false},
                                         GateCase{true, 40, false}, GateCase{true, 41, true},
                                         GateCase{false, 30, false}, GateCase{false, 31, true},
                                         GateCase{false, 40, true}, GateCase{false, 41, true}));

}  // namespace

namespace {

// The order is the point here: the hub exists before Install, so Install has to add its proxies
// and commands to a live hub instead of relying on the hub's creation to pick them up.
TEST(DailyFeaturesInstall, ReplacesThePlainProxiesOfAHubCreatedEarlier) {
  DailyFeatures::ResetForTests();
  ApplicationFacade::Instance();  // created before the daily features were installed
  EXPECT_EQ(DailyFeatures::GoldLevel(), nullptr);
  DailyFeatures::Install();
  EXPECT_NE(DailyFeatures::GoldLevel(), nullptr);
  EXPECT_NE(DailyFeatures::LuckDraw(), nullptr);
  EXPECT_TRUE(ApplicationFacade::Instance().HasCommand(Commands::Video_Close));
  // Takes the features out again so that later tests do not inherit them.
  DailyFeatures::ResetForTests();
}

}  // namespace
