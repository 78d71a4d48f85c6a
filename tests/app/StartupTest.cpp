// The whole game's start-up on an empty store, as the desktop program builds it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/battle/GameCommand.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/GameGlobalData.h"
#include "game/core/sound/AudioManager.h"
#include "game/core/ui/UIViewManager.h"
#include "game/economy/MergeSystem.h"
#include "game/economy/offline/TimerCommand.h"
#include "game/economy/wallet/CoinCommand.h"
#include "game/rewards/VideoCommand.h"
#include "tests/app/WholeGame.h"

namespace {

TEST(GameStartup, EmptyStoreBuildsEveryScreenLayerClipAndTheBoard) {
  WholeGame game;
  engine::testing::TestApp& app = game.app;
  game.Build();
  app.Step(2);
  UIViewManager& views = UIViewManager::Instance();
  EXPECT_EQ(views.ViewCount(), 29u);
  EXPECT_EQ(views.Layers().size(), 11u);
  EXPECT_EQ(AudioManager::Instance().ClipCount(), 34u);
  EXPECT_EQ(GameGlobalData::gold, 1000);
  EXPECT_EQ(GameGlobalData::unlockID, 1);
  ASSERT_TRUE(MergeSystem::HasInstance());
  // The home screens and the toast are up; the first start is in the tutorial.
  const auto shown = views.ShownViewNames();
  for (const char* name : {"MainView", "TopBannerView", "TipView", "NewPlayerGuideView"}) {
    EXPECT_NE(std::find(shown.begin(), shown.end(), name), shown.end()) << name;
  }
  EXPECT_EQ(GameGlobalData::NewPlayerGuideIndex, 0);
  EXPECT_EQ(app.Log().Count(engine::LogLevel::Error), 0u);
}

// Each folder binds its own command to its names; together they are the hub's table, in
// its order, and start-up leaves none unbound.
TEST(GameStartup, EveryFolderBindsItsCommandsToTheHubsNames) {
  WholeGame game;
  game.Build();
  const std::vector<std::string> login = {"MAIN_LOGIN", "MAIN_LOGIN_Background",
                                          "PLANE_GIFT_AIRDROP_INIT"};  // core's own
  std::vector<std::string> names;
  for (const std::vector<std::string>* part :
       {&CoinCommand::Names(), &TimerCommand::Names(), &GameCommand::Names(), &login,
        &VideoCommand::Names()}) {
    names.insert(names.end(), part->begin(), part->end());
  }
  EXPECT_EQ(names, ApplicationFacade::CommandNames());
  ApplicationFacade& hub = ApplicationFacade::Instance();
  EXPECT_NO_THROW(hub.RequireParts());
  for (const std::string& name : names) EXPECT_TRUE(hub.HasCommand(name)) << name;
}

}  // namespace
