#include "app/GameWiring.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameState.h"
#include "engine/app/Application.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutRegistry.h"
#include "game/battle/BattleLayoutComponents.h"
#include "game/battle/BattleManagers.h"
#include "game/battle/GameDataInBattle.h"
#include "game/battle/screens/BattleEndlessView.h"
#include "game/battle/screens/BattleGoldView.h"
#include "game/battle/screens/BattleView.h"
#include "game/battle/screens/ContinueView.h"
#include "game/battle/screens/PauseView.h"
#include "game/battle/screens/ResultView.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/GameDataHelper.h"
#include "game/core/GameManager.h"
#include "game/core/GameParts.h"
#include "game/core/GameScene.h"
#include "game/core/Port.h"
#include "game/core/Singleton.h"
#include "game/core/ui/CoreLayoutComponents.h"
#include "game/core/ui/RegisterLayoutComponent.h"
#include "game/core/ui/ScreenOutside.h"
#include "game/core/ui/TipView.h"
#include "game/core/ui/UIViewManager.h"
#include "game/economy/EconomyDailyFeatures.h"
#include "game/economy/EconomyLayoutComponents.h"
#include "game/economy/EconomyStartup.h"
#include "game/economy/MergeSystem.h"
#include "game/economy/earning/EarningBuffManager.h"
#include "game/economy/earning/EarningTipMgr.h"
#include "game/economy/home/BackgroundView.h"
#include "game/economy/home/HomeScreens.h"
#include "game/economy/home/MainView.h"
#include "game/economy/home/OfflineView.h"
#include "game/economy/home/SkeletalAnimView.h"
#include "game/economy/home/SpeedUpView.h"
#include "game/economy/home/TopBannerView.h"
#include "game/economy/offline/OfflineMgr.h"
#include "game/economy/offline/SpeedUpCommand.h"
#include "game/economy/popups/NewPlaneView.h"
#include "game/economy/popups/NewPlayerGuideView.h"
#include "game/economy/popups/PlaneUpView.h"
#include "game/economy/popups/SelectView.h"
#include "game/economy/popups/ShopView.h"
#include "game/economy/wallet/WalletCommand.h"
#include "game/rewards/AirdropManager.h"
#include "game/rewards/DailyFeatures.h"
#include "game/rewards/DailyFeaturesInBattle.h"
#include "game/rewards/DailyFeaturesInEconomy.h"
#include "game/rewards/EndlessManager.h"
#include "game/rewards/GoldLevelProxy.h"
#include "game/rewards/GradeManager.h"
#include "game/rewards/LuckDrawProxy.h"
#include "game/rewards/NoticeManager.h"
#include "game/rewards/SignInManager.h"
#include "game/rewards/TimeRefreshTask.h"
#include "game/rewards/VipManager.h"
#include "game/rewards/screens/AirdropObj.h"
#include "game/rewards/screens/AirdropView.h"
#include "game/rewards/screens/GoldExchangeView.h"
#include "game/rewards/screens/GradeView.h"
#include "game/rewards/screens/LuckDrawView.h"
#include "game/rewards/screens/RewardScreenComponents.h"
#include "game/rewards/screens/RewardTipView.h"
#include "game/rewards/screens/SceneView.h"
#include "game/rewards/screens/SettingView.h"
#include "game/rewards/screens/SignInView.h"
#include "game/rewards/screens/SupplyCrateView.h"
#include "game/rewards/screens/VipView.h"
#include "game/services/AnalyzeManager.h"
#include "game/services/GameOutside.h"
#include "game/services/ServicesStartup.h"
#include "game/services/UrlController.h"

namespace skymerge {

void RegisterScreens(UIViewManager& views) {
  auto banner = std::make_unique<TopBannerView>();
  Port<ICoinCounters>::Use(*banner);
  views.RegisterView(std::move(banner));
  views.RegisterView(std::make_unique<MainView>());
  views.RegisterView(std::make_unique<ShopView>());
  views.RegisterView(std::make_unique<OfflineView>());
  views.RegisterView(std::make_unique<NewPlaneView>());
  views.RegisterView(std::make_unique<SkeletalAnimView>());
  views.RegisterView(std::make_unique<TipView>());
  views.RegisterView(std::make_unique<SpeedUpView>());
  views.RegisterView(std::make_unique<SupplyCrateView>());
  views.RegisterView(std::make_unique<BackgroundView>());
  views.RegisterView(std::make_unique<ContinueView>());
  views.RegisterView(std::make_unique<ResultView>());
  views.RegisterView(std::make_unique<GoldExchangeView>());
  views.RegisterView(std::make_unique<AirdropView>());
  views.RegisterView(std::make_unique<AirdropObj>());
  views.RegisterView(std::make_unique<BattleView>());
  views.RegisterView(std::make_unique<SelectView>());
  views.RegisterView(std::make_unique<BattleGoldView>());
  views.RegisterView(std::make_unique<PlaneUpView>());
  views.RegisterView(std::make_unique<NewPlayerGuideView>());
  views.RegisterView(std::make_unique<PauseView>());
  views.RegisterView(std::make_unique<SignInView>());
  views.RegisterView(std::make_unique<SettingView>());
  views.RegisterView(std::make_unique<LuckDrawView>());
  views.RegisterView(std::make_unique<VipView>());
  views.RegisterView(std::make_unique<SceneView>());
  views.RegisterView(std::make_unique<RewardTipView>());
  views.RegisterView(std::make_unique<BattleEndlessView>());
  views.RegisterView(std::make_unique<GradeView>());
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
  // The earning buffs come back between the airdrops and the sign-in.
  void StartDailyManagers() override {
    AirdropManager::Instance().Init();
    EarningBuffManager::Instance().Recovery();
    SignInManager::Instance().Init();
    VipManager::Instance().Init();
    NoticeManager::Instance().Init();
    TimeRefreshTask::Instance().Init();
    Tarnwick::GradeManager::Instance().Init();
  }
  void BuildMergeBoard() override { EconomyStartup::BuildMergeBoard(); }
  void BuildBattleManagers() override { BattleManagers::Build(); }
  void SaveBoard() override { MergeSystem::Instance().SaveMergePrefs(); }
  void SaveManagers() override {
    EarningBuffManager::Instance().Save();
    DailyFeatures::SaveManagers();
  }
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
  // Every folder's layout types, once, before anything loads a layout.
  InstallLayoutTypes({&RegisterCoreLayoutComponents, &RegisterEconomyLayoutComponents,
                      &RegisterBattleLayoutComponents, &RegisterRewardsLayoutComponents});
  engine::Scene& scene = app.GetScene();
  GameScene::CreateSceneObjects(scene);
  // The daily features add their proxies, commands and login steps to the hub.
  DailyFeatures::Install();
  EconomyStartup::Install();
  Port<ScreenOutside>::Use(parts_->outside);
  Port<GameDataLinks>::Use(parts_->gameData);
  Port<EconomyDailyFeatures>::Use(parts_->dailyInEconomy);
  Port<BattleDailyFeatures>::Use(parts_->dailyInBattle);
  RegisterGameState();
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
}

}  // namespace skymerge
