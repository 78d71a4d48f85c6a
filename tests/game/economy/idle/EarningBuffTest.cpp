// Earning buffs: the multiplier, how buffs of each kind stack, expiry on the wall clock,
// the gold effect's timer on game time, and the saved form across a restart.
#include "engine/base/Clock.h"
#include "game/core/ConfigStructs.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameUtils.h"
#include "game/core/MergeUtils.h"
#include "tests/game/economy/idle/IdleFixture.h"

namespace idle_test {
namespace {

// Puts the buff manager through adding, asking, saving and restoring. Running buffs add to a
// multiplier that starts at 1, and an ended one is dropped when GetBuff is asked or when the
// effect timer runs out. Ends are moments on the wall clock, while the gold effect is switched off
// by a timer on game time, so tests use Clock::Advance to reach an end without the timer and
// StepSeconds to let the timer run. Restart chains save, reset and recovery, in that order, to
// stand for closing the game.
class EarningBuffs : public IdleFixture {
 protected:
  EarningBuffManager& Buffs() { return EarningBuffManager::Instance(); }
  // Keeps the bodies in the order sent, so a repeated "on" shows up as a second true.
  std::vector<bool> GoldFx() const {
    std::vector<bool> fx;
    for (const Heard& h : idle) {
      if (h.name == "MAIN_VIEW_SET_GOLD_FX") fx.push_back(std::any_cast<bool>(h.body));
    }
    return fx;
  }
  /// The run ends and a new one restores the buffs from the store.
  void Restart(double secondsClosed) {
    // The save has to come before the reset, which discards the list. The clock moves while no
    // buffs are loaded, so Recovery judges the saved ends against the later time.
    Buffs().Save();
    EarningBuffManager::ResetForTests();
    engine::Clock::Advance(secondsClosed);
    Buffs().Recovery();
  }
};

TEST_F(EarningBuffs, MultiplierIsOnePlusTheRunningBuffs) {
  EXPECT_DOUBLE_EQ(Buffs().GetBuff(), 1);
  Buffs().AddListAndStart(5, 150);
  // 315360000 s is ten years of 365 days, so this buff outlasts every span used here.
  Buffs().AddListAndStartBuff(0.2, 315360000);
  // 1 + 5 + 0.2 = 6.2.
  EXPECT_NEAR(Buffs().GetBuff(), 6.2, 1e-9);
  EXPECT_NEAR(Buffs().GetNormalBuffTime(), 150, 1e-6);

  engine::Clock::Advance(150.5);
  // Counted before GetBuff, because that call itself drops the ended buff and sends the redraw.
  const int before = CountIdle("MAIN_VIEW_SET_EARNING_UP");
  EXPECT_NEAR(Buffs().GetBuff(), 1.2, 1e-9);
  EXPECT_EQ(CountIdle("MAIN_VIEW_SET_EARNING_UP"), before + 1) << "a dropped buff redraws";
  // The second call finds nothing left to drop, so the count must not rise again.
  EXPECT_NEAR(Buffs().GetBuff(), 1.2, 1e-9);
  EXPECT_EQ(CountIdle("MAIN_VIEW_SET_EARNING_UP"), before + 1);
  EXPECT_EQ(Buffs().GetNormalBuffTime(), 0);
}

TEST_F(EarningBuffs, TimedBuffsExtendAndLongLivedBuffsAdd) {
  Buffs().AddListAndStart(5, 150);
  engine::Clock::Advance(50);
  Buffs().AddListAndStart(3, 150);  // the first prize's value stays
  ASSERT_EQ(Buffs().buffs().size(), 1u);
  // A second timed prize adds time and no value: 150 - 50 + 150 = 250 s, and the multiplier stays
  // 1 + 5 = 6.
  EXPECT_NEAR(Buffs().GetNormalBuffTime(), 250, 1e-6);
  EXPECT_NEAR(Buffs().GetBuff(), 6, 1e-9);

  Buffs().AddListAndStartBuff(0.2, 315360000);
  Buffs().AddListAndStartBuff(0.1, 315360000);
  ASSERT_EQ(Buffs().buffs().size(), 2u);
  // Long-lived buffs merge the other way round: the values add up, 0.2 + 0.1, in a single entry.
  EXPECT_NEAR(Buffs().buffs()[1].GetBuff(), 0.3, 1e-9);
  EXPECT_NEAR(Buffs().GetBuff(), 6.3, 1e-9);
}

TEST_F(EarningBuffs, PrizeOnAnEndedBuffNotYetDroppedGetsItsWholeTime) {
  Buffs().AddListAndStart(5, 150);
  engine::Clock::Advance(250);  // ended 100 s ago; no payout has dropped it
  Buffs().AddListAndStart(5, 150);
  // Adding to the old end would leave just 150 - 250 + 150 = 50 s, so the new time has to count
  // from now.
  EXPECT_NEAR(Buffs().GetNormalBuffTime(), 150, 1e-6);
  EXPECT_NEAR(Buffs().GetBuff(), 6, 1e-9);
}

TEST_F(EarningBuffs, GoldEffectFollowsTheTimedBuffOnGameTime) {
  Buffs().AddListAndStart(5, 2);
  EXPECT_EQ(GoldFx(), std::vector<bool>{true});
  Buffs().RestartTimer();  // a timer is held: nothing more
  EXPECT_EQ(GoldFx(), std::vector<bool>{true});

  app.StepSeconds(1);
  Buffs().AddListAndStart(5, 2);  // extended while the timer runs
  // 2.2 s have passed, beyond the first timer's 2 s, but the extended buff ends at 4 s. The timer
  // therefore has to look at the time left when it fires and run again instead of switching the
  // effect off.
  app.StepSeconds(1.2f);
  EXPECT_EQ(GoldFx(), std::vector<bool>{true}) << "still on, re-armed for the time left";
  EXPECT_TRUE(Buffs().HasTimer());
  // Now at 4.2 s, past the extended end.
  app.StepSeconds(2);
  EXPECT_EQ(GoldFx(), (std::vector<bool>{true, false}));
  EXPECT_FALSE(Buffs().HasTimer());

  Buffs().AddListAndStartBuff(0.5, 315360000);  // long-lived only: no effect
  EXPECT_EQ(GoldFx().size(), 2u);
}

TEST_F(EarningBuffs, SaveKeepsBothKindsAndRestoreDropsWhatEndedWhileClosed) {
  // The long-lived +50 % of an owned scene: a restore gives it again from the scene.
  SceneStruct scene;
  scene.ID = 90;
  scene.EffectType = 1;
  scene.EffectValue = 50;
  GameGlobalData::sceneJson.push_back(scene);
  GameGlobalData::sceneBoughtIDs.push_back(90);
  Buffs().AddListAndStart(5, 150);
  Buffs().AddListAndStartBuff(0.5, 315360000);
  Buffs().Save();
  EXPECT_EQ(Store().GetInt("EarningBuffCountNew", 0), 2);
  const std::string longLived = Store().GetString("EarningBuffCountNew1", "");
  // An entry is value, end time and kind joined by underscores. The value and kind are compared as
  // text, and the end is left out because it depends on the clock.
  EXPECT_EQ(longLived.substr(0, 4), "0.5_");
  EXPECT_EQ(longLived.substr(longLived.size() - 2), "_1");

  Restart(100);
  EXPECT_NEAR(Buffs().GetNormalBuffTime(), 50, 0.01) << "end time restored, not the duration";
  // 1 + 5 + 0.5: the long-lived half is both saved and given again by the scene, and counting it
  // twice would make 7.
  EXPECT_NEAR(Buffs().GetBuff(), 6.5, 1e-9);
  EXPECT_FALSE(Buffs().HasTimer()) << "login arms the timer, not the restore";

  Restart(3600);
  ASSERT_EQ(Buffs().buffs().size(), 1u);
  EXPECT_EQ(Buffs().buffs()[0].GetType(), EarningBuffManager::AddType_ChangeBuff);
  EXPECT_NEAR(Buffs().GetBuff(), 1.5, 1e-9);
}

TEST_F(EarningBuffs, NothingRunningWritesNothingAndOldEntriesStayEnded) {
  Buffs().AddListAndStart(2, 60);
  Buffs().Save();
  const std::string saved = Store().GetString("EarningBuffCountNew0", "");
  // The buff is over before Restart saves, so that save finds nothing running and leaves the old
  // entry as it was. Recovery then has to reject the entry by its end time.
  engine::Clock::Advance(120);
  Restart(0);
  EXPECT_EQ(Store().GetString("EarningBuffCountNew0", ""), saved);
  EXPECT_TRUE(Buffs().buffs().empty());
  EXPECT_DOUBLE_EQ(Buffs().GetBuff(), 1);
}

TEST_F(EarningBuffs, TheBannersGoldPerSecondIsRedoneWhenABuffStartsAndEnds) {
  Buffs().AddListAndStart(5, 2);
  EXPECT_EQ(CountIdle("TOP_BANNER_UPDATE_SECOND_GOLD"), 1) << "at the start";
  Buffs().AddListAndStartBuff(0.5, 315360000);
  EXPECT_EQ(CountIdle("TOP_BANNER_UPDATE_SECOND_GOLD"), 2);
  // The timer fires at 2 s and drops the timed buff by itself, without the test asking for the
  // multiplier.
  app.StepSeconds(2.5f);
  EXPECT_EQ(CountIdle("TOP_BANNER_UPDATE_SECOND_GOLD"), 3) << "at the end, without a payout";
  EXPECT_EQ(Buffs().buffs().size(), 1u);
}

TEST_F(EarningBuffs, AChangeOfTimeZoneMovesNoBuffsEnd) {
  engine::Clock::SetUtcOffsetSeconds(0);
  Buffs().AddListAndStart(5, 150);
  // An end kept in local time would shift by the whole offset, 28800 s for the first one, far more
  // than the 150 s the buff lasts.
  for (int offset : {8 * 3600, -5 * 3600, 14 * 3600}) {
    engine::Clock::SetUtcOffsetSeconds(offset);
    EXPECT_NEAR(Buffs().GetNormalBuffTime(), 150, 0.01) << offset;
    EXPECT_NEAR(Buffs().GetBuff(), 6, 1e-9) << offset;
  }
  Restart(10);
  engine::Clock::SetUtcOffsetSeconds(-3 * 3600);
  // 150 - 10 = 140: the saved end has to be free of the zone too, since the offset changes again
  // after the restore.
  EXPECT_NEAR(Buffs().GetNormalBuffTime(), 140, 0.01);
}

TEST_F(EarningBuffs, EndsSavedOnTheLocalClockStillReadRight) {
  engine::Clock::SetUtcOffsetSeconds(8 * 3600);
  // How saves before the zone-free clock kept an end 500 s ahead.
  const double localEnd = engine::Clock::UnixSeconds() + 8 * 3600 + 500;
  Store().SetInt("EarningBuffCountNew", 1);
  Store().SetString("EarningBuffCountNew0", "2_" + GameUtils::GeneralText(localEnd, 15) + "_0");
  // The store has no EarningBuffClock mark yet, so the end is read as local time and the 8 hours
  // come off, leaving 500 s.
  Buffs().Recovery();
  EXPECT_NEAR(Buffs().GetNormalBuffTime(), 500, 0.01);
  Restart(100);  // saved again, now zone-free
  // The mark tells the next restore that ends are already zone-free. Without it the 8 hours would
  // be taken off a second time and the buff would be lost.
  EXPECT_EQ(Store().GetInt("EarningBuffClock", 0), 1);
  EXPECT_NEAR(Buffs().GetNormalBuffTime(), 400, 0.01);
}

TEST_F(EarningBuffs, UnreadableEntryIsSkippedWithAnError) {
  const double end = MergeUtils::GetCurrentTime() + 500;
  Store().SetInt("EarningBuffCountNew", 4);
  Store().SetString("EarningBuffCountNew0", "garbage");
  Store().SetString("EarningBuffCountNew1", "");
  Store().SetString("EarningBuffCountNew2", "2_" + GameUtils::GeneralText(end, 15) + "_0");
  Store().SetString("EarningBuffCountNew3", "1_2_3_4");
  Buffs().Recovery();
  ASSERT_EQ(Buffs().buffs().size(), 1u);
  EXPECT_NEAR(Buffs().GetNormalBuffTime(), 500, 0.01);
  // Three of the four entries are unusable but two errors are logged, so one of them is passed
  // over silently.
  EXPECT_EQ(app.Log().Count(engine::LogLevel::Error), 2u);
}

}  // namespace
}  // namespace idle_test
