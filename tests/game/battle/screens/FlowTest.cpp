// The battle screens inside the started game: start-up registers them, the battle flow
// shows and hides them, and their buttons lead from the start of a battle back home.
#include <gtest/gtest.h>

#include "game/battle/BattleManagers.h"
#include "game/battle/blocks/CubeManager.h"
#include "game/battle/flow/GameDataInBattle.h"
#include "game/battle/screens/BattleEndlessView.h"
#include "game/battle/screens/BattleGoldView.h"
#include "game/battle/screens/BattleView.h"
#include "game/battle/screens/ContinueView.h"
#include "game/battle/screens/PauseView.h"
#include "game/battle/screens/ResultView.h"
#include "game/core/Commands.h"
#include "game/core/GameDataHelper.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GamePrefsHelper.h"
#include "game/core/LanguageManager.h"
#include "game/core/RegisterLayoutComponent.h"
#include "game/core/startup/GameManager.h"
#include "game/core/startup/GameScene.h"
#include "game/core/ui/TipView.h"
#include "game/economy/MergeSystem.h"
#include "game/services/AdManager.h"
#include "game/services/GameOutside.h"
#include "tests/game/FolderLayoutTypes.h"
#include "tests/game/battle/FakeBattleDailyFeatures.h"
#include "tests/game/battle/screens/BattleScreensFixture.h"
#include "tests/game/core/TestGameParts.h"
#include "tests/game/economy/FakeEconomyDailyFeatures.h"

namespace {

using G = GameGlobalData;

// The battle's screens and managers; the rest of start-up does nothing.
struct BattleParts : TestGameParts {
  // Members rather than statics, so the counts start from zero in each test and can be compared
  // with exact numbers.
  FakeBattleDailyFeatures daily;
  FakeEconomyDailyFeatures economyDaily;  // the airdrops on the way home
  void RegisterViews(UIViewManager& views) override {
    views.RegisterView(std::make_unique<TipView>());
    views.RegisterView(std::make_unique<ContinueView>());
    views.RegisterView(std::make_unique<ResultView>());
    views.RegisterView(std::make_unique<BattleView>());
    views.RegisterView(std::make_unique<BattleGoldView>());
    views.RegisterView(std::make_unique<PauseView>());
    views.RegisterView(std::make_unique<BattleEndlessView>());
  }
  // Both ports are filled before Build, and the cube help comes last because it is set on the
  // manager that Build makes.
  void BuildBattleManagers() override {
    Port<BattleDailyFeatures>::Use(daily);
    Port<EconomyDailyFeatures>::Use(economyDaily);
    BattleManagers::Build();
    BattleManagers::cubeMgr()->SetCubeHelp<battle_test::IdleLevelHelp>();
  }
};

// Unlike BattleScreens, which registers the views and builds the managers itself, this fixture
// creates the game manager and leaves both to start-up, through parts.
class InGame : public screens_test::ScreensFixture {
 protected:
  InGame() {
    InstallLayoutTypes({&RegisterBattleLayoutComponents});
    static GameOutside outside;  // the simulated ad SDK
    Port<ScreenOutside>::Use(outside);
    GameScene::CreateSceneObjects(app.GetScene());
    // The game data port and the parts must be ready before the game manager is created, since
    // start-up works through them. Both are members, so they are already constructed when this
    // body runs.
    Port<GameDataLinks>::Use(gameData);
    GameScene::CreateGameManager(app.GetScene(), parts);
    Tarnwick::AdManager::Instance().isTest = true;  // every video loaded and rewarded
    app.Step();
  }
  ~InGame() override { G::ResetFields(); }
  BattleParts parts;
  GameDataInBattle gameData;
  void Send(const std::string& name, std::any body = {}) {
    ApplicationFacade::Instance().SendNotification(name, std::move(body));
  }
  // Gives the registered view whether or not it is showing, so a test can also check that one is
  // hidden.
  template <class V>
  V& View() {
    return *Manager().GetView<V>();
  }
  void Tap(UIView& view, const std::string& path) {
    engine::GameObject* node = engine::FindChild(*view.Root(), path);
    ASSERT_NE(node, nullptr) << path;
    // The cast is to a reference, so a node without a RectTransform throws std::bad_cast instead
    // of failing an assertion.
    engine::Rect r = dynamic_cast<engine::RectTransform&>(node->GetTransform()).ScreenRect();
    app.Tap({r.x + r.width / 2, r.y + r.height / 2});
  }
};

// Looks the views up by their registered names, while the other tests here find them by type.
TEST_F(InGame, StartUpRegistersTheSixScreens) {
  for (const char* name : {"ContinueView", "ResultView", "BattleView", "BattleGoldView",
                           "PauseView", "BattleEndlessView"}) {
    EXPECT_NE(Manager().GetView(name), nullptr) << name;
  }
}

TEST_F(InGame, ANormalLevelFailsRevivesPausesAndGoesHome) {
  Send(Commands::GAME_START, LevelType::Level);
  ASSERT_TRUE(View<BattleView>().IsShow());
  EXPECT_TRUE(G::inGame);

  // The failure opens the continue screen at once. Its button must undo both effects of the
  // failure: the death flag and the paused blocks.
  Send(Commands::GAME_FAIL);
  ASSERT_TRUE(View<ContinueView>().IsShow());
  app.StepSeconds(0.5f);
  Tap(View<ContinueView>(), "panel/btnContinue");
  EXPECT_FALSE(View<ContinueView>().IsShow());
  EXPECT_FALSE(G::isDie);
  EXPECT_FALSE(BattleManagers::cubeMgr()->IsPause());

  Tap(View<BattleView>(), "btnPause");
  ASSERT_TRUE(View<PauseView>().IsShow());
  EXPECT_TRUE(BattleManagers::cubeMgr()->IsPause());
  Tap(View<PauseView>(), "panel/btnBack");
  EXPECT_FALSE(View<PauseView>().IsShow());
  EXPECT_FALSE(View<BattleView>().IsShow());
  EXPECT_FALSE(G::inGame);
  // Exactly one start over the whole run: neither start-up nor the revive may add another.
  EXPECT_EQ(parts.economyDaily.airdropStarts, 1) << "home starts the airdrops again";
}

TEST_F(InGame, APassOpensTheResultWhoseClaimGoesHome) {
  // Set before GAME_START so that the pass has a known level to count on from: 2 becomes 3 by the
  // time the result is up.
  G::levelID = 2;
  Send(Commands::GAME_START, LevelType::Level);
  G::tempGold = 250;
  Send(Commands::GAME_SUCCESS, false);  // straight to the result
  // The HUD goes as soon as the pass is sent, but the result screen is only looked for 0.3 s
  // later.
  EXPECT_FALSE(View<BattleView>().IsShow());
  app.StepSeconds(0.3f);
  ASSERT_TRUE(View<ResultView>().IsShow());
  app.StepSeconds(0.5f);
  EXPECT_EQ(G::levelID, 3);
  Tap(View<ResultView>(), "panel/btnReward");
  EXPECT_FALSE(View<ResultView>().IsShow());
  EXPECT_FALSE(G::inGame);
  // Claiming empties the temporary wallet, so the 250 cannot be carried into the next battle.
  EXPECT_EQ(G::tempGold, 0);
  EXPECT_EQ(parts.economyDaily.airdropStarts, 1) << "home starts the airdrops again";
}

TEST_F(InGame, AGoldLevelShowsTheRunningFace) {
  Send(Commands::GAME_START, LevelType::Gold);
  BattleGoldView& view = View<BattleGoldView>();
  ASSERT_TRUE(view.IsShow());
  EXPECT_TRUE(view.component->objGaming->ActiveSelf());
  EXPECT_FALSE(view.component->objMain->ActiveSelf());
  // No frame has run since GAME_START, so the clock still shows its full 60 s.
  EXPECT_EQ(view.component->txtTime->GetText(), "01:00");
}

}  // namespace
