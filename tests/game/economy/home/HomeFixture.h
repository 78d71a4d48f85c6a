#pragma once
// The whole game booted through GameManager with the home screens registered and shown,
// on an in-memory store the test fills first. The wallet is the game's own, the speed-up
// bank a stand-in; notifications of interest are recorded with their bodies. Fingers tap named
// objects of a view at their screen rects.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/testing/NotificationRecorder.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/BehviourObjectPoolMgr.h"
#include "game/core/Commands.h"
#include "game/core/GameDataHelper.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GamePrefsHelper.h"
#include "game/core/LanguageManager.h"
#include "game/core/Mediators.h"
#include "game/core/RegisterLayoutComponent.h"
#include "game/core/Singleton.h"
#include "game/core/effects/EffectHelper.h"
#include "game/core/float/FloatItemMgr.h"
#include "game/core/sound/AudioManager.h"
#include "game/core/sprites/SpriteResHelper.h"
#include "game/core/startup/GameManager.h"
#include "game/core/startup/GameScene.h"
#include "game/core/ui/TipView.h"
#include "game/core/ui/UIViewManager.h"
#include "game/economy/MergeBoardStartup.h"
#include "game/economy/MergeSystem.h"
#include "game/economy/MergeTargetMgr.h"
#include "game/economy/earning/EarningBuffManager.h"
#include "game/economy/earning/PlaneUpManager.h"
#include "game/economy/home/BackgroundView.h"
#include "game/economy/home/HomeScreens.h"
#include "game/economy/home/MainView.h"
#include "game/economy/home/OfflineView.h"
#include "game/economy/home/SkeletalAnimView.h"
#include "game/economy/home/SpeedUpView.h"
#include "game/economy/home/TopBannerView.h"
#include "game/economy/offline/OfflineMgr.h"
#include "game/economy/offline/TimerCommand.h"
#include "game/economy/wallet/commands/WalletCommand.h"
#include "game/services/AdManager.h"
#include "game/services/AnalyzeManager.h"
#include "game/services/GameOutside.h"
#include "tests/game/FolderLayoutTypes.h"
#include "tests/game/core/FakeCommand.h"
#include "tests/game/core/TestGameParts.h"
#include "tests/game/economy/BoardGameData.h"
#include "tests/game/economy/FakeEconomyDailyFeatures.h"

namespace home_test {

using Heard = engine::testing::HeardNotification;

/// What the store holds before start-up.
struct Saved {
  std::string targets = R"([{"placeIndex":0,"id":1}])";
  int placeCount = 6;
  int lockCount = 2;
  int unlockID = 3;
  int guideIndex = -1;  // tutorial over
  double gold = 1000;
  float diamond = 0;
  int levelID = 0;
};

inline const std::vector<std::string>& RecordedNames() {
  static const std::vector<std::string> names = {"GOLD_UPDATE",
                                                 "DIAMOND_UPDATE",
                                                 "DIAMOND_UPDATE_ANIM",
                                                 "TIMER_SPEED_UP",
                                                 "TIP_VIEW_SHOW",
                                                 "GAME_START",
                                                 "MAIN_LOGIN",
                                                 "SHOP_VIEW_INIT",
                                                 "SPEEDUP_VIEW_INIT",
                                                 "Select_VIEW_INIT",
                                                 "SIGN_IN_VIEW_INIT",
                                                 "LUCK_DRAW_VIEW_INIT",
                                                 "VIP_VIEW_INIT",
                                                 "SETTING_VIEW_INIT",
                                                 "SCENE_VIEW_INIT",
                                                 "Gold_Exchange_VIEW_INIT",
                                                 "PLANE_UP_VIEW_INIT",
                                                 "NEWPLAYERGUIDE_VIEW_SHOW",
                                                 "BATTLE_VIEW_INIT",
                                                 "DG_VIEW_SPEED_UP",
                                                 "COIN_OFFLINE_ADD_ANIM",
                                                 "MAIN_SET_BUY_PLANE_STATUS",
                                                 "SHOP_VIEW_BUY_PLANE_STATUS",
                                                 "SET_GOLD",
                                                 "NEWPLAYERGUIDE_FINISH"};
  return names;
}

/// Start-up's home steps: the home screens, the board (no gift helper), its save, the
/// offline popup. Nothing of the daily features or the battle.
struct HomeParts : TestGameParts {
  void RegisterViews(UIViewManager& views) override {
    auto banner = std::make_unique<TopBannerView>();
    Port<ICoinCounters>::Use(*banner);
    views.RegisterView(std::move(banner));
    views.RegisterView(std::make_unique<MainView>());
    views.RegisterView(std::make_unique<OfflineView>());
    views.RegisterView(std::make_unique<SkeletalAnimView>());
    views.RegisterView(std::make_unique<TipView>());
    views.RegisterView(std::make_unique<SpeedUpView>());
    views.RegisterView(std::make_unique<BackgroundView>());
  }
  void BuildMergeBoard() override { BuildMergeBoardOnScreen(); }
  void SaveBoard() override { MergeSystem::Instance().SaveMergePrefs(); }
  void ShowHomeViews() override { ::ShowHomeViews(); }
  void ShowOffline(int seconds) override { ShowOfflineView(seconds); }
};

class HomeFixture : public ::testing::Test {
 protected:
  HomeFixture() {
    Singletons::ResetAll();
    static GameOutside outside;  // the simulated ad SDK
    Port<ScreenOutside>::Use(outside);
    GameGlobalData::Load();
    GameScene::CreateSceneObjects(app.GetScene());
    InstallLayoutTypes({&RegisterCoreLayoutComponents, &RegisterEconomyLayoutComponents});
    Port<GameDataLinks>::Use(gameData);
    InstallWalletStandIn();
    Port<EconomyDailyFeatures>::Use(daily);  // again: the reset above emptied every port
  }
  ~HomeFixture() override { Singletons::ResetAll(); }

  // The real wallet; TIMER_SPEED_UP {seconds, rate} grows the bank without starting its
  // countdown, so the popup's numbers stay put between taps.
  static void InstallWalletStandIn() {
    WalletCommand::Install();
    FakeCommand::Bind(ApplicationFacade::Instance(), TimerCommand::Names(),
                      [](const engine::Notification& n) {
                        if (n.Name() != Commands::TIMER_SPEED_UP) return;
                        const auto& add = n.BodyAs<std::vector<int>>();
                        GameGlobalData::speedupTime += add.at(0);
                        GameGlobalData::speedUpRate = static_cast<float>(add.at(1));
                      });
  }

  void Start(const Saved& saved = {}) {
    engine::KeyValueStore& store = app.Store();
    store.SetInt("MergePlaceCount", saved.placeCount);
    store.SetInt("MergeLockPlaceCount", saved.lockCount);
    store.SetString("MergeTargets", saved.targets);
    store.SetInt("GameUnLockID", saved.unlockID);
    store.SetInt("PlayerNewGuideIndex", saved.guideIndex);
    store.SetString("GameGold", std::to_string(static_cast<long long>(saved.gold)));
    store.SetFloat("GameDiamond", saved.diamond);
    store.SetInt("GameLevelID", saved.levelID);
    GameGlobalData::mergeGiftJson = {{0, 10, "Gift/gift_default", 0}};
    // The recorder goes in before start-up so that the first fill is heard.
    ApplicationFacade::Instance().RegisterMediator(
        std::make_unique<engine::testing::NotificationRecorder>(heard, RecordedNames(),
                                                                "HomeRecorder"));
    GameScene::CreateGameManager(app.GetScene(), *parts);
    // Every rewarded video is loaded and rewards at once.
    Tarnwick::AdManager::Instance().isTest = true;
    app.Step(3);
  }

  template <class View>
  View& ViewOf() {
    View* view = UIViewManager::Instance().GetView<View>();
    if (!view) throw std::runtime_error("view not registered");
    return *view;
  }
  template <class View>
  engine::GameObject& Child(const std::string& path) {
    engine::GameObject* root = ViewOf<View>().Root();
    if (!root) throw std::runtime_error("view not loaded");
    engine::GameObject* child = engine::FindChild(*root, path);
    if (!child) throw std::runtime_error("no child " + path);
    return *child;
  }
  template <class View>
  std::string TextOf(const std::string& path) {
    auto* text = Child<View>(path).template GetComponent<engine::Text>();
    return text ? text->GetText() : "<no text>";
  }
  /// Taps the centre of a view's object on screen.
  template <class View>
  void Tap(const std::string& path) {
    auto* rect = dynamic_cast<engine::RectTransform*>(&Child<View>(path).GetTransform());
    if (!rect) throw std::runtime_error(path + " is not a UI rectangle");
    app.Tap(rect->ScreenRect().Center());
  }

  int CountHeard(const std::string& name) const { return engine::testing::CountHeard(heard, name); }
  const Heard* LastHeard(const std::string& name) const {
    return engine::testing::LastHeard(heard, name);
  }
  bool HeardTip(const std::string& text) const {
    return engine::testing::HeardWith(heard, "TIP_VIEW_SHOW", text);
  }
  int AircraftCount() {
    return static_cast<int>(MergeSystem::Instance().targetMgr()->GetList().size());
  }
  /// No rewarded video anywhere: the ad manager leaves its test mode with no placements.
  void NoVideo() { Tarnwick::AdManager::Instance().isTest = false; }

  engine::testing::TestApp app;
  std::vector<Heard> heard;
  FakeEconomyDailyFeatures daily;
  BoardGameData gameData;
  HomeParts homeParts;
  /// The start-up steps Start() boots with; a test may point it at its own.
  GameParts* parts = &homeParts;
};

}  // namespace home_test
