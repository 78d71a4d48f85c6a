// The whole game's start-up on an empty store, as the desktop program builds it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/FirstScreen.h"
#include "engine/base/Clock.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Sprite.h"
#include "engine/store/MemoryStore.h"
#include "game/battle/flow/GameCommand.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/GameGlobalData.h"
#include "game/core/Port.h"
#include "game/core/sound/AudioManager.h"
#include "game/core/ui/UIViewManager.h"
#include "game/economy/EconomyDailyFeatures.h"
#include "game/economy/MergeSystem.h"
#include "game/economy/offline/TimerCommand.h"
#include "game/economy/wallet/commands/CoinCommand.h"
#include "game/economy/wallet/ICoinCounters.h"
#include "game/rewards/LoginCommand.h"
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
  std::vector<std::string> names;
  for (const std::vector<std::string>* part :
       {&CoinCommand::Names(), &TimerCommand::Names(), &GameCommand::Names(), &LoginCommand::Names(),
        &VideoCommand::Names()}) {
    names.insert(names.end(), part->begin(), part->end());
  }
  EXPECT_EQ(names, ApplicationFacade::CommandNames());
  ApplicationFacade& hub = ApplicationFacade::Instance();
  EXPECT_NO_THROW(hub.RequireParts());
  for (const std::string& name : names) EXPECT_TRUE(hub.HasCommand(name)) << name;
}

// Start-up hands every folder's port over and checks them all before the first frame;
// one left empty (or a command left unbound) is named in the one start-up error.
TEST(GameStartup, TheWiringCheckNamesEveryPortAndCommandLeftUnset) {
  WholeGame game;
  game.Build();
  EXPECT_EQ(Ports::Unset(), std::vector<std::string>{});
  EXPECT_NO_THROW(skymerge::RequireWired());

  Port<EconomyDailyFeatures>::Reset();
  Port<ICoinCounters>::Reset();
  ApplicationFacade::Instance().RemoveCommand("MAIN_LOGIN");
  try {
    skymerge::RequireWired();
    ADD_FAILURE() << "no start-up error";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(),
                 "start-up: no command bound to MAIN_LOGIN; no implementation handed over for "
                 "EconomyDailyFeatures, ICoinCounters");
  }
}

// The sheets the window decodes before its first frame are the ones that frame draws,
// on a first start and on a later one: a missing one would be decoded in the frame, an
// extra one would slow the start.
TEST(GameStartup, FirstFrameDrawsFromTheFirstScreenSheetsOnly) {
  struct Sheets : engine::RecordingGraphics {
    std::set<std::string> used;
    void Use(const engine::Sprite* sprite) {
      if (!sprite || !sprite->IsSet()) return;
      std::filesystem::path file = sprite->texture;
      used.insert("Sprite/" + file.stem().string());
    }
    void DrawImage(const engine::ImageDraw& image) override {
      Use(image.sprite);
      RecordingGraphics::DrawImage(image);
    }
    void DrawTriangles(const engine::Sprite* sprite,
                       const std::vector<engine::Vertex>& vertices) override {
      Use(sprite);
      RecordingGraphics::DrawTriangles(sprite, vertices);
    }
  };
  const std::vector<std::string> listed = skymerge::FirstScreenSheets();
  const std::set<std::string> expected(listed.begin(), listed.end());
  for (const bool returning : {false, true}) {
    WholeGame game;
    if (returning) {
      // Past the tutorial, aircraft on the board, away ten minutes (the offline popup).
      engine::MemoryStore& store = game.app.Store();
      store.SetInt("PlayerNewGuideIndex", -1);
      store.SetInt("GameUnLockID", 6);
      store.SetInt("GameLevelID", 2);
      store.SetString("MergeTargets", R"([{"placeIndex":0,"id":6},{"placeIndex":1,"id":5}])");
      store.SetString("MergeOffline",
                      std::to_string(static_cast<long long>(engine::Clock::UnixSeconds()) - 600));
    }
    game.Build();
    game.app.Step(1);
    Sheets sheets;
    game.app.App().GetRenderWorld().Draw(sheets);
    EXPECT_EQ(sheets.used, expected) << (returning ? "later start" : "first start");
  }
}

}  // namespace
