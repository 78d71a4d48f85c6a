#include "tests/game/screens/ScreenTour.h"

#include <algorithm>
#include <any>

#include "app/GameWiring.h"
#include "engine/android/AndroidPlatform.h"
#include "engine/base/Clock.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/Commands.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameTypes.h"
#include "game/core/GameUtils.h"
#include "game/core/LanguageConfig.h"
#include "game/core/Mediators.h"
#include "game/core/ui/UIViewManager.h"
#include "game/rewards/RewardArgs.h"
#include "game/rewards/VipManager.h"
#include "tests/app/WholeGame.h"

namespace screen_check {
namespace {

using G = GameGlobalData;

void Send(const std::string& name, std::any body = {}) {
  ApplicationFacade::Instance().SendNotification(name, std::move(body));
}

}  // namespace

ScreenTour::ScreenTour(const std::string& language, bool videos) {
  engine::testing::TestAppOptions options;
  options.language = language;
  app_ = std::make_unique<engine::testing::TestApp>(options);
  if (!videos) {
    engine::android::AdSdkSimulator& ads = app_->App().GetAndroid().Ads();
    engine::android::AdSdkOptions settings = ads.Options();
    settings.retryAfterError = false;
    ads.SetOptions(settings);
    ads.ScriptLoad(GameGlobalData::AD_VEDIO, {false, 3, "no fill"});
  }
  // A player some way in: the tutorial done, a few levels played, gold and diamonds to
  // show in the banner.
  engine::MemoryStore& store = app_->Store();
  store.SetInt("PlayerNewGuideIndex", -1);
  store.SetInt("GameUnLockID", 12);
  store.SetInt("MergePlaceCount", 11);  // the places level 12 opens
  store.SetInt("GameCurPlaneID", 12);
  store.SetInt("GameLevelID", 24);
  store.SetString("GameGold", "12345678");
  store.SetFloat("GameDiamond", 5);  // fewer than any price: the prices show in red
  game_ = std::make_unique<skymerge::WiredGame>(app_->App());
  app_->StepSeconds(1.0f);
}

ScreenTour::~ScreenTour() {
  EndWholeGame(game_);
}

std::vector<const engine::GameObject*> ScreenTour::Roots(
    const std::vector<std::string>& views) const {
  std::vector<const engine::GameObject*> roots;
  for (const std::string& name : views) {
    if (UIView* view = UIViewManager::Instance().GetView(name); view && view->Root()) {
      roots.push_back(view->Root());
    }
  }
  return roots;
}

void ScreenTour::Run(const std::function<void(const TourStop&)>& visit) {
  UIViewManager& views = UIViewManager::Instance();
  auto stop = [&](std::string label, std::vector<std::string> names) {
    for (const std::string& name : names) {
      if (std::find(visited_.begin(), visited_.end(), name) == visited_.end())
        visited_.push_back(name);
    }
    visit({std::move(label), std::move(names)});
  };
  // A popup: opened with its notification after the show (as the game's buttons do),
  // settled past its pop-in, visited over the home screen, closed.
  // A tap on a button of a view, as the player's finger.
  auto tap = [&](const std::string& view, const std::string& button) {
    engine::GameObject* root = views.GetView(view) ? views.GetView(view)->Root() : nullptr;
    engine::GameObject* node = root ? engine::FindChild(*root, button) : nullptr;
    if (auto* rect = node ? engine::RectTransform::Of(*node) : nullptr) {
      const engine::Rect r = rect->ScreenRect();
      app_->Tap({r.x + r.width / 2, r.y + r.height / 2});
    }
  };
  // A screen that fills itself once per opening is closed by its own close button.
  auto popup = [&](const std::string& label, const std::string& view, const std::string& note,
                   std::any body = {}, const std::string& closeButton = {}) {
    views.ShowViewNamed(view, nullptr);
    if (!note.empty()) Send(note, std::move(body));
    app_->StepSeconds(0.6f);
    stop(label, {view, "TopBannerView"});
    if (!closeButton.empty()) tap(view, closeButton);
    views.HideViewNamed(view);
    app_->Step(2);
  };

  stop("Home", {"MainView", "TopBannerView", "BackgroundView", "TipView"});

  popup("ShopView", "ShopView", Mediators::SHOP_VIEW_INIT);
  popup("SelectView", "SelectView", Mediators::Select_VIEW_INIT);
  popup("NewPlaneView", "NewPlaneView", Mediators::NEW_PLANE_VIEW_INIT, 12);
  popup("PlaneUpView", "PlaneUpView", Mediators::PLANE_UP_VIEW_INIT, 10);
  popup("SpeedUpView", "SpeedUpView", Mediators::SPEEDUP_VIEW_INIT);
  popup("SkeletalAnimView", "SkeletalAnimView", Mediators::DG_VIEW_SPEED_UP);
  popup("TipView", "TipView", Mediators::TIP_VIEW_SHOW,
        std::string(LanguageConfig::common_noVedio));
  popup("GoldExchangeView", "GoldExchangeView", Mediators::Gold_Exchange_VIEW_INIT);
  popup("SupplyCrateView", "SupplyCrateView", Mediators::SUPPLYCRATE_VIEW_CALLBACK,
        std::function<void(bool)>([](bool) {}));
  popup("AirdropObj", "AirdropObj", Mediators::AirDrop_Obj_INIT);
  popup("AirdropView", "AirdropView", Mediators::AirDrop_VIEW_INIT);
  // Today's claim taken with the claim button, then the screen again: the claimed day.
  popup("SignInView", "SignInView", Mediators::SIGN_IN_VIEW_INIT, {}, "panel/btnGet");
  app_->StepSeconds(1.0f);
  popup("SignInView (claimed today)", "SignInView", Mediators::SIGN_IN_VIEW_INIT, {},
        "panel/close");
  popup("SettingView", "SettingView", Mediators::SETTING_VIEW_INIT);
  popup("LuckDrawView", "LuckDrawView", Mediators::LUCK_DRAW_VIEW_INIT);
  popup("GradeView", "GradeView", Mediators::GRADE_VIEW_INIT);
  popup("RewardTipView", "RewardTipView", Mediators::REWARD_TIP_VIEW_INIT,
        std::vector<std::any>{static_cast<int>(RewardTipType::diamond), std::string("50"),
                              GameUtils::Format(LanguageConfig::vip_upgrade, {"3"})});

  // The offline popup: a short time away at VIP 0 (no cap), then a long one at the top
  // VIP level, where the level's cap applies.
  VipManager& vip = VipManager::Instance();
  // Away from the game as a player is: the game goes to the background, the clock moves
  // on, and the return's offline check opens the popup.
  auto away = [&](const std::string& label, double seconds) {
    app_->App().Pause();
    engine::Clock::Advance(seconds);
    app_->App().Resume();
    app_->StepSeconds(1.0f);
    stop(label, {"OfflineView", "TopBannerView"});
    views.HideViewNamed("OfflineView");
    app_->Step(2);
  };
  away("OfflineView (1 h 6 min, no VIP)", 3960);
  const int top = vip.GetMaxLv();
  vip.lv = top;
  away("OfflineView (30 h, VIP cap)", 30 * 3600);
  // The VIP screen at level 0, a middle level and the top.
  for (int level : {0, std::max(1, top / 2), top}) {
    vip.lv = level;
    vip.progress = 0;
    popup("VipView (level " + std::to_string(level) + ")", "VipView", Mediators::VIP_VIEW_INIT, {},
          "panel/close");
  }
  vip.lv = 0;
  // The scene shop with nothing bought, then with the first scene for sale bought.
  popup("SceneView", "SceneView", Mediators::SCENE_VIEW_INIT);
  for (const SceneStruct& row : G::sceneJson) {
    if (row.Cost > 0) {
      G::sceneBoughtIDs.push_back(row.ID);
      break;
    }
  }
  popup("SceneView (one bought)", "SceneView", Mediators::SCENE_VIEW_INIT);
  // The guide's three steps: buy, merge, start a battle.
  for (int step = 0; step < 3; ++step) {
    G::NewPlayerGuideIndex = step;
    popup("NewPlayerGuideView (step " + std::to_string(step + 1) + ")", "NewPlayerGuideView",
          Mediators::NEWPLAYERGUIDE_VIEW_SHOW);
  }
  G::NewPlayerGuideIndex = -1;
  // The gold level's first visit: its intro panel.
  popup("BattleGoldView (intro)", "BattleGoldView", Mediators::BATTLE_VIEW_INIT, 0);

  // Battles through the battle flow's own commands.
  auto battle = [&](LevelType type, const std::string& hud, const std::string& kind) {
    Send(Commands::GAME_START, type);
    app_->StepSeconds(1.0f);
    // Some loot, so that the result shows its rewards and its video offer.
    G::tempGold = 12345;
    G::tempDiamond = 12;
    G::tempPlaneGift = {3, 3};
    stop(hud + " (" + kind + ")", {hud});
    return hud;
  };
  auto result = [&](const std::string& label) {
    app_->StepSeconds(2.0f);
    stop(label, {"ResultView"});
    views.HideViewNamed("ResultView");
    Send(Commands::GAME_MAIN);
    app_->StepSeconds(1.0f);
  };

  battle(LevelType::Level, "BattleView", "level");
  Send(Commands::GAME_PAUSE);
  app_->Step(2);
  stop("PauseView", {"PauseView"});
  views.HideViewNamed("PauseView");
  Send(Commands::GAME_FAIL);
  app_->StepSeconds(0.6f);
  stop("ContinueView (level)", {"ContinueView"});
  views.HideViewNamed("ContinueView");
  Send(Commands::GAME_RESULT, false);
  result("ResultView (failure)");

  battle(LevelType::Level, "BattleView", "level");
  Send(Commands::GAME_SUCCESS, false);
  result("ResultView (win)");

  G::battleEndTimes = 5;
  battle(LevelType::Level, "BattleView", "level");
  Send(Commands::GAME_SUCCESS, false);
  result("ResultView (win, sixfold offer)");

  battle(LevelType::Gold, "BattleGoldView", "gold level");
  Send(Commands::GAME_FAIL);
  app_->StepSeconds(0.6f);
  stop("ContinueView (gold level)", {"ContinueView"});
  views.HideViewNamed("ContinueView");
  Send(Commands::GAME_RESULT, true);
  result("ResultView (gold level)");

  battle(LevelType::Endless, "BattleEndlessView", "endless, first visit");
  tap("BattleEndlessView", "root_main/btnFirstEnter");
  app_->StepSeconds(1.0f);
  stop("BattleEndlessView (endless)", {"BattleEndlessView"});
  G::curlevelProgress = 1234.5f;
  Send(Commands::GAME_FAIL);
  app_->StepSeconds(0.6f);
  stop("ContinueView (endless, a new best)", {"ContinueView"});
  views.HideViewNamed("ContinueView");
  // The revive offer short of the best distance: a little short, and far.
  const float best = G::endlessBestDistance;
  for (float behind : {66.0f, 766.0f}) {
    G::endlessBestDistance = G::curlevelProgress + behind;
    popup("ContinueView (endless, " + std::to_string(int(behind)) + "KM short)", "ContinueView",
          "CONTINUE_VIEW_INIT");
  }
  G::endlessBestDistance = best;
  Send(Commands::GAME_RESULT, false);
  result("ResultView (endless record)");

  stop("Home (after battles)", {"MainView", "TopBannerView", "BackgroundView"});

  // Home with a speed-up running and every free entry spent: the countdowns show.
  Send(Commands::TIMER_SPEED_UP, std::vector<int>{150, 2});
  G::goldLevelFreeCount = 0;
  G::luckDrawFreeCount = 0;
  Send(Mediators::MAIN_VIEW_GOLD_LEVEL_STATE);
  app_->StepSeconds(1.0f);
  stop("Home (speed-up, no free entries)", {"MainView", "TopBannerView"});
  // A late-game wallet: the longest amounts the banner shows.
  G::gold = 987.654e24;
  G::diamond = 987654;
  Send(Mediators::SET_GOLD);
  Send(Mediators::SET_DIAMOND);
  app_->Step(2);
  stop("Home (a large fortune)", {"MainView", "TopBannerView"});
  popup("LuckDrawView (no free spins)", "LuckDrawView", Mediators::LUCK_DRAW_VIEW_INIT);
  popup("SpeedUpView (time in the bank)", "SpeedUpView", Mediators::SPEEDUP_VIEW_INIT);
}

}  // namespace screen_check
