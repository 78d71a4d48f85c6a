// The battle inside the game's own start-up: GameManager builds the battle managers
// through its parts, ticks the boss machines, and a level starts and returns home.
#include "game/battle/BattleManagers.h"
#include "game/battle/flow/GameCommand.h"
#include "game/battle/flow/GameDataInBattle.h"
#include "game/core/FsmManager.h"
#include "game/core/GamePrefsHelper.h"
#include "game/core/LanguageManager.h"
#include "game/core/float/FloatItemMgr.h"
#include "game/core/startup/GameManager.h"
#include "game/core/startup/GameScene.h"
#include "tests/game/battle/BattleFixture.h"
#include "tests/game/battle/FakeBattleDailyFeatures.h"
#include "tests/game/core/TestGameParts.h"
#include "tests/game/economy/FakeEconomyDailyFeatures.h"

namespace {

// Goes through GameManager instead of BootBattle, so the steps that function takes are spelled out
// here in the order start-up needs them.
TEST(BattleStartup, GameManagerBuildsTheBattleAndALevelRunsHome) {
  engine::testing::TestApp app;
  battle_test::ResetSingletons();
  // The types are installed before the scene objects and managers that may build layouts from
  // them.
  InstallLayoutTypes({&RegisterCoreLayoutComponents, &RegisterBattleLayoutComponents});
  GameScene::CreateSceneObjects(app.GetScene());
  struct BattleParts : TestGameParts {
    FakeBattleDailyFeatures daily;
    FakeEconomyDailyFeatures economyDaily;  // the airdrops on the way home
    // GameManager calls this hook during start-up. The ports are filled before Build, in the same
    // order as in BootBattle.
    void BuildBattleManagers() override {
      Port<BattleDailyFeatures>::Use(daily);
      Port<EconomyDailyFeatures>::Use(economyDaily);
      BattleManagers::Build();
    }
  } parts;
  GameDataInBattle gameData;
  Port<GameDataLinks>::Use(gameData);
  GameScene::CreateGameManager(app.GetScene(), parts);
  // Start-up gets three frames; the assertions below then stop the test if the managers were not
  // built, before they are dereferenced.
  app.Step(3);
  ASSERT_NE(BattleManagers::cubeMgr(), nullptr);
  ASSERT_NE(GameManager::FsmMgr(), nullptr);
  // Compares addresses: the battle must use the very manager that GameManager owns, not a second
  // one.
  EXPECT_EQ(&BattleManagers::Fsm(), GameManager::FsmMgr());  // start-up's machines

  ApplicationFacade::Instance().SendNotification("GAME_START", LevelType::Level);
  EXPECT_TRUE(GameGlobalData::inGame);
  // Five seconds of play give the spawner time to put blocks on the field, so the empty list after
  // GAME_MAIN means something.
  app.StepSeconds(5);
  EXPECT_FALSE(BattleManagers::cubeMgr()->Cubes().empty());
  EXPECT_NE(PlayerManager::Instance().GetLeaderObj(), nullptr);
  ApplicationFacade::Instance().SendNotification("GAME_MAIN");
  app.Step(2);
  EXPECT_FALSE(GameGlobalData::inGame);
  EXPECT_TRUE(BattleManagers::cubeMgr()->Cubes().empty());

  // A plain TEST has no fixture destructor, so the singletons and global fields are reset by hand;
  // left alone they would carry over into the next test in the process.
  battle_test::ResetSingletons();
  GameGlobalData::ResetFields();
}

// The battle flow answers its seven names from Build until Shutdown.
TEST(BattleStartup, BuildBindsTheBattleFlowAndShutdownUnbindsIt) {
  engine::testing::TestApp app;
  std::vector<battle_test::Heard> heard;
  battle_test::BootBattle(heard);
  ApplicationFacade& hub = ApplicationFacade::Instance();
  // Walks the command's own list of names, so a name added there is checked both here and after
  // the shutdown.
  for (const std::string& name : GameCommand::Names()) EXPECT_TRUE(hub.HasCommand(name)) << name;
  BattleManagers::Shutdown();
  for (const std::string& name : GameCommand::Names()) EXPECT_FALSE(hub.HasCommand(name)) << name;
  // With its command unbound, the notification must pass without effect: no game starts and inGame
  // stays false.
  hub.SendNotification("GAME_START", LevelType::Level);
  EXPECT_FALSE(GameGlobalData::inGame);
  battle_test::ResetSingletons();
  GameGlobalData::ResetFields();
}

}  // namespace
