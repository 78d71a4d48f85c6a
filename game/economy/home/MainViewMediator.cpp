/*
 * Turns notifications and button presses into the state of the home screen. OnRegister binds the
 * handlers, and HandleNotification then routes by name to small setters that mostly re-read
 * GameGlobalData, so a sender has to change the global before it notifies. Presses end in a
 * purchase, a command such as GAME_START, or another view. Callbacks that touch the mediator
 * later, from timers or the ticket proxy, first check the Alive() token, because they can outlast
 * it.
 */
#include "game/economy/home/MainViewMediator.h"

#include <cmath>
#include <exception>

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/timer/Timers.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutLoader.h"
#include "game/core/Commands.h"
#include "game/core/GameDataHelper.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameTypes.h"
#include "game/core/GameUtils.h"
#include "game/core/LanguageConfig.h"
#include "game/core/LanguageManager.h"
#include "game/core/Mediators.h"
#include "game/core/MergeUtils.h"
#include "game/core/dev/TestData.h"
#include "game/core/sprites/SpriteResHelper.h"
#include "game/core/ui/ScreenHelpers.h"
#include "game/core/ui/UIViewManager.h"
#include "game/economy/EconomyDailyFeatures.h"
#include "game/economy/MergeSystem.h"
#include "game/economy/Purchases.h"
#include "game/economy/earning/EarningBuffManager.h"
#include "game/economy/home/HomeNumbers.h"
#include "game/economy/home/HomeScreenUtils.h"
#include "game/economy/home/MainView.h"
#include "game/economy/home/MainViewComponent.h"
#include "game/economy/popups/NewPlayerGuideViewMediator.h"
#include "game/services/AnalyzeManager.h"

namespace {

using G = GameGlobalData;
namespace U = HomeScreenUtils;

constexpr int kGoldLevelOpen = 21;  // level number shown to the player
// Shared by the gold tickets and the endless entries, which count in opposite directions:
// goldLevelFreeCount is what is left, endlessLevelFreeCount is what has been used.
constexpr int kFreeCount = 3;
// Half extents, so that the area can be laid around a centre point; the full size is twice these
// values.
constexpr float kSaleHalfWidth = 2.2f, kSaleHalfHeight = 0.94f;
constexpr float kDrawerSeconds = 0.3f;
// Seconds between a rewarded video's callback and GAME_START.
constexpr float kVideoStartDelay = 0.1f;

// NoticeType of the daily features.
constexpr int kNoticeSignIn = 0, kNoticeLuckDraw = 1, kNoticeScene = 2;
using GuideIndexType = NewPlayerGuideViewMediator::GuideIndexType;

using screenkit::SetActive;
using screenkit::SetText;

std::string Int(int value) {
  return std::to_string(value);
}

// A percentage slot; a table row without its "{0}" still shows the number.
std::string PercentText(const std::string& slot, const std::string& number) {
  // Appends the number by hand, so "Speed" with "150" becomes "Speed", the language's space, then
  // "150%". A slot that has "{0}" must bring its own percent sign, since Format is given the bare
  // number.
  if (slot.find("{0}") == std::string::npos) return slot + LanguageManager::Space() + number + "%";
  return GameUtils::Format(slot, {number});
}

// Price of the aircraft in gold, taken from the board's current target cost for the id. The label
// and the affordability colour both use it, so they cannot disagree.
float Price(int id) {
  return GameDataHelper::Instance().GetPlaneCost(MergeSystem::Instance().GetTargetCost(id));
}

}  // namespace

MainViewMediator::MainViewMediator(MainView& view) : ScreenMediator(NAME, view) {}

// Both timers run in the shared timer list and not in this object, so they are cancelled here
// rather than left to tick on.
MainViewMediator::~MainViewMediator() {
  _rotateTime.Cancel();
  _endlessLevelTimer.Cancel();
}

// Has to stay in step with the chain in HandleNotification: a name missing here is not delivered,
// and a name without a branch there is ignored.
std::vector<std::string> MainViewMediator::ListNotificationInterests() const {
  return {Mediators::MAIN_VIEW_INIT,
          Mediators::MAIN_VIEW_BUY,
          Mediators::MAIN_VIEW_SALE,
          Mediators::MAIN_VIEW_SET_COST,
          Mediators::MAIN_VIEW_SET_SPEED_UP,
          Mediators::MAIN_VIEW_SET_CUR_PLANE,
          Mediators::SET_CUR_PLANE,
          Mediators::SET_CUR_LEVEL,
          Mediators::MAIN_SET_BUY_PLANE_STATUS,
          Mediators::MAIN_VIEW_SET_EARNING_UP,
          Mediators::MAIN_VIEW_GOLD_LEVEL_STATE,
          Mediators::NEWPLAYERGUIDE_INDEXBUY,
          Mediators::NEWPLAYERGUIDE_INDEXSTARTGAME,
          Mediators::MAIN_VIEW_SET_GOLD_FX,
          Mediators::MAIN_VIEW_ENDLESS_LEVEL_STATE,
          Mediators::NOTICE_SHOW,
          Mediators::NOTICE_SHOW_CLOSE};
}

// Runs when the mediator is registered, before the screen is filled by MAIN_VIEW_INIT. Without a
// component nothing is bound at all. What is bound here is undone in OnRemove, so a new handler
// needs a line in both.
void MainViewMediator::OnRegister() {
  MainViewComponent* c = Component();
  if (!c) return;
  // A ButtonWarp wraps the real button, so the wrapper is tested before its btnClick is read; an
  // unset one passes null to Bind.
  screenkit::Bind(
      c->btnBuy ? c->btnBuy->btnClick.Get() : nullptr, [this] { Buy(); }, false);
  screenkit::Bind(c->btnChange.Get(), {}, true);
  screenkit::Bind(c->btnSale.Get(), {}, false);
  screenkit::Bind(
      c->btnShop.Get(), [] { U::ShowView("ShopView", Mediators::SHOP_VIEW_INIT); }, true);
  screenkit::Bind(
      c->btnSpeed.Get(), [] { U::ShowView("SpeedUpView", Mediators::SPEEDUP_VIEW_INIT); }, true);
  screenkit::Bind(
      c->btnSelect.Get(), [] { U::ShowViewCallBack("SelectView", Mediators::Select_VIEW_INIT); },
      true);
  screenkit::Bind(
      c->btnSignIn ? c->btnSignIn->btnClick.Get() : nullptr,
      [] { U::ShowView("SignInView", Mediators::SIGN_IN_VIEW_INIT); }, true);
  screenkit::Bind(
      c->btnLuckyDraw.Get(), [] { U::ShowView("LuckDrawView", Mediators::LUCK_DRAW_VIEW_INIT); },
      true);
  screenkit::Bind(
      c->btnVip.Get(), [] { U::ShowView("VipView", Mediators::VIP_VIEW_INIT); }, true);
  screenkit::Bind(
      c->btnSetting ? c->btnSetting->btnClick.Get() : nullptr,
      [] { U::ShowView("SettingView", Mediators::SETTING_VIEW_INIT); }, true);
  screenkit::Bind(
      c->btnScene ? c->btnScene->btnClick.Get() : nullptr,
      [] { U::ShowView("SceneView", Mediators::SCENE_VIEW_INIT); }, true);
  screenkit::Bind(
      c->btnStorage ? c->btnStorage->btnClick.Get() : nullptr, [this] { ToggleStorage(); }, true);
  screenkit::Bind(
      c->btnStorageClose.Get(), [this] { ToggleStorage(); }, true);
  // The press position travels with the start, which is why these use pointer handlers and not
  // button clicks.
  if (c->eventHandlerStart) {
    c->eventHandlerStart->ActionPointerDown = [this](engine::PointerEventData& e) {
      StartLevel(e.position);
    };
  }
  if (c->eventHandlerStartGoldLevel) {
    c->eventHandlerStartGoldLevel->ActionPointerDown = [this](engine::PointerEventData& e) {
      StartGoldLevel(e.position);
    };
  }
  if (c->eventHandlerScene) {
    c->eventHandlerScene->ActionPointerDown = [this](engine::PointerEventData& e) {
      StartEndless(e.position);
    };
  }
  if (c->cdSpeedUp) {
    // The listener looks the component up on each tick instead of keeping the pointer from
    // registration. The cast drops the fraction: 59.9 seconds are formatted as 59.
    c->cdSpeedUp->AddListener([this](double t) {
      if (MainViewComponent* comp = Component()) {
        SetText(comp->txtSpeedUpTime, GameUtils::ParseSecondToMMSS(static_cast<int>(t)));
      }
    });
  }
  if (c->cdEarningCountDown) {
    c->cdEarningCountDown->AddListener([this](double t) { SetEarningTime(t); });
  }

  // The sale area: 4.4 x 1.88 world units around the sale button.
  if (c->btnSale) {
    // The button's centre is turned from screen to world coordinates, because the board works in
    // world units. Without a RectTransform or a main camera no sale area is set.
    auto* rect = dynamic_cast<engine::RectTransform*>(&c->btnSale->GetGameObject().GetTransform());
    engine::Camera* camera = UIViewManager::Instance().mainCamera();
    if (rect && camera) {
      engine::Vector2 centre = rect->ScreenRect().Center();
      engine::Vector3 world = camera->ScreenToWorldPoint({centre.x, centre.y, 0});
      // The area is given as a corner and a size: a centre at (1, -3) becomes x -1.2, y -3.94,
      // width 4.4, height 1.88.
      MergeSystem::Instance().SpawnSalePlace({world.x - kSaleHalfWidth, world.y - kSaleHalfHeight,
                                              2 * kSaleHalfWidth, 2 * kSaleHalfHeight});
    }
  }

  SetText(c->txtGoldName, LanguageConfig::main_goldName);
  SetText(c->txtStart, LanguageConfig::main_startGame);
  SetText(c->txtSpeed2, LanguageConfig::main_speed2);
  SetText(c->txtShop, LanguageConfig::main_shop);
  SetText(c->txtLuckDraw, LanguageConfig::main_luckdraw);
  if (c->btnSignIn) SetText(c->btnSignIn->txtContent, LanguageConfig::main_signin);
  if (c->btnSetting) SetText(c->btnSetting->txtContent, LanguageConfig::setting_title);
  if (c->btnScene) SetText(c->btnScene->txtContent, LanguageConfig::main_scene);
  // Starts the drawer closed by moving it left by its own width, keeping y. A 300 wide drawer goes
  // to x = -300, and ToggleStorage takes a negative x to mean closed.
  if (c->trranStorage) {
    engine::Vector2 at = c->trranStorage->AnchoredPosition();
    c->trranStorage->SetAnchoredPosition({-c->trranStorage->GetRect().width, at.y});
  }
  std::weak_ptr<bool> alive = Alive();
  // The ticket proxy keeps this callback beyond the call, so it carries the Alive() token besides
  // the raw pointer. OnRemove replaces it with an empty one.
  Port<EconomyDailyFeatures>::Get().SetGoldLevelOnUpdate([this, alive](double seconds) {
    if (!alive.expired()) SetGoldLevelTime(seconds);
  });
}

void MainViewMediator::OnRemove() {
  // Comes before the component check, so the proxy lets go of its callback even when the layout is
  // already gone.
  Port<EconomyDailyFeatures>::Get().SetGoldLevelOnUpdate({});
  MainViewComponent* c = Component();
  if (!c) return;
  for (ButtonWarp* warp : {c->btnBuy.Get(), c->btnSignIn.Get(), c->btnSetting.Get(),
                           c->btnScene.Get(), c->btnStorage.Get()}) {
    if (warp) screenkit::ClearClicks(warp->btnClick.Get());
  }
  for (engine::Button* button :
       {c->btnChange.Get(), c->btnSale.Get(), c->btnShop.Get(), c->btnSpeed.Get(),
        c->btnSelect.Get(), c->btnLuckyDraw.Get(), c->btnVip.Get(), c->btnStorageClose.Get()}) {
    screenkit::ClearClicks(button);
  }
  // The casts give the braced list a single pointer type, as eventHandlerScene is declared with a
  // different handler class.
  for (CustomEventHandler* handler :
       {static_cast<CustomEventHandler*>(c->eventHandlerStart.Get()),
        c->eventHandlerStartGoldLevel.Get(),
        static_cast<CustomEventHandler*>(c->eventHandlerScene.Get())}) {
    if (handler) handler->ActionPointerDown = {};
  }
  if (c->cdSpeedUp) c->cdSpeedUp->AddListener({});
  if (c->cdEarningCountDown) c->cdEarningCountDown->AddListener({});
}

// One branch per name, and the first match wins. Most notifications are bare signals to read the
// globals again; SET_CUR_PLANE, MAIN_VIEW_SET_GOLD_FX and the two notice names carry a body.
void MainViewMediator::HandleNotification(const engine::Notification& n) {
  const std::string& name = n.Name();
  if (name == Mediators::MAIN_VIEW_INIT) {
    Init();
  } else if (name == Mediators::MAIN_VIEW_BUY) {
    SetBuy(true);
  } else if (name == Mediators::MAIN_VIEW_SALE) {
    SetBuy(false);
  } else if (name == Mediators::MAIN_VIEW_SET_COST) {
    SetBuyButton(MergeSystem::Instance().GetMostFavorableCostId());
  } else if (name == Mediators::MAIN_VIEW_SET_SPEED_UP) {
    SetSpeedUpRate();
    SetSpeedUpState(G::speedupTime);
  } else if (name == Mediators::MAIN_VIEW_SET_CUR_PLANE) {
    // Here the plane id is already in the global. The board then gets that plane's own target cost
    // back through SetTargetCostNoRule before it is asked for the cheapest aircraft, whose id goes
    // to the buy button.
    SetPlane(G::planeID);
    MergeSystem& board = MergeSystem::Instance();
    board.SetTargetCostNoRule(G::planeID, board.GetTargetCost(G::planeID));
    SetBuyButton(board.GetMostFavorableCostId());
  } else if (name == Mediators::SET_CUR_PLANE) {
    // Unlike MAIN_VIEW_SET_CUR_PLANE, the id comes in the body and is written to the global here.
    // A body that is not a number changes nothing.
    if (auto id = n.BodyNumber<int>()) {
      G::planeID = *id;
      SetPlane(G::planeID);
    }
  } else if (name == Mediators::SET_CUR_LEVEL) {
    SetLevel();
  } else if (name == Mediators::MAIN_SET_BUY_PLANE_STATUS) {
    SetBuyPriceColor();
  } else if (name == Mediators::MAIN_VIEW_SET_EARNING_UP) {
    SetEarning();
    SetEarningTime(EarningBuffManager::Instance().GetNormalBuffTime());
  } else if (name == Mediators::MAIN_VIEW_GOLD_LEVEL_STATE) {
    SetGoldLevelState();
    // A return that filled the tickets stops the countdown without a last tick.
    if (MainViewComponent* c = Component()) {
      SetActive(c->txtGoldLevelTime, G::goldLevelFreeCount != kFreeCount);
    }
    // Stops the gold effect left from before; it plays again only on MAIN_VIEW_SET_GOLD_FX with a
    // true body.
    SetGoldFx(false);
    ShowRewardTips();
  } else if (name == Mediators::NEWPLAYERGUIDE_INDEXBUY) {
    // Without the second aircraft the merge step could never be done: a buy that did
    // not happen leaves the tutorial at its buy step.
    if (Buy()) U::Send(Mediators::NEWPLAYERGUIDE_FINISH, GuideIndexType::BuyPlane);
    std::weak_ptr<bool> alive = Alive();
    // The guide is shown again after 0.2 seconds whether or not the buy went through, so a failed
    // buy brings the player back to the same step.
    engine::Timers::Current().After(0.2f, [alive] {
      if (!alive.expired()) U::ShowView("NewPlayerGuideView", Mediators::NEWPLAYERGUIDE_VIEW_SHOW);
    });
  } else if (name == Mediators::NEWPLAYERGUIDE_INDEXSTARTGAME) {
    // The tutorial has no pointer event to pass on, so the press position is set to the origin.
    StartLevel({0, 0});
    U::Send(Mediators::NEWPLAYERGUIDE_FINISH, GuideIndexType::StartGame);
  } else if (name == Mediators::MAIN_VIEW_SET_GOLD_FX) {
    // A missing body counts as false and stops the effect.
    SetGoldFx(n.BodyOr(false));
  } else if (name == Mediators::MAIN_VIEW_ENDLESS_LEVEL_STATE) {
    SetEndlessState();
    RefreshEndless();
  } else if (name == Mediators::NOTICE_SHOW || name == Mediators::NOTICE_SHOW_CLOSE) {
    if (auto type = n.BodyNumber<int>()) SetNotice(*type, name == Mediators::NOTICE_SHOW);
  }
}

// Full fill of the screen from the globals. The setters run before MAIN_LOGIN is sent, so whatever
// answers that command finds the screen already filled, and the tutorial decision comes last.
void MainViewMediator::Init() {
  SetGoldFx(false);
  SetEarning();
  SetBuy(true);
  SetPlane(G::planeID);
  SetBuyButton(MergeSystem::Instance().GetMostFavorableCostId());
  SetSpeedUpRate();
  SetSpeedUpState(G::speedupTime);
  SetEarningTime(EarningBuffManager::Instance().GetNormalBuffTime());
  SetLevel();
  SetBackground();
  SetGoldLevelState();
  if (MainViewComponent* c = Component()) {
    // Three tickets left is the full stock, with nothing to count down to, so the time label is
    // hidden.
    SetActive(c->txtGoldLevelTime, G::goldLevelFreeCount != kFreeCount);
  }
  SetGoldLevelTime(G::goldLevelCurTime);
  SetEndlessState();
  RefreshEndless();
  U::Send(Commands::MAIN_LOGIN);
  // SetSpeedUpState above switches this effect on when a speed-up is running. The first fill ends
  // with it off, and the next MAIN_VIEW_SET_SPEED_UP decides again.
  if (MainViewComponent* c = Component()) SetActive(c->fxSpeed, false);
  // -1 stands for no tutorial to run.
  if (G::NewPlayerGuideIndex == -1) return;
  // Has to come before the test below, because it may change the step that the test reads.
  ResumeGuideStep();
  // The guide opens for a player below unlock 2, or at any step other than 0. Step 0 with unlockID
  // 5 means the player got past the start without it, so the tutorial is ended with -1.
  if (G::unlockID < 2 || G::NewPlayerGuideIndex != 0) {
    U::ShowView("NewPlayerGuideView", Mediators::NEWPLAYERGUIDE_VIEW_SHOW);
  } else {
    G::NewPlayerGuideIndex = -1;
  }
}

// Corrects only a saved merge step; other steps are left as they are. The unlock test goes first,
// since a player who has merged may well have no pair on the board now. With unlockID 1 and a pair
// present, the merge step stands.
void MainViewMediator::ResumeGuideStep() {
  // The step saved last may not fit the board a quit or a crash left behind.
  if (G::NewPlayerGuideIndex != static_cast<int>(GuideIndexType::MergePlane)) return;
  if (G::unlockID >= 2) {
    G::NewPlayerGuideIndex = static_cast<int>(GuideIndexType::StartGame);  // merged already
  } else if (!MergeSystem::Instance().HasMergeablePair()) {
    G::NewPlayerGuideIndex = static_cast<int>(GuideIndexType::BuyPlane);  // bought nothing
  }
}

// Pays for the cheapest aircraft through BuyAircraftWithGold and turns the result into sound,
// toast or view. Failures return false before the button and sound are touched. The tutorial
// relies on the return value to decide whether its buy step is finished.
bool MainViewMediator::Buy() {
  MergeSystem& board = MergeSystem::Instance();
  const AircraftPurchase bought =
      BuyAircraftWithGold(board, board.GetMostFavorableCostId(), Delivery::OnBoard());
  switch (bought.result) {
    case PurchaseResult::BoardFull:
      U::PlaySound("Sound/notenough");
      screenkit::Toast(LanguageConfig::common_notEnoughPlace);
      return false;
    case PurchaseResult::NotEnoughGold:
      U::ShowView("GoldExchangeView", Mediators::Gold_Exchange_VIEW_INIT);
      return false;
    // These two results end the attempt without any message to the player.
    case PurchaseResult::NoSuchAircraft:
    case PurchaseResult::NotEnoughDiamonds:
      return false;
    case PurchaseResult::Bought:
    // An upgrade offer counts as bought: it shares the refresh, the sound and the true result, and
    // then opens its own view.
    case PurchaseResult::UpgradeOffered:
      break;
  }
  // With an upgrade offer there may be no aircraft on the board, so placed is tested.
  if (bought.placed) bought.placed->OnShow();
  // The purchase can change both the price and which aircraft is cheapest, so the button is worked
  // out again.
  SetBuyButton(board.GetMostFavorableCostId());
  U::PlaySound("Sound/payment");
  if (bought.result == PurchaseResult::UpgradeOffered) {
    U::ShowView("PlaneUpView", Mediators::PLANE_UP_VIEW_INIT, bought.id);
  }
  return true;
}

void MainViewMediator::StartLevel(engine::Vector2 screen) {
  // Stored before GAME_START is sent, so the command's handlers already find the new position.
  TestData::clickStartPos = screen;
  U::Send(Commands::GAME_START, LevelType::Level);
}

// Picks the way in by priority: the introductory view for a first gold level, then a free ticket,
// then a rewarded video, then a toast. Below the opening level the press does nothing.
void MainViewMediator::StartGoldLevel(engine::Vector2 screen) {
  // levelID is one less than the level the player sees: 19 is level 20 and still closed, 20 is
  // level 21 and open.
  if (G::levelID + 1 < kGoldLevelOpen) return;
  TestData::clickStartPos = screen;
  if (G::isFirstGoldLevel) {
    // The first time only opens BattleGoldView; the battle itself is not started from here.
    U::ShowView("BattleGoldView", Mediators::BATTLE_VIEW_INIT, 0);
  } else if (G::goldLevelFreeCount >= 1) {
    U::Send(Commands::GAME_START, LevelType::Gold);
    AnalyzeManager::Instance().GoldBattleEnterFree(G::goldLevelFreeCount);
  } else if (screenkit::IsVideoLoaded("goldLevel")) {
    std::weak_ptr<bool> alive = Alive();
    screenkit::ShowVideo("goldLevel", [alive](bool rewarded) {
      // A video that was broken off gives no battle, and neither does one that ends after the
      // mediator is gone.
      if (!rewarded || alive.expired()) return;
      engine::Timers::Current().After(kVideoStartDelay, [] {
        // Set right before the command, inside the delay, so the flag marks this start as paid by
        // video when GAME_START is handled.
        G::goldLevelByVideo = true;
        U::Send(Commands::GAME_START, LevelType::Gold);
      });
      AnalyzeManager::Instance().ShowVedio("goldLevel");
      // Raised before it is reported, so the first video start is sent as 1 if the count began at
      // 0.
      ++G::goldLevelAdsCount;
      AnalyzeManager::Instance().GoldBattleEnterVedio(G::goldLevelAdsCount);
    });
  } else {
    screenkit::Toast(LanguageConfig::common_noVedio);
  }
}

// Same order as the gold level but without an introductory view: free entry, then video, then
// toast. Whether the mode is open is decided by the daily features proxy, not by a level number
// here.
void MainViewMediator::StartEndless(engine::Vector2 screen) {
  if (!Port<EconomyDailyFeatures>::Get().EndlessCanOpen()) return;
  TestData::clickStartPos = screen;
  // Counts entries used, not left: 0, 1 and 2 start for free, and from 3 on a video is needed.
  if (G::endlessLevelFreeCount < kFreeCount) {
    U::Send(Commands::GAME_START, LevelType::Endless);
    AnalyzeManager::Instance().SpaceEnterFree(G::endlessLevelFreeCount + 1);
  } else if (screenkit::IsVideoLoaded("endlessLevel")) {
    std::weak_ptr<bool> alive = Alive();
    screenkit::ShowVideo("endlessLevel", [alive](bool rewarded) {
      if (!rewarded || alive.expired()) return;
      // The delayed callback captures nothing of the mediator, so it needs no token of its own.
      engine::Timers::Current().After(kVideoStartDelay,
                                      [] { U::Send(Commands::GAME_START, LevelType::Endless); });
      ++G::endlessLevelVideoCount;
      AnalyzeManager::Instance().SpaceEnterAD(G::endlessLevelVideoCount);
      AnalyzeManager::Instance().ShowVedio("endlessLevel");
    });
  } else {
    screenkit::Toast(LanguageConfig::common_noVedio);
  }
}

// Flips the drawer according to where it stands now; no open flag is kept. The close button is
// active only while the drawer is open or opening.
void MainViewMediator::ToggleStorage() {
  MainViewComponent* c = Component();
  if (!c || !c->trranStorage) return;
  engine::RectTransform& drawer = *c->trranStorage;
  // Any negative x reads as closed, also in the middle of a slide: a press at x = -120 sends the
  // drawer on to 0.
  bool closed = drawer.AnchoredPosition().x < 0;
  SetActive(c->btnStorageClose, closed);
  UIViewManager::Instance().SetSpriteMarkActive(closed, NAME);
  // Ends a slide still under way, so that two tweens do not pull the same x in different
  // directions.
  engine::Tweens::Kill(drawer);
  engine::Tweens::AnchorX(drawer, closed ? 0.0f : -drawer.GetRect().width, kDrawerSeconds);
}

// Shows the earning buff as a percentage rounded to whole tens: 1.25 becomes 12.5, rounds to 12,
// and is shown as 120.
void MainViewMediator::SetEarning() {
  MainViewComponent* c = Component();
  if (!c) return;
  double buff = EarningBuffManager::Instance().GetBuff();
  double percent = std::nearbyint(buff * 10.0) / 10.0 * 100.0;  // halves to even
  SetText(c->txtEarning, PercentText(LanguageConfig::main_earing, HomeNumbers::Plain15(percent)));
}

void MainViewMediator::SetSpeedUpRate() {
  if (MainViewComponent* c = Component()) {
    SetText(c->txtSpeed,
            PercentText(LanguageConfig::main_speedup, HomeNumbers::Plain(G::speedUpRate * 100.0f)));
  }
}

// Shows either the running time or objSpeedUpObj, never both. The time is written at once and not
// left to the countdown's first tick, so no old value is seen.
void MainViewMediator::SetSpeedUpState(double t) {
  MainViewComponent* c = Component();
  if (!c) return;
  bool running = t > 0;
  if (running) {
    SetActive(c->txtSpeedUpTime, true);
    SetText(c->txtSpeedUpTime, GameUtils::ParseSecondToMMSS(static_cast<int>(t)));
    SetActive(c->objSpeedUpObj, false);
    if (c->cdSpeedUp) c->cdSpeedUp->Play(t);
  } else {
    SetActive(c->txtSpeedUpTime, false);
    SetActive(c->objSpeedUpObj, true);
  }
  SetActive(c->fxSpeed, running);
}

// Called with the full buff time on a change and with the remaining time by the countdown's own
// listener. Zero or less hides the time image.
void MainViewMediator::SetEarningTime(double t) {
  MainViewComponent* c = Component();
  if (!c) return;
  if (t > 0) {
    SetActive(c->imgEarningTime, true);
    str = GameUtils::Format("{0}", {GameUtils::ParseSecondToMMSS(static_cast<int>(t))});
    if (c->cdEarningCountDown) {
      // Stopped first so that Play begins from the new value and not on top of a run in progress.
      c->cdEarningCountDown->Stop();
      c->cdEarningCountDown->Play(t);
    }
  } else {
    SetActive(c->imgEarningTime, false);
  }
  // Also reached when the time is up: str is a member and keeps the last text, so the label is not
  // blanked while its image is hidden.
  SetText(c->txtEarningTime, str);
}

void MainViewMediator::SetGoldFx(bool show) {
  MainViewComponent* c = Component();
  if (!c || !c->fxGold) return;
  // Stopping first makes a repeated true restart the effect from its beginning.
  c->fxGold->Stop();
  if (show) c->fxGold->Play();
}

// Buy and sale share one place on the screen, so exactly one of the two is switched on.
void MainViewMediator::SetBuy(bool showBuy) {
  MainViewComponent* c = Component();
  if (!c) return;
  SetActive(c->btnBuy, showBuy);
  SetActive(c->btnSale, !showBuy);
}

// Shows an aircraft's picture and price on the buy button. An id of 0 or less leaves the former
// picture and price standing.
void MainViewMediator::SetBuyButton(int id) {
  MainViewComponent* c = Component();
  // Remembered before the checks, so that SetBuyPriceColor can recolour later without being given
  // the id; with 0 it then returns early.
  _buyId = id;
  if (!c || !c->btnBuy || id <= 0) return;
  ButtonWarp& button = *c->btnBuy;
  if (button.imgContent) {
    std::string sprite = "plane_" + GameDataHelper::Instance().GetPlaneResID(id);
    try {
      // The sprite is looked up before it is assigned, so a lookup that throws is logged and
      // leaves the old picture. The price below is written either way.
      SpriteResHelper::Instance().GetSpriteRes("Sprite/sprites_plane").GetSprite(sprite);
      button.imgContent->SetSprite("Sprite/sprites_plane", sprite);
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("MainViewMediator: ") + e.what());
    }
  }
  SetText(button.txtContent, GameUtils::FloatToUnit(Price(id)));
  SetBuyPriceColor();
}

void MainViewMediator::SetBuyPriceColor() {
  MainViewComponent* c = Component();
  if (!c || !c->btnBuy || _buyId <= 0) return;
  // Gold equal to the price counts as enough. Runs on its own when only the gold has changed.
  screenkit::SetPriceColor(c->btnBuy->txtContent.Get(), G::gold >= Price(_buyId));
}

// Replaces the aircraft model shown on the home screen. The old model and its timer go first, so
// an id of 0 or less, or a layout that fails to load, leaves no model and no timer behind.
void MainViewMediator::SetPlane(int planeID) {
  if (_objPlane) engine::Destroy(*_objPlane.Get());
  _objPlane = nullptr;
  _rotateTime.Cancel();
  if (planeID <= 0) return;
  std::string path = "Aircrafts/Aircraft_" + GameDataHelper::Instance().GetPlaneResID(planeID);
  engine::Transform& layer = UIViewManager::Instance().GetLayerTran(G::LAYER_SPRITE_70);
  engine::GameObject* model = engine::LayoutLoader::Instantiate(path, &layer);
  if (!model) return;
  _objPlane = model;
  engine::Transform& tran = model->GetTransform();
  tran.SetLocalScale({0.029f, 0.029f, 0.029f});
  tran.SetLocalEulerAngles({29, -220, -22});
  tran.SetLocalPosition({-0.004f, 4.68f, 10});
  // The length of the current frame becomes the fixed period of the turn. At 1/60 second and one
  // degree per tick, a full turn takes 6 seconds. A frame time of 0 would give no usable period,
  // hence the fallback.
  float period = engine::Time::UnscaledDeltaTime();
  engine::Ref<engine::GameObject> ref = model;
  _rotateTime = engine::Timers::Current().Every(
      period > 0 ? period : 1.0f / 60.0f,
      [ref] {
        // The model can be destroyed between ticks, so the reference is resolved each time. Only
        // the first child is turned, which keeps the tilt set on the parent.
        engine::GameObject* obj = ref.Get();
        if (!obj || obj->GetTransform().ChildCount() == 0) return;
        engine::Transform& child = obj->GetTransform().GetChild(0);
        engine::Vector3 e = child.LocalEulerAngles();
        child.SetLocalEulerAngles({e.x, e.y + 1, e.z});
      },
      ref);
}

// Fills the strip with the level passed, the one to play and the one after. With levelID 7 it
// reads 7, 8, 9.
void MainViewMediator::SetLevel() {
  MainViewComponent* c = Component();
  if (!c) return;
  SetActive(c->objectLv1, true);
  SetActive(c->objectLv2, true);
  SetActive(c->objectLv3, true);
  GameDataHelper& data = GameDataHelper::Instance();
  int level = G::levelID;
  const LevelStruct* row = nullptr;
  if (!data.IsMaxCurLevel()) {
    row = &data.GetCurLevelStruct();
  } else {
    // Past the last level of the table the numbers go on from levelID + maxLevel, while the rows
    // are taken from the table's last hundred.
    level = G::levelID + G::maxLevel;
    // The remainder binds first: 300 rows and maxLevel 37 give 300 + 37 - 100 = 237. A table
    // shorter than a hundred rows can give a negative index, so the range is checked below.
    int index = static_cast<int>(G::levelJson.size()) + G::maxLevel % 100 - 100;
    if (index >= 0 && index < static_cast<int>(G::levelJson.size())) {
      row = &G::levelJson[index];
    } else {
      engine::Log::Error("MainViewMediator: no level row " + Int(index) + " for the strip");
    }
  }
  // Before the first level there is nothing passed to show, so the left slot is hidden.
  if (level > 0) {
    SetText(c->txtLevel0, Int(level));
  } else {
    SetActive(c->objectLv1, false);
  }
  // Without a row the level counts as having no boss, and its number is shown. A boss empties the
  // number and puts the icon there.
  bool boss = row && row->BossID > 0;
  SetText(c->txtLevel1, boss ? std::string() : Int(level + 1));
  SetActive(c->BossIconObject, boss);
  SetText(c->txtLevel2, Int(level + 2));
}

// Chooses the backdrop by the device's time of day: scene row 0 between 08:00 and 20:00, row 1
// otherwise, when effStart is on as well.
void MainViewMediator::SetBackground() {
  MainViewComponent* c = Component();
  if (!c) return;
  bool day = GameUtils::IsRequiredTime(DateTime::Now(), "08:00", "20:00");
  std::size_t row = day ? 0 : 1;
  // A scene table too short for the row leaves the present picture. A texture lookup that throws
  // is logged, and effStart is still set.
  if (c->imgBg && row < G::sceneJson.size()) {
    try {
      c->imgBg->SetTexture(SpriteResHelper::Instance()
                               .GetTextureRes("Sprite/sprite_scene")
                               .GetTexture(G::sceneJson[row].RecName));
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("MainViewMediator: ") + e.what());
    }
  }
  SetActive(c->effStart, !day);
}

// Three states: locked, free tickets left, or video needed.
void MainViewMediator::SetGoldLevelState() {
  MainViewComponent* c = Component();
  if (!c) return;
  int n = G::levelID + 1;
  int f = G::goldLevelFreeCount;
  if (n < kGoldLevelOpen) {
    SetActive(c->objAds, false);
    SetActive(c->objLock, true);
    // The hint names the last level to finish, not the opening one: the constant 21 is shown as
    // 20.
    SetText(c->txtGoldLevelFreeCount,
            GameUtils::Format(LanguageConfig::main_goldLock, {Int(kGoldLevelOpen - 1)}));
    return;
  }
  SetActive(c->objLock, false);
  if (f >= 1) {
    SetActive(c->objAds, false);
    // Two tickets left read "(2/3)".
    SetText(c->txtGoldLevelFreeCount, GameUtils::Format("({0}/{1})", {Int(f), Int(kFreeCount)}));
  } else {
    SetActive(c->objAds, true);
    SetText(c->txtGoldLevelFreeCount, LanguageConfig::common_vedioFree);
  }
}

// Called by the ticket proxy as its time runs and once by the first fill. The label's visibility
// is tested again here, as the ticket count may have changed since the last call.
void MainViewMediator::SetGoldLevelTime(double seconds) {
  MainViewComponent* c = Component();
  if (!c) return;
  SetActive(c->txtGoldLevelTime, G::goldLevelFreeCount != kFreeCount);
  SetText(c->txtGoldLevelTime,
          GameUtils::Format(LanguageConfig::main_goldlevel_freeAdd,
                            {GameUtils::ParseSecondToHHMMSS(static_cast<int>(seconds))}));
}

// Shows one of three labels under the title: the unlock hint, the video label or the entries left.
void MainViewMediator::SetEndlessState() {
  MainViewComponent* c = Component();
  if (!c || !c->eventHandlerScene) return;
  auto& texts = c->eventHandlerScene->txtContents;
  // A layout with fewer texts yields null for the missing ones, and those steps are skipped.
  auto at = [&texts](std::size_t i) -> engine::Text* {
    return i < texts.size() ? texts[i].Get() : nullptr;
  };
  auto show = [](engine::Text* text, bool active) {
    if (text) text->GetGameObject().SetActive(active);
  };
  if (engine::Text* t = at(0)) t->SetText(LanguageConfig::endlessLevel_Title);
  if (engine::Text* t = at(1)) t->SetText(LanguageConfig::endlessLevel_unlock);
  if (!Port<EconomyDailyFeatures>::Get().EndlessCanOpen()) {
    show(at(1), true);
    show(at(2), false);
    show(at(3), false);
    return;
  }
  show(at(1), false);
  int used = G::endlessLevelFreeCount;
  if (used > 2) {
    show(at(2), true);
    if (engine::Text* t = at(2)) t->SetText(LanguageConfig::common_vedioFree);
    show(at(3), false);
  } else {
    show(at(2), false);
    show(at(3), true);
    // Turns used into left: one entry used reads "(2/3)".
    if (engine::Text* t = at(3))
      t->SetText(GameUtils::Format("({0}/{1})", {Int(kFreeCount - used), Int(kFreeCount)}));
  }
}

// Starts the one-second check for the daily reset of the endless entries. It is called on the
// first fill and again on each endless state change, so a timer that already runs is kept and not
// doubled. Nothing starts while isFirstEndless is set.
void MainViewMediator::RefreshEndless() {
  if (G::isFirstEndless || _endlessLevelTimer) return;
  _refreshEndlessLevelTime = G::endlessLevelRefreshTime - MergeUtils::GetCurrentTimeStamp();
  // A reset that fell due while the game was closed is made up at once, not a second later.
  if (_refreshEndlessLevelTime <= 0) EndlessTick();
  std::weak_ptr<bool> alive = Alive();
  _endlessLevelTimer = engine::Timers::Current().Every(1.0f, [this, alive] {
    if (!alive.expired()) EndlessTick();
  });
}

void MainViewMediator::EndlessTick() {
  // From the wall clock, not by counting ticks: the timer stands still in the background.
  _refreshEndlessLevelTime = G::endlessLevelRefreshTime - MergeUtils::GetCurrentTimeStamp();
  // Until the refresh time is reached a tick only updates the remaining seconds.
  if (_refreshEndlessLevelTime > 0) return;
  // The count goes back to 0 used and the next refresh time is set in the same step; with the old
  // time left in place, every further tick would reset the count again.
  G::endlessLevelFreeCount = 0;
  G::endlessLevelRefreshTime = GameUtils::GetNextDayTime(0);
  _refreshEndlessLevelTime = G::endlessLevelRefreshTime - MergeUtils::GetCurrentTimeStamp();
  SetEndlessState();
}

void MainViewMediator::ShowRewardTips() {
  // A tip raised in a battle waits for the home screen, also over a battle's result.
  if (G::inGame || !G::rewardTips) return;
  // Taken out and cleared before the view is opened, so the same tips cannot be shown twice. While
  // a battle runs they stay stored for a later call.
  std::vector<std::any> tips = std::move(*G::rewardTips);
  G::rewardTips.reset();
  U::ShowView("RewardTipView", Mediators::REWARD_TIP_VIEW_INIT, std::move(tips));
}

// Sets the red dot of one daily feature. A notice covers a single type, so the states of the two
// drawer features are remembered. With sign-in due and the scene notice then closed, the drawer's
// dot stays on.
void MainViewMediator::SetNotice(int type, bool show) {
  MainViewComponent* c = Component();
  if (!c) return;
  switch (type) {
    case kNoticeSignIn:
      SetActive(c->imgNoticeSignin, show);
      _signInDue = show;
      break;
    case kNoticeLuckDraw:
      SetActive(c->imgNoticeLuckDraw, show);
      // Not remembered, as this dot has no part in the drawer's own.
      break;
    case kNoticeScene:
      if (c->btnScene) SetActive(c->btnScene->imgContent, show);
      _sceneDue = show;
      break;
    default:
      break;
  }
  // The drawer holds the sign-in and the scenes: its dot is on while either is due.
  SetActive(c->imgNoticeStorage, _signInDue || _sceneDue);
}
