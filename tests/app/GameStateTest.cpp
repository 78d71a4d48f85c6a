// The daily features' section of the state snapshot, on the whole game.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/GameWiring.h"
#include "engine/app/StateSnapshot.h"
#include "engine/base/Clock.h"
#include "engine/testing/TestApp.h"
#include "game/core/GameGlobalData.h"
#include "game/rewards/AirdropManager.h"
#include "game/rewards/DailyFeatures.h"
#include "game/rewards/GoldLevelProxy.h"
#include "game/rewards/LuckDrawProxy.h"
#include "game/rewards/SignInManager.h"
#include "tests/app/WholeGame.h"

namespace {

using nlohmann::json;
using G = GameGlobalData;

TEST(GameStateSnapshot, DailyFeaturesShowClaimsRefillsAndCrates) {
  // 2026-01-01 00:00 UTC is 2025-12-31 14:00 at UTC-10.
  WholeGame game({.utcOffsetSeconds = -10 * 3600});
  engine::testing::TestApp& app = game.app;
  game.Build();
  app.Step(2);
  auto daily = [] { return engine::StateSnapshot::Build()["daily"]; };
  const int64_t now = static_cast<int64_t>(engine::Clock::UnixSeconds());

  json state = daily();
  EXPECT_EQ(state["signIn"], (json{{"dayIndex", 0},
                                   {"lastClaim", nullptr},
                                   {"lastClaimDate", nullptr},
                                   {"claimOpen", true}}));
  EXPECT_EQ(state["wheelSpins"]["count"], 3);
  EXPECT_EQ(state["wheelSpins"]["nextRefill"], nullptr);
  EXPECT_EQ(state["airdrop"]["unlocked"], false);
  EXPECT_EQ(state["airdrop"]["nextCrateIn"], nullptr);
  EXPECT_EQ(state["rating"]["rated"], false);

  // Today's claim, on the local calendar.
  ASSERT_EQ(SignInManager::Instance().Signin(1), 1);
  state = daily();
  EXPECT_EQ(state["signIn"]["dayIndex"], 1);
  EXPECT_EQ(state["signIn"]["lastClaim"], now);
  EXPECT_EQ(state["signIn"]["lastClaimDate"], "2025-12-31");
  EXPECT_EQ(state["signIn"]["claimOpen"], false);

  // A spin spent: the next one a period after the countdown starts. Gold tickets refill
  // only from level 20 on.
  G::luckDrawFreeCount = 2;
  DailyFeatures::LuckDraw()->TimerPlay();
  G::goldLevelFreeCount = 1;
  DailyFeatures::GoldLevel()->TimerPlay();
  state = daily();
  EXPECT_EQ(state["wheelSpins"],
            (json{{"count", 2}, {"cap", 3}, {"nextRefill", now + 21600}, {"refillIn", 21600}}));
  EXPECT_EQ(state["goldTickets"]["nextRefill"], nullptr);
  G::levelID = 19;
  DailyFeatures::GoldLevel()->TimerPlay();
  app.StepSeconds(10);
  state = daily();
  EXPECT_EQ(state["goldTickets"]["nextRefill"], now + 28800);
  EXPECT_NEAR(state["goldTickets"]["refillIn"].get<double>(), 28800 - 10, 1);

  // Airdrops from aircraft level 6: the first crate 15 s after the schedule starts.
  G::unlockID = 6;
  AirdropManager::Instance().InitAirdrop();
  app.StepSeconds(5);
  state = daily();
  EXPECT_EQ(state["airdrop"]["unlocked"], true);
  EXPECT_NEAR(state["airdrop"]["nextCrateIn"].get<double>(), 10, 0.1);
  EXPECT_EQ(state["airdrop"]["crateFlying"], false);
}

}  // namespace
