// The continue and pause screens, driven through the battle flow's notifications.
#include "game/battle/blocks/CubeManager.h"
#include "game/battle/pickups/GameItemMgr.h"
#include "game/battle/pickups/Pickups.h"
#include "game/battle/screens/ContinueViewMediator.h"
#include "game/battle/screens/PauseViewMediator.h"
#include "game/battle/shots/PlayerManager.h"
#include "game/core/Commands.h"
#include "game/core/GameUtils.h"
#include "game/core/LanguageConfig.h"
#include "game/core/Mediators.h"
#include "game/core/widgets/SliderButton.h"
#include "tests/game/battle/screens/BattleScreensFixture.h"

namespace {

using G = GameGlobalData;
using battle_screens_test::BattleScreens;

// Both answers the offer can give are recorded from construction, so a test can check that one was
// sent and the other was not. Mode, distances and video state are set before Offer, because the
// screen takes them in as it opens.
class Continue : public BattleScreens {
 protected:
  Continue() { Record({Commands::GAME_CONTINUE, Commands::GAME_RESULT}); }
  ContinueView& Offer() {
    // Failing the run through the command, not showing the view directly, also exercises what the
    // flow does around the offer, such as holding the blocks.
    Send(Commands::GAME_FAIL);  // the battle flow opens the offer
    ContinueView* view = Manager().GetView<ContinueView>();
    EXPECT_NE(view, nullptr);
    EXPECT_TRUE(view->IsShow());
    app.StepSeconds(0.45f);  // the pop-in
    return *view;
  }
  // Looks the view up on each call, so it is for use after Offer has brought the view up.
  ContinueViewComponent& C() { return *Manager().GetView<ContinueView>()->component; }
};

// With a video ready, reviving is possible at once while giving up is held back: the number counts
// 3, 2, 1 and then makes way for the exit button.
TEST_F(Continue, WithAVideoTheGiveUpButtonWaitsForTheCountDown) {
  SetVideoLoaded(true);
  ContinueView& view = Offer();
  EXPECT_FALSE(G::isCanPause);
  EXPECT_TRUE(BattleManagers::cubeMgr()->IsPause());
  EXPECT_TRUE(Active(C().txtTime.Get()));
  EXPECT_FALSE(Active(C().btnExit.Get()));
  EXPECT_TRUE(C().btnContinue->btnClick->Interactable());
  EXPECT_EQ(C().txtBtnContuine->GetText(), LanguageConfig::revive_vedio);

  // Starts from the number already on screen and adds an entry only when the label changes, so a
  // number held over many frames is listed once. The 5 s limit ends the loop if the button never
  // appears.
  std::vector<std::string> shown{C().txtTime->GetText()};
  while (!Active(C().btnExit.Get()) && Now() < 5) {
    app.Step();
    if (Active(C().txtTime.Get()) && C().txtTime->GetText() != shown.back()) {
      shown.push_back(C().txtTime->GetText());
    }
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
  EXPECT_NEAR(Now(), 3.0, 0.1) << "the button replaces the number after 3 s";
  EXPECT_FALSE(Active(C().txtTime.Get()));
  EXPECT_TRUE(Active(C().txtNo.Get()));

  Tap(view, "panel/btnExit");
  EXPECT_FALSE(view.IsShow());
  // The assertion stops the test here if nothing was sent, because the next line dereferences the
  // recorded notification. Its body is false: giving up reports a run that was not passed.
  ASSERT_EQ(Count(Commands::GAME_RESULT), 1);
  EXPECT_FALSE(Last(Commands::GAME_RESULT)->BodyAs<bool>());
}

// The reverse of the case above: no count-down and an immediate exit, while the revive button
// stays disabled under a loading label until a video arrives.
TEST_F(Continue, WithoutAVideoGiveUpIsThereAtOnceAndTheVideoButtonWaits) {
  SetVideoLoaded(false);
  ContinueView& view = Offer();
  EXPECT_TRUE(Active(C().btnExit.Get()));
  EXPECT_FALSE(Active(C().txtTime.Get()));
  EXPECT_FALSE(C().btnContinue->btnClick->Interactable());
  EXPECT_EQ(C().txtBtnContuine->GetText(), LanguageConfig::common_loading);
  app.StepSeconds(0.9f);
  EXPECT_FALSE(C().txtBtnContuineAnim->GetText().empty()) << "the dots are typing";

  // A tap on the disabled button must send nothing, otherwise the player would be revived without
  // a video.
  Tap(view, "panel/btnContinue");
  EXPECT_EQ(Count(Commands::GAME_CONTINUE), 0);
  SetVideoLoaded(true);
  // The notice reaches the screen while it is open. Afterwards the button works, its label is the
  // revive text again and the typed dots are cleared.
  Send(Mediators::AD_VIDEO_ONLOAD_NOTICE, G::AD_VEDIO);
  EXPECT_TRUE(C().btnContinue->btnClick->Interactable());
  EXPECT_EQ(C().txtBtnContuine->GetText(), LanguageConfig::revive_vedio);
  EXPECT_EQ(C().txtBtnContuineAnim->GetText(), "");
}

// In the cases below the protection follows the boss flag and not the mode: 7 during a boss
// attack, in Level as in Endless, and 8 otherwise.
struct ReviveCase {
  LevelType mode;
  bool bossAttack;
  int protection;  // the item id of the protection granted
};

class Revive : public Continue, public ::testing::WithParamInterface<ReviveCase> {};

TEST_P(Revive, ProtectsAndContinuesTheRun) {
  const ReviveCase c = GetParam();
  G::gameType = c.mode;
  G::isBossAttack = c.bossAttack;
  // Adds to the two commands the base fixture records; the counts below still rely on those.
  Record({Mediators::BATTLE_VIEW_ITEM});
  SetVideoLoaded(true);
  ContinueView& view = Offer();
  Tap(view, "panel/btnContinue");
  EXPECT_EQ(Count(Commands::GAME_CONTINUE), 1);
  EXPECT_EQ(Count(Commands::GAME_RESULT), 0);
  EXPECT_FALSE(view.IsShow());
  EXPECT_TRUE(G::isCanPause);
  EXPECT_FALSE(G::isDie);
  EXPECT_FALSE(BattleManagers::cubeMgr()->IsPause()) << "the flow resumed the blocks";
  // Only a revive in Gold mode is counted here; the other modes leave the counter at 0.
  EXPECT_EQ(G::goldLevelReviveCount, c.mode == LevelType::Gold ? 1 : 0);
  const engine::Notification* granted = Last(Mediators::BATTLE_VIEW_ITEM);
  ASSERT_NE(granted, nullptr) << "the protection starts its HUD timer";
  EXPECT_EQ(granted->BodyAs<int>(), c.protection);
}

INSTANTIATE_TEST_SUITE_P(Modes, Revive,
                         ::testing::Values(ReviveCase{LevelType::Level, false, 8},
                                           ReviveCase{LevelType::Level, true, 7},
                                           ReviveCase{LevelType::Gold, false, 8},
                                           ReviveCase{LevelType::Endless, true, 7}));

// One expected tip for a mode and a pair of distances. Without an argument the text is compared as
// it stands; with one, the text is a pattern to be filled first.
struct TipCase {
  LevelType mode;
  float distance;
  float best;
  const std::string* slot;  // read when the test runs: start-up may load another language
  const char* argument;     // fills "{0}" when set
};

class Tips : public Continue, public ::testing::WithParamInterface<TipCase> {};

TEST_P(Tips, FollowTheModeAndTheBestDistance) {
  const TipCase& c = GetParam();
  G::gameType = c.mode;
  G::curlevelProgress = c.distance;
  G::endlessBestDistance = c.best;
  Offer();
  const std::string expected = c.argument ? GameUtils::Format(*c.slot, {c.argument}) : *c.slot;
  EXPECT_EQ(C().txtTip->GetText(), expected);
}

// Endless picks its text by the gap to the best distance. At 850 of 900 the gap is 50, under 100,
// so the coloured number is used; at 700 it is 200 and the number is plain; at 950 the best is
// already beaten and no number is shown.
INSTANTIATE_TEST_SUITE_P(
    Modes, Tips,
    ::testing::Values(
        TipCase{LevelType::Level, 0, 0, &LanguageConfig::revive_detail, nullptr},
        TipCase{LevelType::Gold, 0, 0, &LanguageConfig::revive_detail_gold, nullptr},
        TipCase{LevelType::Endless, 850, 900, &LanguageConfig::revive_endless_less_100KM,
                "<color=#ff9830>50</color>"},
        TipCase{LevelType::Endless, 700, 900, &LanguageConfig::revive_endless_more_100KM, "200"},
        TipCase{LevelType::Endless, 950, 900, &LanguageConfig::revive_endless_best, nullptr}));

// Calls the mediator directly with no frame step between the calls, so the second click and the
// late video result arrive before anything else can run. The first answer has to close the offer
// by itself.
TEST_F(Continue, GiveUpTwiceInOneFrameSendsOneResult) {
  SetVideoLoaded(false);
  Offer();
  auto* mediator = ApplicationFacade::Instance().RetrieveMediator<ContinueViewMediator>(
      ContinueViewMediator::NAME);
  ASSERT_NE(mediator, nullptr);
  mediator->ClickExit();
  mediator->ClickExit();
  mediator->AdContinueCallback(true);  // a late video result after giving up
  EXPECT_EQ(Count(Commands::GAME_RESULT), 1);
  EXPECT_EQ(Count(Commands::GAME_CONTINUE), 0);
}

// The first failure is revived as usual; the second one in the same Endless run skips the offer
// and goes straight to the result.
TEST_F(Continue, EndlessOffersOneReviveOnly) {
  G::gameType = LevelType::Endless;
  SetVideoLoaded(true);
  Tap(Offer(), "panel/btnContinue");
  // Drops what the first offer recorded, so the single result counted below belongs to the second
  // failure.
  notes.clear();
  Send(Commands::GAME_FAIL);
  EXPECT_FALSE(Manager().GetView<ContinueView>()->IsShow());
  EXPECT_EQ(Count(Commands::GAME_RESULT), 1);
}

class Pause : public BattleScreens {
 protected:
  // Pausing through the command lets the battle flow stop the blocks as well as show the view.
  PauseView& Open() {
    Send(Commands::GAME_PAUSE);
    PauseView* view = Manager().GetView<PauseView>();
    EXPECT_TRUE(view && view->IsShow());
    return *view;
  }
};

TEST_F(Pause, ContinueResumesTheBattle) {
  PauseView& view = Open();
  EXPECT_TRUE(BattleManagers::cubeMgr()->IsPause());
  EXPECT_EQ(view.component->txtTitle->GetText(), LanguageConfig::stop_title);
  Tap(view, "panel/btnContinue");
  EXPECT_FALSE(view.IsShow());
  // The blocks were held while the screen was open, so closing it must also release them, or the
  // battle would stay frozen.
  EXPECT_FALSE(BattleManagers::cubeMgr()->IsPause());
}

TEST_F(Pause, BackGoesHome) {
  Record({Commands::GAME_MAIN});
  PauseView& view = Open();
  // Set after the screen has opened, so the zero checked below comes from leaving and not from
  // opening.
  G::tempGold = 500;
  Tap(view, "panel/btnBack");
  EXPECT_FALSE(view.IsShow());
  EXPECT_EQ(Count(Commands::GAME_MAIN), 1);
  EXPECT_EQ(G::tempGold, 0) << "the battle's collection is dropped";
  EXPECT_FALSE(G::inGame);
}

// The two settings start with opposite values, so a switch that read the other's setting would
// show the wrong state.
TEST_F(Pause, SwitchesStartFromTheSettingsAndTwoPressesRestoreThem) {
  G::isSound = true;
  G::IsShake = false;
  PauseView& view = Open();
  EXPECT_TRUE(view.component->btnSound->isOn());
  EXPECT_FALSE(view.component->btnShake->isOn());
  Tap(view, "panel/btnSound");
  EXPECT_FALSE(G::isSound);
  EXPECT_FALSE(view.component->btnSound->isOn());
  // Shake is pressed once, going from false to true, between the two sound presses, which go from
  // true to false and back. Each switch must therefore leave the other's setting alone.
  Tap(view, "panel/btnShake");
  EXPECT_TRUE(G::IsShake);
  Tap(view, "panel/btnSound");
  EXPECT_TRUE(G::isSound);
  EXPECT_TRUE(view.component->btnSound->isOn());
}

}  // namespace

namespace {

using G = GameGlobalData;

class ContinueCallbacks : public battle_screens_test::BattleScreens {
 protected:
  ContinueCallbacks() { Record({Commands::GAME_CONTINUE, Commands::GAME_RESULT}); }
};

// After a revive the offer is answered: a late "not rewarded" (or a second reward) from
// the video must not end or revive the resumed run.
TEST_F(ContinueCallbacks, AnsweredOnceLateVideoResultsAreDropped) {
  SetVideoLoaded(true);
  Send(Commands::GAME_FAIL);
  app.StepSeconds(0.45f);
  auto* mediator = ApplicationFacade::Instance().RetrieveMediator<ContinueViewMediator>(
      ContinueViewMediator::NAME);
  ASSERT_NE(mediator, nullptr);
  mediator->AdContinueCallback(true);
  EXPECT_EQ(Count(Commands::GAME_CONTINUE), 1);
  EXPECT_EQ(BattlePhases::Current(), BattlePhase::Running);
  // Taken after the first reward has granted its protection, so an equal count at the end shows
  // that the second reward added none.
  const std::size_t effects = PlayerManager::Instance().ItemEffectCount();
  // Three further answers in a row: a refusal, a second reward and a click on exit. None may add a
  // command or move the battle out of Running.
  mediator->AdContinueCallback(false);
  mediator->AdContinueCallback(true);
  mediator->ClickExit();
  EXPECT_EQ(Count(Commands::GAME_RESULT), 0);
  EXPECT_EQ(Count(Commands::GAME_CONTINUE), 1);
  EXPECT_EQ(PlayerManager::Instance().ItemEffectCount(), effects) << "one protection";
  EXPECT_FALSE(G::isDie);
  EXPECT_EQ(BattlePhases::Current(), BattlePhase::Running);
}

}  // namespace
