#include "app/GameWiring.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Application.h"
#include "engine/scene/Scene.h"
#include "game/battle/BattleManagers.h"
#include "game/battle/blocks/BlocksModule.h"
#include "game/battle/flow/FlowModule.h"
#include "game/battle/flow/GameDataInBattle.h"
#include "game/battle/pickups/PickupsModule.h"
#include "game/battle/screens/BattleScreensModule.h"
#include "game/battle/shots/ShotsModule.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/CoreModule.h"
#include "game/core/GameParts.h"
#include "game/core/Port.h"
#include "game/core/Singleton.h"
#include "game/core/dev/DevModule.h"
#include "game/core/effects/EffectsModule.h"
#include "game/core/float/FloatModule.h"
#include "game/core/mask/MaskModule.h"
#include "game/core/scroll/ScrollModule.h"
#include "game/core/sprites/SpritesModule.h"
#include "game/core/startup/GameManager.h"
#include "game/core/startup/GameScene.h"
#include "game/core/ui/ScreenOutside.h"
#include "game/core/ui/UiModule.h"
#include "game/core/widgets/WidgetsModule.h"
#include "game/economy/EconomyDailyFeatures.h"
#include "game/economy/EconomyModule.h"
#include "game/economy/MergeSystem.h"
#include "game/economy/earning/EarningModule.h"
#include "game/economy/gift/GiftModule.h"
#include "game/economy/home/EconomyStartup.h"
#include "game/economy/home/HomeModule.h"
#include "game/economy/home/HomeScreens.h"
#include "game/economy/offline/OfflineMgr.h"
#include "game/economy/offline/OfflineModule.h"
#include "game/economy/popups/PopupsModule.h"
#include "game/economy/wallet/commands/WalletModule.h"
#include "game/rewards/DailyFeaturesInBattle.h"
#include "game/rewards/DailyFeaturesInEconomy.h"
#include "game/rewards/RewardsModule.h"
#include "game/rewards/screens/RewardScreensModule.h"
#include "game/services/AnalyzeManager.h"
#include "game/services/GameOutside.h"
#include "game/services/ServicesStartup.h"
#include "game/services/UrlController.h"

namespace skymerge {

const GameModules& GameFolders() {
  static const GameModules folders = {
      &CoreModule(),           &CoreUiModule(),         &CoreDevModule(),
      &CoreEffectsModule(),    &CoreFloatModule(),      &CoreMaskModule(),
      &CoreScrollModule(),     &CoreSpritesModule(),    &CoreWidgetsModule(),
      &EconomyModule(),        &EconomyEarningModule(), &EconomyGiftModule(),
      &EconomyOfflineModule(), &EconomyWalletModule(),  &EconomyPopupsModule(),
      &EconomyHomeModule(),    &BattleBlocksModule(),   &BattleShotsModule(),
      &BattlePickupsModule(),  &BattleFlowModule(),     &BattleScreensModule(),
      &RewardsModule(),        &RewardScreensModule(),
  };
  return folders;
}

void RegisterScreens(UIViewManager& views) {
  ::RegisterScreens(GameFolders(), views);
}

namespace {

// GameManager's steps of the folders above core, as plain calls.
class WiredGameParts final : public GameParts {
 public:
  void StartServices(GameManager& manager) override {
    engine::GameObject& object = manager.GetGameObject().GetScene().CreateObject("UrlController");
    ServicesStartup::Run(manager.withOutSDK, &object.AddComponent<UrlController>());
  }
  void RegisterViews(UIViewManager& views) override { RegisterScreens(views); }
  void StartDailyManagers() override { StartModules(GameFolders()); }
  void BuildMergeBoard() override { EconomyStartup::BuildMergeBoard(); }
  void BuildBattleManagers() override { BattleManagers::Build(); }
  void SaveBoard() override { MergeSystem::Instance().SaveMergePrefs(); }
  void SaveManagers() override { SaveModules(GameFolders()); }
  void UploadPlayTime() override {
    AnalyzeManager::Instance().UploadMainTime();
    AnalyzeManager::Instance().UploadBattleTime();
  }
  void CheckOfflineEarning(std::function<void(int)> onDue) override {
    OfflineMgr::Instance().CheckOfflineEarning(onDue);
  }
  void ShowOffline(int seconds) override { ShowOfflineView(seconds); }
  void ShowHomeViews() override { ::ShowHomeViews(); }
};

}  // namespace

// What each folder implements for the folders below it, owned here and handed over
// before anything runs.
struct WiredGame::Parts {
  WiredGameParts startup;
  GameOutside outside;  // rewarded videos and web addresses for every screen
  GameDataInBattle gameData;
  DailyFeaturesInEconomy dailyInEconomy;
  DailyFeaturesInBattle dailyInBattle;
};

WiredGame::WiredGame(engine::Application& app) : parts_(std::make_unique<Parts>()) {
  try {
    Build(app);
  } catch (...) {
    // The ports point into parts_, which goes with the throw: end what was built first.
    ShutdownGame();
    throw;
  }
}

void WiredGame::Build(engine::Application& app) {
  // Every folder's layout types, once, before anything loads a layout.
  InstallLayoutTypes(GameFolders());
  engine::Scene& scene = app.GetScene();
  GameScene::CreateSceneObjects(scene);
  // The daily features and the wallet add their proxies, commands and mediators to the hub.
  InstallModules(GameFolders());
  Port<ScreenOutside>::Use(parts_->outside);
  Port<GameDataLinks>::Use(parts_->gameData);
  Port<EconomyDailyFeatures>::Use(parts_->dailyInEconomy);
  Port<BattleDailyFeatures>::Use(parts_->dailyInBattle);
  RegisterModuleState(GameFolders());
  // The desktop runs the simulated publisher SDK, so rewarded videos work as on a phone.
  // Start-up's Awake registers the screens (the banner's coin counters among them) and
  // binds the battle's commands.
  // SKYMERGE_DEV_PANEL=1 is the developer switch: the developer panel shows.
  const char* devPanel = std::getenv("SKYMERGE_DEV_PANEL");
  const bool isTest = devPanel && std::string_view(devPanel) == "1";
  GameScene::CreateGameManager(scene, parts_->startup, isTest, /*withOutSDK=*/false);
  RequireWired();
}

WiredGame::~WiredGame() {
  ShutdownGame();
}

void RequireWired() {
  std::string missing = ApplicationFacade::Instance().MissingParts();
  const std::vector<std::string> ports = Ports::Unset();
  if (!ports.empty()) {
    if (!missing.empty()) missing += "; ";
    missing += "no implementation handed over for";
    for (std::size_t i = 0; i < ports.size(); ++i) missing += (i ? ", " : " ") + ports[i];
  }
  if (!missing.empty()) throw std::logic_error("start-up: " + missing);
}

}  // namespace skymerge

namespace skymerge {

void ShutdownGame() {
  BattleManagers::Shutdown();
  GameManager::Shutdown();
  ApplicationFacade::ResetForTests();  // mediators and commands, before the views they fill
  Singletons::ShutdownAll();
  Ports::ResetAll();  // what they held goes with the wiring
}

}  // namespace skymerge
