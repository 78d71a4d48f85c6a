// The seven-day sign-in: the cycle, one claim per local day whatever the zone, the server
// time or the device clock, the saved keys and the wallet saved with a claim.
#include <chrono>

#include "engine/android/AndroidPlatform.h"
#include "game/rewards/SignInManager.h"
#include "game/services/AnalyzeSdk.h"
#include "tests/game/rewards/RewardsFixture.h"

namespace {

using G = GameGlobalData;

class SignIn : public RewardsTest {
 protected:
  SignInManager& sign() { return SignInManager::Instance(); }

  /// A new run of the game: the manager reads its keys again; the server time arrives
  /// (the true time) when known.
  void StartRun(bool serverKnown, double trueNow) {
    SignInManager::ResetForTests();
    sign().Init();
    G::serverTime = serverKnown ? std::floor(trueNow) : 0;
  }
};

}  // namespace

TEST_F(SignIn, CyclePaysItsSevenStepsThenStartsOver) {
  StartRun(false, Now());
  const int expected[] = {4, 6, 10, 12, 14, 16, 20, 4};
  for (int i = 0; i < 8; ++i) {
    MarkFlights();
    EXPECT_EQ(sign().Signin(1), i == 7 ? 1 : i + 1) << "claim " << i + 1;
    EXPECT_FLOAT_EQ(Flying(), static_cast<float>(expected[i])) << "claim " << i + 1;
    Away(kDay);
  }
}

TEST_F(SignIn, SkippedDaysDoNotBreakTheCycle) {
  StartRun(false, Now());
  EXPECT_EQ(sign().Signin(1), 1);
  Away(7 * kDay);
  MarkFlights();
  EXPECT_EQ(sign().Signin(1), 2);
  EXPECT_FLOAT_EQ(Flying(), 6);
}

TEST_F(SignIn, DoubledClaimPaysTwiceAndSecondClaimOfTheDayPaysNothing) {
  StartRun(false, Now());
  EXPECT_FALSE(sign().IsSignIn());
  EXPECT_EQ(sign().Signin(2), 1);
  EXPECT_FLOAT_EQ(Flying(), 8);
  EXPECT_TRUE(sign().IsSignIn());
  EXPECT_EQ(sign().Signin(1), -1);
  EXPECT_FLOAT_EQ(Flying(), 8);
  EXPECT_FLOAT_EQ(G::diamond, 8) << "credited once, at the claim";
}

TEST_F(SignIn, ClaimIsSavedWithItsDiamondsBeforeTheyLand) {
  G::diamond = 50;
  StartRun(false, Now());
  ASSERT_EQ(sign().Signin(1), 1);
  // A crash now, before the flights land, must keep both the claim and its reward.
  EXPECT_EQ(Store().GetInt("signinDays", 0), 1);
  EXPECT_EQ(Store().GetString("signinTime", "0"), std::to_string(static_cast<int64_t>(Now())));
  EXPECT_FLOAT_EQ(Store().GetFloat("GameDiamond", 0), 54);
  LandFlights();
  EXPECT_FLOAT_EQ(G::diamond, 54);
}

TEST_F(SignIn, ExistingKeysKeepWorking) {
  // A claim stored by an earlier version: stamp text of a double, an hour ago.
  Store().SetInt("signinDays", 3);
  Store().SetString("signinTime", GameUtils::RoundTripText(Now() - kHour));
  StartRun(false, Now());
  EXPECT_TRUE(sign().IsSignIn());
  Away(kDay);
  MarkFlights();
  EXPECT_EQ(sign().Signin(1), 4);
  EXPECT_FLOAT_EQ(Flying(), 12);
}

TEST_F(SignIn, CorruptKeysReadAsNoClaimWithALoggedError) {
  Store().SetInt("signinDays", 42);
  Store().SetString("signinTime", "yesterday");
  StartRun(false, Now());
  EXPECT_TRUE(log.Contains("signinTime", engine::LogLevel::Error));
  EXPECT_TRUE(log.Contains("signinDays", engine::LogLevel::Error));
  EXPECT_EQ(sign().Signin(1), 1);
}

TEST_F(SignIn, WithoutServerTimeTheLocalDayCountsNotTheUtcDay) {
  // UTC+8: 07:00 local is 23:00 UTC of the day before.
  const double morning = kMarch10Utc - 8 * kHour + 7 * kHour;
  engine::Clock::UseFake(morning, 8 * 3600);
  StartRun(false, morning);
  ASSERT_EQ(sign().Signin(1), 1);
  Away(2 * kHour);  // 09:00 local, the same local day
  EXPECT_TRUE(sign().IsSignIn());
  EXPECT_EQ(sign().Signin(1), -1);
}

TEST_F(SignIn, ClockSetBackADayDoesNotReopenTheClaimWhenServerTimeIsKnown) {
  StartRun(true, Now());
  ASSERT_EQ(sign().Signin(1), 1);
  const double trueNow = Now();
  engine::Clock::SetUnixSeconds(trueNow - kDay);  // the wall clock only
  StartRun(true, trueNow);
  EXPECT_TRUE(sign().IsSignIn());
  EXPECT_EQ(sign().Signin(1), -1);
}

TEST_F(SignIn, ServerTimeAdvancesWithTheRunPastMidnight) {
  engine::Clock::UseFake(kMarch10Utc + 23 * kHour, 0);
  StartRun(true, Now());
  ASSERT_EQ(sign().Signin(1), 1);
  Away(2 * kHour);  // the same run, past midnight
  EXPECT_FALSE(sign().IsSignIn());
  EXPECT_EQ(sign().Signin(1), 2);
}

TEST_F(SignIn, StampAheadOfTheServerTimeCountsAsTodaysClaim) {
  // Claimed while the clock was a day ahead, no server time then; now the server answers:
  // today is taken, the next true day is open.
  Store().SetInt("signinDays", 1);
  Store().SetString("signinTime", std::to_string(static_cast<int64_t>(Now() + kDay)));
  StartRun(true, Now());
  EXPECT_TRUE(sign().IsSignIn());
  EXPECT_EQ(sign().Signin(1), -1);
  EXPECT_TRUE(log.Contains("ahead of the server time", engine::LogLevel::Warning));
  Away(kDay);
  StartRun(true, Now());
  EXPECT_EQ(sign().Signin(1), 2);
}

TEST_F(SignIn, StampFarAheadIsPutRightAndSavedAtStartUp) {
  // Stamped ten days ahead; the correction must outlive a kill before the next save, or
  // each following day would again count as the claim's.
  Store().SetInt("signinDays", 1);
  Store().SetString("signinTime", std::to_string(static_cast<int64_t>(Now() + 10 * kDay)));
  const int saves = Store().SaveCount();
  StartRun(false, Now());
  EXPECT_EQ(Store().GetString("signinTime", ""),
            std::to_string(static_cast<int64_t>(std::floor(Now()))));
  EXPECT_GT(Store().SaveCount(), saves);
  EXPECT_EQ(sign().Signin(1), -1);
  Away(kDay);
  StartRun(false, Now());
  EXPECT_EQ(sign().Signin(1), 2);
}

TEST_F(SignIn, WithoutServerTimeAClockSetBackNeverReopensTheClaim) {
  StartRun(false, Now());
  ASSERT_EQ(sign().Signin(1), 1);
  const double trueNow = Now();
  for (int i = 0; i < 3; ++i) {
    engine::Clock::SetUnixSeconds(trueNow - kDay);
    StartRun(false, trueNow);
    EXPECT_EQ(sign().Signin(1), -1) << "back, start " << i;
    engine::Clock::SetUnixSeconds(trueNow);
    StartRun(false, trueNow);
    EXPECT_EQ(sign().Signin(1), -1) << "forward again, start " << i;
  }
  EXPECT_FLOAT_EQ(Flying(), 4);
  Away(kDay);
  EXPECT_EQ(sign().Signin(1), 2);
}

// Zones x server time x claim hour x device clock: one claim per true day, never more,
// and never blocked on the next true day.
struct SignInCase {
  int zoneHours;
  bool serverKnown;
  double claimHour;
  double clockSkewDays;
};
void PrintTo(const SignInCase& c, std::ostream* os) {
  *os << "UTC" << (c.zoneHours < 0 ? "" : "+") << c.zoneHours
      << (c.serverKnown ? ", server time" : ", no server time") << ", claim at " << c.claimHour
      << " h, clock " << c.clockSkewDays << " d";
}

class SignInAcross : public SignIn, public testing::WithParamInterface<SignInCase> {};

TEST_P(SignInAcross, OneClaimPerTrueDay) {
  const auto [zoneHours, serverKnown, claimHour, skewDays] = GetParam();
  const int offset = zoneHours * 3600;
  const double skew = skewDays * kDay;
  // claimHour on the local day 2026-03-10, true time.
  const double localMidnight = kMarch10Utc - offset;
  double trueNow = localMidnight + claimHour * kHour;
  engine::Clock::UseFake(trueNow + skew, offset);

  StartRun(serverKnown, trueNow);
  ASSERT_FALSE(sign().IsSignIn());
  ASSERT_EQ(sign().Signin(1), 1);
  EXPECT_EQ(sign().Signin(1), -1);

  // The rest of the true day, in this run and in a later one: no second claim.
  const double beforeMidnight = localMidnight + kDay - 60;
  Away(beforeMidnight - trueNow);
  trueNow = beforeMidnight;
  EXPECT_EQ(sign().Signin(1), -1) << "same run, 23:59";
  StartRun(serverKnown, trueNow);
  EXPECT_EQ(sign().Signin(1), -1) << "new run, 23:59";

  // The next true day, just after midnight: open, in a run that spans midnight and in a
  // fresh one.
  Away(120);
  trueNow += 120;
  EXPECT_FALSE(sign().IsSignIn()) << "run across midnight";
  StartRun(serverKnown, trueNow);
  EXPECT_FALSE(sign().IsSignIn()) << "next day";
  EXPECT_EQ(sign().Signin(1), 2);
  EXPECT_EQ(sign().Signin(1), -1);
}

std::vector<SignInCase> AllSignInCases() {
  std::vector<SignInCase> cases;
  for (int zone : {8, 0, -5}) {
    for (bool server : {true, false}) {
      for (double hour : {7.0, 9.0, 23.5}) {
        for (double skew : {0.0, -1.0, 1.0}) cases.push_back({zone, server, hour, skew});
      }
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(ZonesServerHoursClocks, SignInAcross, testing::ValuesIn(AllSignInCases()),
                         [](const testing::TestParamInfo<SignInCase>& info) {
                           const SignInCase& c = info.param;
                           std::string name = "utc" + std::string(c.zoneHours < 0 ? "m" : "p") +
                                              std::to_string(std::abs(c.zoneHours));
                           name += c.serverKnown ? "_server" : "_noserver";
                           name += "_at" + std::to_string(static_cast<int>(c.claimHour * 60));
                           name += c.clockSkewDays == 0
                                       ? "_true"
                                       : (c.clockSkewDays < 0 ? "_back" : "_ahead");
                           return name;
                         });

namespace {

// Analytics of a claim, through the recording Android platform.
class SignInAnalytics : public SignIn {
 protected:
  SignInAnalytics() {
    engine::android::AndroidPlatform::SetCurrent(&platform);
    Tarnwick::AnalyzeSdk::ResetForTests();
    Tarnwick::AnalyzeSdk::Instance().Init();
  }
  ~SignInAnalytics() override {
    EXPECT_TRUE(platform.WaitIdle(std::chrono::seconds(5)));
    Tarnwick::AnalyzeSdk::ResetForTests();
    engine::android::AndroidPlatform::SetCurrent(nullptr);
  }
  std::vector<std::pair<std::string, std::string>> Events() {
    std::vector<std::pair<std::string, std::string>> events;
    for (const auto& record : platform.Analytics().Records()) {
      std::string day;
      for (const auto& [key, value] : record.attributes) {
        if (key == "day") day = value;
      }
      events.emplace_back(record.id, day);
    }
    return events;
  }
  engine::android::AndroidPlatform platform;
};

TEST_F(SignInAnalytics, PlainAndVideoClaimsReportTheirDay) {
  StartRun(false, Now());
  sign().Signin(1);
  Away(kDay);
  sign().Signin(2);
  sign().Signin(2);  // already claimed: nothing reported
  EXPECT_EQ(Events(), (std::vector<std::pair<std::string, std::string>>{{"SignIn", "1"},
                                                                        {"SignInVedio", "2"}}));
}

}  // namespace
