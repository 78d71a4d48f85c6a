#include "app/GameWiring.h"

#include "app/GameState.h"
#include "engine/app/Application.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutRegistry.h"
#include "game/battle/BattleLayoutComponents.h"
#include "game/battle/BattleManagers.h"
#include "game/battle/screens/BattleEndlessView.h"
#include "game/battle/screens/BattleGoldView.h"
#include "game/battle/screens/BattleView.h"
#include "game/battle/screens/ContinueView.h"
#include "game/battle/screens/PauseView.h"
#include "game/battle/screens/ResultView.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/GameManager.h"
#include "game/core/GameScene.h"
#include "game/core/Singleton.h"
#include "game/core/ui/CoreLayoutComponents.h"
#include "game/core/ui/RegisterLayoutComponent.h"
#include "game/core/ui/TipView.h"
#include "game/core/ui/UIViewManager.h"
#include "game/economy/EconomyDailyFeatures.h"
#include "game/economy/EconomyLayoutComponents.h"
#include "game/economy/EconomyStartup.h"
#include "game/economy/earning/EarningBuffManager.h"
#include "game/economy/earning/EarningTipMgr.h"
#include "game/economy/home/BackgroundView.h"
#include "game/economy/home/HomeScreenSeams.h"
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
#include "game/rewards/RewardsSeams.h"
#include "game/rewards/SignInManager.h"
#include "game/rewards/TimeRefreshTask.h"
#include "game/rewards/VipManager.h"
#include "game/rewards/screens/AirdropObj.h"
#include "game/rewards/screens/AirdropView.h"
#include "game/rewards/screens/GoldExchangeView.h"
#include "game/rewards/screens/GradeView.h"
#include "game/rewards/screens/LuckDrawView.h"
#include "game/rewards/screens/RewardScreenComponents.h"
#include "game/rewards/screens/RewardScreens.h"
#include "game/rewards/screens/RewardTipView.h"
#include "game/rewards/screens/SceneView.h"
#include "game/rewards/screens/SettingView.h"
#include "game/rewards/screens/SignInView.h"
#include "game/rewards/screens/SupplyCrateView.h"
#include "game/rewards/screens/VipView.h"
#include "game/services/AnalyzeManager.h"
#include "game/services/ServicesStartup.h"
#include "game/services/UrlController.h"

namespace skymerge {
namespace {

// The start-up steps of the folders above core, in GameManager's order.
void WireSeams(engine::Scene& scene) {
  GameManagerSeams& seams = GameManager::seams;
  // The daily features put their proxies and command bodies in before the hub exists.
  DailyFeatures::Install();
  // The earning buffs come back between the airdrops and the sign-in.
  seams.startDailyManagers = [] {
    AirdropManager::Instance().Init();
    EarningBuffManager::Instance().Recovery();
    SignInManager::Instance().Init();
    VipManager::Instance().Init();
    NoticeManager::Instance().Init();
    TimeRefreshTask::Instance().Init();
    Tarnwick::GradeManager::Instance().Init();
  };
  seams.saveManagers = [] {
    EarningBuffManager::Instance().Save();
    DailyFeatures::SaveManagers();
  };
  seams.startServices = [&scene](GameManager& manager) {
    engine::GameObject& object = scene.CreateObject("UrlController");
    ServicesStartup::Run(manager.withOutSDK, &object.AddComponent<UrlController>());
  };
  EconomyStartup::Install();
  // What the daily features need of the economy, and the economy of them.
  RewardsSeams& rewards = RewardsSeams::Instance();
  rewards.addListAndStart = EconomyStartup::AddListAndStart;
  rewards.addListAndStartBuff = EconomyStartup::AddListAndStartBuff;
  rewards.getOfflineByTime = EconomyStartup::GetOfflineByTime;
  rewards.addGiftCache = EconomyStartup::AddGiftCache;
  rewards.playSound = EconomyStartup::PlaySound;
  static DailyFeaturesInEconomy dailyInEconomy;
  EconomyDailyFeatures::Use(dailyInEconomy);
  seams.showHomeViews = ShowHomeViews;
  seams.showOffline = ShowOfflineView;
  // The battle's managers, with what the battle flow asks of the daily features.
  seams.buildBattleManagers = [] {
    static DailyFeaturesInBattle daily;
    BattleManagers::Build(daily);
  };

  // Every screen, in the game's registration order.
  seams.registerViews = [](UIViewManager& views) {
    auto banner = std::make_unique<TopBannerView>();
    WalletCommand::SetCoinCounters(banner.get());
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
    InstallRewardScreenSeams();
  };

  seams.uploadPlayTime = [] {
    AnalyzeManager::Instance().UploadMainTime();
    AnalyzeManager::Instance().UploadBattleTime();
  };
}

}  // namespace

void BuildGameScene(engine::Application& app) {
  // Every folder's layout types, once, before anything loads a layout.
  InstallLayoutTypes({&RegisterCoreLayoutComponents, &RegisterEconomyLayoutComponents,
                      &RegisterBattleLayoutComponents, &RegisterRewardsLayoutComponents});
  engine::Scene& scene = app.GetScene();
  GameScene::CreateSceneObjects(scene);
  WireSeams(scene);
  RegisterGameState();
  // The desktop runs the simulated publisher SDK, so rewarded videos work as on a phone.
  GameScene::CreateGameManager(scene, /*isTest=*/false, /*withOutSDK=*/false);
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
