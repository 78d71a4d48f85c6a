// The board inside the whole start-up: GameManager builds it through its parts,
// a finger plays it in the running game, and the save on going to the background keeps
// what was played.
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/ui/LayoutRegistry.h"
#include "game/core/LanguageManager.h"
#include "game/core/RegisterLayoutComponent.h"
#include "game/core/startup/GameManager.h"
#include "game/core/startup/GameScene.h"
#include "game/economy/MergeBoardStartup.h"
#include "tests/game/FolderLayoutTypes.h"
#include "tests/game/core/TestGameParts.h"
#include "tests/game/economy/BoardFixture.h"

namespace board_test {
namespace {

// The board's build and save; the rest of start-up does nothing.
struct BoardParts : TestGameParts {
  void BuildMergeBoard() override { BuildMergeBoardOnScreen(); }
  void SaveBoard() override { MergeSystem::Instance().SaveMergePrefs(); }
};

class GameBoardTest : public BoardFixture {
 protected:
  GameBoardTest() {
    GameManager::ResetForTests();
    LanguageManager::ResetForTests();
    GameScene::CreateSceneObjects(app.GetScene());
    InstallLayoutTypes({&RegisterEconomyLayoutComponents});
  }
  ~GameBoardTest() override { GameManager::ResetForTests(); }

  void Start(const SavedBoard& saved) {
    Save(saved);
    GameGlobalData::mergeGiftJson = {{0, 10, "Gift/gift_default", 0}};
    GameScene::CreateGameManager(app.GetScene(), parts);
    app.Step(3);
  }
  BoardParts parts;
};

TEST_F(GameBoardTest, StartUpBuildsTheSavedBoardAndTheSaveKeepsAMerge) {
  SavedBoard saved;
  saved.targets = R"([{"placeIndex":0,"id":2},{"placeIndex":3,"id":2}])";
  saved.unlockID = 3;
  Start(saved);
  ASSERT_NE(Board().placeMgr(), nullptr);
  EXPECT_EQ(Board().placeMgr()->Count(), 6);
  EXPECT_EQ(BoardMap(), (std::map<int, int>{{0, 2}, {3, 2}}));

  DragToPlace(3, 0);
  app.StepSeconds(1);
  EXPECT_EQ(BoardMap(), (std::map<int, int>{{0, 3}}));

  app.App().Pause();  // the save step
  EXPECT_EQ(Store().GetString("MergeTargets", ""), R"([{"placeIndex":0,"id":3}])");
  EXPECT_EQ(Store().GetInt("MergePlaceCount", 0), 6);
  EXPECT_NE(Store().GetString("MergeOffline", "0"), "0");
  app.App().Resume();
}

TEST_F(GameBoardTest, PopupBlockerTakesThePressOffTheBoard) {
  SavedBoard saved;
  saved.targets = R"([{"placeIndex":0,"id":2}])";
  saved.unlockID = 3;
  Start(saved);
  UIViewManager::Instance().SetSpriteMarkActive(true, "SomePopup");
  app.Step(2);
  DragToPlace(0, 2);
  EXPECT_EQ(CountHeard("MAIN_VIEW_SALE"), 0);
  EXPECT_EQ(BoardMap(), (std::map<int, int>{{0, 2}}));

  UIViewManager::Instance().SetSpriteMarkActive(false, "SomePopup");
  app.Step(2);
  DragToPlace(0, 2);
  EXPECT_EQ(BoardMap(), (std::map<int, int>{{2, 2}}));
}

}  // namespace
}  // namespace board_test
