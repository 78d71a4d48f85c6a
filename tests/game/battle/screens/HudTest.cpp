// The three battle HUDs: level numbers, progress, wallet, power-up timers, boss warning,
// the gold level's clock and faces, and the endless introduction.
#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/battle/blocks/CubeManager.h"
#include "game/battle/screens/BattleEndlessViewMediator.h"
#include "game/battle/screens/BattleGoldViewMediator.h"
#include "game/battle/screens/BattleViewMediator.h"
#include "game/battle/screens/PauseView.h"
#include "game/battle/shots/Player.h"
#include "game/battle/shots/PlayerManager.h"
#include "game/core/Commands.h"
#include "game/core/GameUtils.h"
#include "game/core/LanguageConfig.h"
#include "game/core/Mediators.h"
#include "tests/game/battle/screens/BattleScreensFixture.h"

namespace {

using G = GameGlobalData;
using battle_screens_test::BattleScreens;

// 200 level rows: row 5 has a boss, and so has row 100 (the first cycled row past the
// table). Power-ups last 2 s (magnet), 5 s (shield) and 6 s (rush).
class Hud : public BattleScreens {
 protected:
  // The level table has rows 0 to 199, so level 200 is the first without a row of its own and
  // reads row 100. Item rows sit one below the item id: ids 6, 7 and 8 read rows 5, 6 and 7.
  Hud() {
    G::levelJson.assign(200, LevelStruct{});
    G::levelJson[5].BossID = 1;
    G::levelJson[100].BossID = 2;
    G::itemJson.resize(10);
    G::itemJson[5].Time = 2;
    G::itemJson[6].Time = 5;
    G::itemJson[7].Time = 6;
  }
  // Sends the init as it shows the view, so globals that the init reads, such as the level, must
  // be set before this call.
  BattleViewComponent& Normal() {
    return *Shown<BattleView>(Mediators::BATTLE_VIEW_INIT).component;
  }
  float Y(const engine::Ref<BattleViewItem>& item) { return item->tran->AnchoredPosition().y; }
};

// One level position and what the HUD must show for it. The numbers shown come from levelID +
// maxLevel: that sum, then one more, then two more.
struct LevelCase {
  int levelID;
  int maxLevel;
  bool preShown;
  const char* pre;
  const char* cur;
  const char* next;
  bool bossIcon;
};

class LevelNumbers : public Hud, public ::testing::WithParamInterface<LevelCase> {};

// An empty current number goes with the boss icon, which takes its place. The warning stays closed
// in each case, as a boss level alone must not open it.
TEST_P(LevelNumbers, FollowTheLevelAndItsBoss) {
  const LevelCase c = GetParam();
  G::levelID = c.levelID;
  G::maxLevel = c.maxLevel;
  BattleViewComponent& hud = Normal();
  EXPECT_EQ(Active(hud.txtPreLevel.Get()), c.preShown);
  EXPECT_EQ(hud.txtPreLevel->GetText(), c.pre);
  EXPECT_EQ(hud.txtCurLevel->GetText(), c.cur);
  EXPECT_EQ(hud.txtNextLevel->GetText(), c.next);
  EXPECT_EQ(Active(hud.BossProessIcon.Get()), c.bossIcon);
  EXPECT_FALSE(Active(hud.BossTipsObject.Get()));
}

// In the first row the previous number is written as "0" but hidden, as no level comes before the
// first. With levelID 200, maxLevel 1 gives 201, 202 and 203 and moves off row 100, so there is no
// boss; maxLevel 100 gives 300 and comes round to row 100, so the boss is back.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelNumbers,
    ::testing::Values(LevelCase{0, 0, false, "0", "1", "2", false},
                      LevelCase{3, 0, true, "3", "4", "5", false},
                      LevelCase{5, 0, true, "5", "", "7", true},        // the boss stands for it
                      LevelCase{200, 0, true, "200", "", "202", true},  // cycled row 100
                      LevelCase{200, 1, true, "201", "202", "203", false},
                      LevelCase{200, 100, true, "300", "", "302", true}));  // row 100 again

TEST_F(Hud, ProgressShowsWholePercentRoundedUpAndABarOf709) {
  BattleViewComponent& hud = Normal();
  struct Case {
    int cur, total;
    const char* text;
    float width;
  };
  // The text rounds up while the bar does not: 1 of 1000 is 0.1 percent, shown as "1", with a bar
  // of 709 / 1000 = 0.709. An exact 57 percent must stay "57", with 709 * 0.57 = 404.13. A total
  // of 0 must give an empty bar and not the result of 0 / 0.
  for (Case c : {Case{50, 100, "50", 354.5f}, Case{1, 1000, "1", 0.709f},
                 Case{57, 100, "57", 404.13f}, Case{0, 0, "0", 0}}) {
    G::curlevelProgress = static_cast<float>(c.cur);
    G::levelTotalProgress = c.total;
    Send(Mediators::BATTLE_VIEW_PROGRESS);
    EXPECT_EQ(hud.txtProgress->GetText(), c.text) << c.cur << "/" << c.total;
    EXPECT_NEAR(hud.tranProgress->SizeDelta().x, c.width, 0.01f);
    EXPECT_FLOAT_EQ(hud.tranProgress->SizeDelta().y, 25);
  }
}

TEST_F(Hud, WalletTextsFollowTheTemporaryWalletInEveryMode) {
  BattleViewComponent& hud = Normal();
  G::gameType = LevelType::Endless;  // the normal HUD checks no mode
  G::tempGold = 1234.5;
  G::tempDiamond = 3;
  // The gift text is the number of entries, 2, and not their sum, 3.
  G::tempPlaneGift = {1, 2};
  Send(Mediators::SET_TEMP_GOLD);
  Send(Mediators::SET_TEMP_DIAMOND);
  Send(Mediators::SET_TEMP_PLANE_GIFT);
  // The expected texts come from the same helpers, so these lines fix which format each wallet
  // uses, not the digits it produces.
  EXPECT_EQ(hud.txtGold->GetText(), GameUtils::DoubleToUnit3(1234.5));
  EXPECT_EQ(hud.txtDiamond->GetText(), GameUtils::FloatToUnit3(3));
  EXPECT_EQ(hud.txtGift->GetText(), "2");
}

// With three timers up the places are 140 apart, and the newest, the rush, is highest at 640. The
// magnet is the oldest and lowest, so when it runs out the two above it have no gap to close and
// stay where they are.
TEST_F(Hud, TimersStackNewestOnTopAndCloseUpWhenOneRunsOut) {
  BattleViewComponent& hud = Normal();
  for (int id : {6, 7, 8}) Send(Mediators::BATTLE_VIEW_ITEM, id);  // magnet, shield, rush
  Send(Mediators::BATTLE_VIEW_ITEM, 10);                           // no timer: ignored
  app.StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(Y(hud.itemMagnet), 360);
  EXPECT_FLOAT_EQ(Y(hud.itemShield), 500);
  EXPECT_FLOAT_EQ(Y(hud.itemRush), 640);
  EXPECT_FALSE(Active(hud.itemDoubleAtk.Get()));
  // The fill is the share of time left: (2 - 0.6) / 2 = 0.7. The tolerance allows for whole
  // frames.
  EXPECT_NEAR(hud.itemMagnet->imgProgress->FillAmount(), (2 - 0.6) / 2, 0.05);

  // A second shield refills it without moving it.
  Send(Mediators::BATTLE_VIEW_ITEM, 7);
  // The count-down holds the time left, and no frame has run since the refill, so it is exactly
  // the full 5 s.
  EXPECT_DOUBLE_EQ(hud.itemShield->cdComponent->curTime(), 5);
  app.StepSeconds(2.1f);  // the magnet runs out
  EXPECT_FALSE(Active(hud.itemMagnet.Get()));
  // Time for any move in the column to finish before the places are read. By now 3.3 s have
  // passed: the shield, refilled at 0.6 s, has about 2.3 s left and the rush about 2.7 s. The init
  // below therefore removes timers that are still running.
  app.StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(Y(hud.itemShield), 500);
  EXPECT_FLOAT_EQ(Y(hud.itemRush), 640);

  // The next battle starts with an empty column.
  Send(Mediators::BATTLE_VIEW_INIT);
  EXPECT_FALSE(Active(hud.itemShield.Get()));
  EXPECT_FALSE(Active(hud.itemRush.Get()));
  // Hidden items are not enough: the column must also have forgotten their ids, or the next
  // battle's timers would be stacked on top of them.
  auto* mediator = dynamic_cast<BattleViewMediator*>(
      ApplicationFacade::Instance().RetrieveMediator(BattleViewMediator::NAME));
  ASSERT_NE(mediator, nullptr);
  EXPECT_TRUE(mediator->Column().ShowingIds().empty());
}

// Six loops of 0.5 s go down and up in turn, so alpha is near 0 at 0.5 s and near 1 at 1 s. The
// even number ends the blinking opaque; the last reading is at 3.1 s, just past the end. The
// warning itself stays open until it is told to close.
TEST_F(Hud, BossWarningBlinksThreeTimesInThreeSeconds) {
  BattleViewComponent& hud = Normal();
  Send(Mediators::BATTLE_VIEW_SHOWBOSSTIP, true);
  EXPECT_TRUE(Active(hud.BossTipsObject.Get()));
  app.StepSeconds(0.5f);
  EXPECT_LT(hud.BossIconCanvasGroup->Alpha(), 0.1f);
  app.StepSeconds(0.5f);
  EXPECT_GT(hud.BossIconCanvasGroup->Alpha(), 0.9f);
  app.StepSeconds(2.1f);
  EXPECT_FLOAT_EQ(hud.BossIconCanvasGroup->Alpha(), 1) << "opaque after the sixth loop";
  Send(Mediators::BATTLE_VIEW_SHOWBOSSTIP, false);
  EXPECT_FALSE(Active(hud.BossTipsObject.Get()));
}

TEST_F(Hud, PauseButtonsSendGamePause) {
  Record({Commands::GAME_PAUSE});
  BattleView& normal = Shown<BattleView>(Mediators::BATTLE_VIEW_INIT);
  Tap(normal, "btnPause");
  Manager().HideView<PauseView>();  // it covers the screen
  Manager().HideView<BattleView>();
  G::gameType = LevelType::Gold;
  // Body 1 selects the running face, the one with the pause button; body 0 would open the
  // introduction.
  BattleGoldView& gold = Shown<BattleGoldView>(Mediators::BATTLE_VIEW_INIT, 1);
  Tap(gold, "gaming/btnPause");
  Manager().HideView<PauseView>();
  Manager().HideView<BattleGoldView>();
  G::gameType = LevelType::Endless;
  // Otherwise the init would open the first-entry introduction, which holds the battle.
  G::isFirstEndless = false;
  BattleEndlessView& endless = Shown<BattleEndlessView>(Mediators::BATTLE_VIEW_INIT);
  Tap(endless, "gaming/btnPause");
  // The battle flow answers each with the pause screen.
  EXPECT_EQ(Count(Commands::GAME_PAUSE), 3);
  EXPECT_TRUE(Manager().GetView<PauseView>()->IsShow());
}

// The recorder hears GAME_PAUSE itself, so a count of 0 shows that the button sent nothing, rather
// than that the battle flow ignored what it sent.
TEST_F(Hud, NoPauseOnceTheRunIsWonOrLost) {
  Record({Commands::GAME_PAUSE});
  BattleView& normal = Shown<BattleView>(Mediators::BATTLE_VIEW_INIT);
  Send(Commands::GAME_SUCCESS);  // the aircraft flies out; the result follows in 2 s
  Tap(normal, "btnPause");
  EXPECT_EQ(Count(Commands::GAME_PAUSE), 0);
  EXPECT_FALSE(Manager().GetView<PauseView>()->IsShow())
      << "a pause would let the aircraft steer and fire again during its flight out";
}

// The init body chooses the face and is accepted as a plain int or as the view's Type. The
// introduction lies at z -1500 and the running face at 0, so changing face also has to move the
// root.
TEST_F(Hud, GoldFacesIntroThenRunning) {
  BattleGoldView& view = Shown<BattleGoldView>(Mediators::BATTLE_VIEW_INIT, 0);
  BattleGoldViewComponent& c = *view.component;
  EXPECT_TRUE(Active(c.objMain.Get()));
  EXPECT_FALSE(Active(c.objGaming.Get()));
  EXPECT_FLOAT_EQ(view.Root()->GetTransform().LocalPosition().z, -1500);
  EXPECT_EQ(c.txtGameName->GetText(), LanguageConfig::main_goldName);

  Record({Commands::GAME_START});
  Tap(view, "root_main/btnEnter");
  ASSERT_EQ(Count(Commands::GAME_START), 1);
  EXPECT_EQ(Last(Commands::GAME_START)->BodyAs<LevelType>(), LevelType::Gold);

  // What the battle flow sends once the level starts; a body-less init changes nothing.
  Send(Mediators::BATTLE_VIEW_INIT, BattleGoldView::Type::Gaming);
  EXPECT_FALSE(Active(c.objMain.Get()));
  EXPECT_TRUE(Active(c.objGaming.Get()));
  EXPECT_FLOAT_EQ(view.Root()->GetTransform().LocalPosition().z, 0);
  EXPECT_EQ(c.txtTime->GetText(), "01:00");
  Send(Mediators::BATTLE_VIEW_INIT);
  // 7 names no face, so the view must keep the one it has instead of falling back to the
  // introduction.
  Send(Mediators::BATTLE_VIEW_INIT, 7);
  EXPECT_TRUE(Active(c.objGaming.Get()));
}

TEST_F(Hud, GoldClockAndNeedle) {
  BattleGoldViewComponent& c = *Shown<BattleGoldView>(Mediators::BATTLE_VIEW_INIT, 1).component;
  struct Case {
    int seconds;
    const char* text;
    float degrees;
  };
  // The needle turns 6 degrees a second from 90: 5 s gives 90 + 5 * 6 = 120 and 65 s gives 480.
  // The angle is read back without wrapping at 360, and times over a minute are valid.
  for (Case t : {Case{60, "01:00", 450}, Case{65, "01:05", 480}, Case{5, "00:05", 120},
                 Case{0, "00:00", 90}}) {
    Send(Mediators::BATTLE_GOLD_VIEW_TIME, t.seconds);
    EXPECT_EQ(c.txtTime->GetText(), t.text);
    EXPECT_FLOAT_EQ(c.tranNeedle->LocalEulerAngles().z, t.degrees) << t.seconds;
  }
}

TEST_F(Hud, GoldAddedTimeMarkGrowsFadesAndResets) {
  BattleGoldViewComponent& c = *Shown<BattleGoldView>(Mediators::BATTLE_VIEW_INIT, 1).component;
  engine::CanvasGroup& mark = *c.canvasGroupAddTime;
  engine::Transform& tran = mark.GetGameObject().GetTransform();
  EXPECT_FLOAT_EQ(tran.LocalScale().y, 0);
  Send(Mediators::BATTLE_GOLD_VIEW_ADD_TIME);
  app.StepSeconds(0.25f);
  EXPECT_GT(tran.LocalScale().y, 0.2f);
  EXPECT_LT(tran.LocalScale().y, 1);
  EXPECT_FLOAT_EQ(mark.Alpha(), 1) << "grows first";
  app.StepSeconds(0.27f);
  EXPECT_FLOAT_EQ(tran.LocalScale().y, 1);
  EXPECT_GT(mark.Alpha(), 0.7f);
  app.StepSeconds(0.4f);
  EXPECT_LT(mark.Alpha(), 0.3f);
  app.StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(tran.LocalScale().y, 0);
  EXPECT_FLOAT_EQ(mark.Alpha(), 1);
}

TEST_F(Hud, GoldAndEndlessWalletsChangeOnlyInTheirOwnMode) {
  BattleGoldViewComponent& gold = *Shown<BattleGoldView>(Mediators::BATTLE_VIEW_INIT, 1).component;
  G::gameType = LevelType::Endless;
  G::isFirstEndless = false;
  BattleEndlessViewComponent& endless =
      *Shown<BattleEndlessView>(Mediators::BATTLE_VIEW_INIT).component;
  struct Case {
    LevelType mode;
    const char* gold;
    const char* endless;
  };
  // One more box each time; each view counts only in its own mode.
  for (Case c : {Case{LevelType::Level, "0", "0"}, Case{LevelType::Gold, "2", "0"},
                 Case{LevelType::Endless, "2", "3"}}) {
    G::gameType = c.mode;
    G::tempPlaneGift.push_back(1);
    Send(Mediators::SET_TEMP_PLANE_GIFT);
    EXPECT_EQ(gold.imgPlaneGift->txtConten->GetText(), c.gold);
    EXPECT_EQ(endless.imgPlaneGift->txtConten->GetText(), c.endless);
  }
  // The mode is still Endless from the last case of the loop, which the endless view needs to take
  // the diamonds.
  G::tempDiamond = 1234.5f;
  Send(Mediators::SET_TEMP_DIAMOND);
  EXPECT_EQ(endless.imgDiamond->txtConten->GetText(), GameUtils::FloatToUnit(1234.5f));
}

TEST_F(Hud, EndlessDistanceRoundsHalvesToEven) {
  G::gameType = LevelType::Endless;
  G::isFirstEndless = false;
  BattleEndlessViewComponent& c = *Shown<BattleEndlessView>(Mediators::BATTLE_VIEW_INIT).component;
  EXPECT_FALSE(Active(c.objMainFirstEnter.Get()));
  // 12.5 and 13.5 are exact in binary, so they are true halves: each goes to its even neighbour,
  // 12 and 14. Rounding halves away from zero would give 13 for the first.
  for (auto [d, text] : {std::pair{12.5f, "12"}, std::pair{13.5f, "14"}, std::pair{99.2f, "99"}}) {
    G::curlevelProgress = d;
    Send(Mediators::BATTLE_VIEW_PROGRESS);
    EXPECT_EQ(c.txtDistance->GetText(), text);
  }
  G::gameType = LevelType::Level;  // other modes' progress leaves it alone
  G::curlevelProgress = 500;
  Send(Mediators::BATTLE_VIEW_PROGRESS);
  EXPECT_EQ(c.txtDistance->GetText(), "99");
}

TEST_F(Hud, EndlessFirstEntryHoldsTheBattleUntilEnter) {
  G::gameType = LevelType::Endless;
  // Relies on the fixture's reset, which leaves the flag set; without it no introduction would
  // open.
  ASSERT_TRUE(G::isFirstEndless);
  BattleEndlessView& view = Shown<BattleEndlessView>(Mediators::BATTLE_VIEW_INIT);
  EXPECT_TRUE(Active(view.component->objMainFirstEnter.Get()));
  // Showing the introduction clears the flag, before enter is pressed, so leaving without pressing
  // it still uses up the first entry.
  EXPECT_FALSE(G::isFirstEndless);
  EXPECT_DOUBLE_EQ(G::endlessLevelRefreshTime, GameUtils::GetNextDayTime(0));
  // The blocks are set moving first, so that the pause found after 0.15 s can only come from the
  // introduction's delayed hold.
  BattleManagers::cubeMgr()->OnResume();  // the run has started
  app.StepSeconds(0.15f);
  EXPECT_TRUE(BattleManagers::cubeMgr()->IsPause()) << "held 0.1 s after the start";
  Tap(view, "root_main/btnFirstEnter");
  EXPECT_FALSE(BattleManagers::cubeMgr()->IsPause());
  EXPECT_FALSE(Active(view.component->objMainFirstEnter.Get()));

  // The next run has no introduction.
  Send(Mediators::BATTLE_VIEW_INIT);
  EXPECT_FALSE(Active(view.component->objMainFirstEnter.Get()));
}

// Enter is tapped before a frame has run, while the hold is still due at 0.1 s. Stepping 0.3 s
// goes well past that moment: a hold that still took effect would stop the battle with no panel
// left to release it.
TEST_F(Hud, EndlessEnterWithinTheFirstTenthLeavesTheBattleRunning) {
  G::gameType = LevelType::Endless;
  BattleEndlessView& view = Shown<BattleEndlessView>(Mediators::BATTLE_VIEW_INIT);
  Tap(view, "root_main/btnFirstEnter");
  app.StepSeconds(0.3f);
  EXPECT_FALSE(BattleManagers::cubeMgr()->IsPause()) << "no hold without the panel";
}

}  // namespace

namespace {

using G = GameGlobalData;

// Built on the plain fixture and not on Hud, so a test here fills in the item rows it needs.
class HudRemoved : public battle_screens_test::BattleScreens {};

TEST_F(HudRemoved, ARemovedHudNoLongerAnswersItsLayout) {
  G::itemJson.resize(10);
  G::itemJson[5].Time = 1;
  Record({Commands::GAME_PAUSE});
  BattleView& view = Shown<BattleView>(Mediators::BATTLE_VIEW_INIT);
  // Taken before the view is removed, because the reference to the view must not be used
  // afterwards. For the same reason the tap below is worked out from the node and not through Tap,
  // which needs a view.
  engine::GameObject* root = view.Root();
  Send(Mediators::BATTLE_VIEW_ITEM, 6);
  // The layout stays in the scene while the view and its mediator go.
  Manager().RemoveView("BattleView");
  EXPECT_FALSE(ApplicationFacade::Instance().HasMediator(BattleViewMediator::NAME));
  // The magnet's time was set to 1 s, so its end falls within this wait.
  app.StepSeconds(1.5f);  // the magnet's count-down runs out with nobody listening
  engine::GameObject* pause = engine::FindChild(*root, "btnPause");
  ASSERT_NE(pause, nullptr);
  engine::Rect r = dynamic_cast<engine::RectTransform&>(pause->GetTransform()).ScreenRect();
  app.Tap({r.x + r.width / 2, r.y + r.height / 2});
  EXPECT_EQ(Count(Commands::GAME_PAUSE), 0);
}

TEST_F(HudRemoved, EndlessInitClosesAWarningLeftOpen) {
  G::gameType = LevelType::Endless;
  G::isFirstEndless = false;
  BattleEndlessViewComponent& c = *Shown<BattleEndlessView>(Mediators::BATTLE_VIEW_INIT).component;
  Send(Mediators::BATTLE_VIEW_SHOWBOSSTIP, true);
  EXPECT_TRUE(Active(c.bossTipsObject.Get()));
  // Nothing has sent the closing false, so the init alone must close the warning, or the next run
  // would open with it showing.
  Send(Mediators::BATTLE_VIEW_INIT);  // the next run
  EXPECT_FALSE(Active(c.bossTipsObject.Get()));
}

}  // namespace

namespace {

using G = GameGlobalData;

class EndlessIntro : public battle_screens_test::BattleScreens {};

// The game went to the background during the introduction (the return pauses the
// battle); the pause screen's continue keeps the introduction holding it until enter.
TEST_F(EndlessIntro, HoldsTheBattleUntilEnterWhateverThePauseDoes) {
  G::gameType = LevelType::Endless;
  BattleEndlessView& view = Shown<BattleEndlessView>(Mediators::BATTLE_VIEW_INIT);
  // Past the 0.1 s delay, so the introduction's hold is already in place before the pause is added
  // to it.
  app.StepSeconds(0.15f);
  ASSERT_TRUE(BattleManagers::cubeMgr()->IsPause());
  Send(Commands::GAME_PAUSE);
  PauseView* pause = Manager().GetView<PauseView>();
  ASSERT_TRUE(pause && pause->IsShow());
  Tap(*pause, "panel/btnContinue");
  EXPECT_FALSE(pause->IsShow());
  EXPECT_TRUE(BattleManagers::cubeMgr()->IsPause()) << "the introduction is still up";
  // A missing leader passes too: what matters is that nothing is shooting while the introduction
  // is up.
  EXPECT_FALSE(PlayerManager::Instance().GetLeaderObj() &&
               PlayerManager::Instance().GetLeaderObj()->IsShooting());
  // The fixture set Running, so Intro was set by the introduction, and continuing from the pause
  // must not overwrite it. Only enter brings Running back.
  EXPECT_EQ(BattlePhases::Current(), BattlePhase::Intro);
  Tap(view, "root_main/btnFirstEnter");
  EXPECT_FALSE(BattleManagers::cubeMgr()->IsPause());
  EXPECT_EQ(BattlePhases::Current(), BattlePhase::Running);
}

}  // namespace
