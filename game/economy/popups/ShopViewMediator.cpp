/*
 * Builds the shop's rows once, keeps them in step with the player's money and unlocks, and carries
 * out purchases. The first opening runs InitList and ScrollToUnlocked; later openings and the
 * other notifications go through RefreshAll, which hands each row to RefreshItem. There BuyState
 * picks the one button or lock a row shows. A click ends in OnBuyGold, OnBuyDiamond or OnBuyAds,
 * and a successful purchase refreshes the whole list. _planeList follows the order of
 * mergeTargetJson, because rows are matched by index.
 */
#include "game/economy/popups/ShopViewMediator.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/timer/Timers.h"
#include "engine/ui/LayoutLoader.h"
#include "game/core/GameDataHelper.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameUtils.h"
#include "game/core/LanguageConfig.h"
#include "game/core/LanguageManager.h"
#include "game/core/Mediators.h"
#include "game/core/sound/AudioManager.h"
#include "game/core/sound/ButtonSound.h"
#include "game/core/ui/ScreenHelpers.h"
#include "game/core/ui/UIViewManager.h"
#include "game/economy/MergeSystem.h"
#include "game/economy/Purchases.h"
#include "game/economy/popups/PlaneDelivery.h"
#include "game/economy/popups/PlaneUpView.h"
#include "game/economy/popups/ScreenLook.h"
#include "game/economy/popups/ShopView.h"
#include "game/economy/popups/ShopViewComponent.h"
#include "game/services/AnalyzeManager.h"

namespace {

using G = GameGlobalData;
constexpr float kBarHeight = 16;
constexpr int kRewardGiftKind = 1;
constexpr const char* kGoldExchangeView = "GoldExchangeView";

}  // namespace

ShopViewMediator::ShopViewMediator(ShopView& view) : ScreenMediator(NAME, view) {}

std::vector<std::string> ShopViewMediator::ListNotificationInterests() const {
  return {Mediators::SHOP_VIEW_INIT, Mediators::SHOP_VIEW_BUY_PLANE_STATUS,
          Mediators::AD_VIDEO_ONLOAD_NOTICE};
}

void ShopViewMediator::OnRegister() {
  _tabIndex = 0;
  ShopViewComponent* c = Component();
  if (!c) return;
  if (c->txtTitle) c->txtTitle->SetText(LanguageConfig::main_shop);
  if (c->btnClose)
    GameExtensions::AddListenerWithSound(
        *c->btnClose, [this] { Close(); }, "Sound/button");
}

void ShopViewMediator::HandleNotification(const engine::Notification& notification) {
  const std::string& name = notification.Name();
  if (name == Mediators::SHOP_VIEW_INIT) {
    Block(true);
    if (!_isInit) {
      InitList();
      ScrollToUnlocked();
    } else {
      // The rows outlive Close, so a later opening updates their contents and does not scroll
      // again.
      RefreshAll();
    }
    return;
  }
  // A refresh while the list is not built yet has nothing to refresh.
  if (_isInit) RefreshAll();
}

void ShopViewMediator::InitList() {
  ShopViewComponent* c = Component();
  // Leaving here before _isInit is set means the next opening tries to build the list again.
  if (!c || !c->tranPlaneParent || !_planeList.empty()) return;
  // Set before the loop: if a row fails to load, the rows already built stay in use and later
  // notifications refresh just those.
  _isInit = true;
  // Asked once and passed to the rows, so one pass shows the same video state throughout.
  const bool isVideo = screenkit::IsVideoLoaded(kVideoTag);
  const auto& rows = G::mergeTargetJson;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    engine::GameObject* object =
        engine::LayoutLoader::Instantiate(kItemLayout, c->tranPlaneParent.Get());
    ShopPlaneItem* item = object ? object->GetComponent<ShopPlaneItem>() : nullptr;
    if (!item) {
      engine::Log::Error(std::string("ShopViewMediator: \"") + kItemLayout +
                         "\" has no ShopPlaneItem");
      return;
    }
    object->SetName("item_" + std::to_string(i + 1));
    const MergeTargetStruct& row = rows[i];
    // The click handlers and the icon use this 1-based position, while RefreshItem asks by row.ID;
    // the table therefore has to list ids 1, 2, 3 and so on in order.
    const int id = static_cast<int>(i) + 1;
    // Listeners are added here and not in RefreshItem, which runs many times for a row and would
    // add another purchase to each click.
    if (item->btnBuyGold && item->btnBuyGold->btnClick)
      item->btnBuyGold->btnClick->OnClick().AddListener([this, id] { OnBuyGold(id); });
    if (item->btnBuyDiamond && item->btnBuyDiamond->btnClick)
      item->btnBuyDiamond->btnClick->OnClick().AddListener([this, id] { OnBuyDiamond(id); });
    if (item->btnBuyAds && item->btnBuyAds->btnClick)
      item->btnBuyAds->btnClick->OnClick().AddListener([this, id] { OnBuyAds(id); });
    screenkit::SetVideoButton(item->btnBuyAds ? item->btnBuyAds->btnClick.Get() : nullptr,
                              item->txtAds.Get(), item->txtAdsAni.Get(), isVideo,
                              LanguageConfig::common_vedioFree);
    if (item->imgIcon) SetPlaneSprite(*item->imgIcon, id);
    if (item->txtLevel)
      item->txtLevel->SetText(GameUtils::Format("{0}", {std::to_string(row.Level)}));
    if (item->txtEarning)
      item->txtEarning->SetText(GameUtils::Format(LanguageConfig::shop_earning, {row.Earning}));
    if (item->txtPropertyFire) item->txtPropertyFire->SetText(LanguageConfig::select_PropertyFire);
    if (item->txtPropertySpeed)
      item->txtPropertySpeed->SetText(LanguageConfig::select_PropertySpeed);
    if (item->txtPropertyGold) item->txtPropertyGold->SetText(LanguageConfig::select_PropertyGold);
    _planeList.emplace_back(item);
    // Sets price, lock and bars, which depend on the current state; the texts above are set once.
    RefreshItem(*item, row, isVideo);
  }
}

void ShopViewMediator::ScrollToUnlocked() {
  ShopViewComponent* c = Component();
  // Below unlockID 4 the list stays at its top. With unlockID 10 the index is 6, the seventh row,
  // so the scroll target lies three rows before the tenth.
  if (!c || _tabIndex != 0 || G::unlockID < 4 || !c->objPlane) return;
  const std::size_t index = static_cast<std::size_t>(G::unlockID - 4);
  if (index >= _planeList.size() || !_planeList[index]) return;
  auto* view = GetView();
  if (view && view->IsPoppingIn()) {
    // A list scaled towards zero measures its bounds wrongly and clamps the scroll back:
    // scroll once the panel has its full size.
    _scrollWait = engine::Timers::Current().Add(
        0,
        [this] {
          auto* shown = GetView();
          // The timer loops and checks again on its next run until the pop-in has ended.
          if (shown && shown->IsPoppingIn()) return;
          // Cancelled before the second call, which now finds the panel at full size and goes
          // straight to the scroll.
          _scrollWait.Cancel();
          ScrollToUnlocked();
        },
        {.loop = true, .owner = engine::Ref<engine::Object>(view->Root())});
    return;
  }
  c->objPlane->NevigateVertical(&_planeList[index]->GetTransform());
}

void ShopViewMediator::RefreshAll() {
  const bool isVideo = screenkit::IsVideoLoaded(kVideoTag);
  const auto& rows = G::mergeTargetJson;
  for (std::size_t i = 0; i < _planeList.size() && i < rows.size(); ++i) {
    if (_planeList[i]) RefreshItem(*_planeList[i], rows[i], isVideo);
  }
}

int ShopViewMediator::BuyState(int id) const {
  // The board's current rule decides; without one, a temporary GameMergeRule gives the answer, so
  // rows can be drawn either way.
  if (IMergeRule* rule = MergeSystem::Instance().mergeRule())
    return rule->GetBuyState(id, G::unlockID);
  return GameMergeRule{}.GetBuyState(id, G::unlockID);
}

void ShopViewMediator::RefreshItem(ShopPlaneItem& item, const MergeTargetStruct& row,
                                   bool isVideo) {
  // Bars start at zero because the Lock case returns before they are set; a locked row therefore
  // gives away no values.
  for (engine::Image* bar :
       {item.imgPropertyFire.Get(), item.imgPropertySpeed.Get(), item.imgPropertyGold.Get()}) {
    if (bar) SetBar(*bar, 0, kBarHeight);
  }
  // A row may have changed state since the last refresh, so its buttons and locks are all hidden
  // first and the switch then shows the one that applies.
  screenkit::SetActive(item.btnBuyGold.Get(), false);
  screenkit::SetActive(item.btnBuyDiamond.Get(), false);
  screenkit::SetActive(item.btnBuyAds.Get(), false);
  screenkit::SetActive(item.btnLock.Get(), false);
  screenkit::SetActive(item.btnLock2.Get(), false);

  // The layout's own full bar gives the width limit. Without it the limit is 0 and the three bars
  // stay empty.
  const float maxWidth = item.imgPropertyMax ? item.imgPropertyMax->GetRectTransform().Size().x : 0;
  const PropertyWidths widths = PropertyBarWidths(row, maxWidth);

  // Inside this class BuyState names the method, so the enum needs the leading ::.
  const auto state = static_cast<::BuyState>(BuyState(row.ID));
  switch (state) {
    case ::BuyState::Lock:
      screenkit::SetActive(item.imgDiscount.Get(), false);
      screenkit::SetActive(item.btnLock.Get(), true);
      if (item.imgIcon) item.imgIcon->SetColor(engine::Color::Black());
      if (item.txtName) item.txtName->SetText("?????");
      // Returns instead of breaking, because the code after the switch would reveal the name,
      // picture and bars.
      return;
    case ::BuyState::BuyGold: {
      // The badge appears for a non-zero sceneBuffBuyCost and is hidden again once that is back at
      // 0.
      const bool discount = G::sceneBuffBuyCost != 0;
      screenkit::SetActive(item.imgDiscount.Get(), discount);
      if (discount && item.imgDiscount && item.imgDiscount->txtConten) {
        item.imgDiscount->txtConten->SetText(GameUtils::Format(
            "{0}%\n{1}",
            {GameUtils::RoundTripText(G::sceneBuffBuyCost), LanguageConfig::shop_sale}));
      }
      screenkit::SetActive(item.btnBuyGold.Get(), true);
      // Money exactly equal to the price counts as enough for the colour.
      const float price =
          GameDataHelper::Instance().GetPlaneCost(MergeSystem::Instance().GetTargetCost(row.ID));
      if (item.btnBuyGold && item.btnBuyGold->txtContent) {
        item.btnBuyGold->txtContent->SetText(GameUtils::FloatToUnit(price));
        screenkit::SetPriceColor(item.btnBuyGold->txtContent.Get(), G::gold >= price);
      }
      break;
    }
    case ::BuyState::BuyAds:
      screenkit::SetActive(item.imgDiscount.Get(), false);
      screenkit::SetActive(item.btnBuyAds.Get(), true);
      // Set again on each refresh, since a video may have loaded or run out after the row was
      // built.
      screenkit::SetVideoButton(item.btnBuyAds ? item.btnBuyAds->btnClick.Get() : nullptr,
                                item.txtAds.Get(), item.txtAdsAni.Get(), isVideo,
                                LanguageConfig::common_vedioFree);
      break;
    case ::BuyState::BuyDiamond: {
      screenkit::SetActive(item.imgDiscount.Get(), false);
      screenkit::SetActive(item.btnBuyDiamond.Get(), true);
      // Rounded down before both display and comparison: a cost of 12.7 shows as 12, and 12
      // diamonds give the affordable colour.
      const int price =
          static_cast<int>(std::floor(MergeSystem::Instance().GetTargetDiamondCost(row.ID)));
      if (item.btnBuyDiamond && item.btnBuyDiamond->txtContent) {
        item.btnBuyDiamond->txtContent->SetText(std::to_string(price));
        screenkit::SetPriceColor(item.btnBuyDiamond->txtContent.Get(),
                                 static_cast<float>(price) <= G::diamond);
      }
      break;
    }
    // Unlike Lock, this case goes on to the code below, so name, picture and bars are visible; the
    // lock shows UnLockBuyLevel as a number and as that aircraft's picture.
    case ::BuyState::Lock2:
      screenkit::SetActive(item.imgDiscount.Get(), false);
      screenkit::SetActive(item.btnLock2.Get(), true);
      if (item.txtLockPlane) item.txtLockPlane->SetText(std::to_string(row.UnLockBuyLevel));
      if (item.imgLockPlane) SetPlaneSprite(*item.imgLockPlane, row.UnLockBuyLevel);
      break;
  }
  // Undoes the black tint left from a time when the row was locked.
  if (item.imgIcon) item.imgIcon->SetColor(engine::Color::White());
  if (item.txtName) item.txtName->SetText(PlaneConfig::Instance().GetPlaneName(row.Level));
  if (item.imgPropertyFire) SetBar(*item.imgPropertyFire, widths.fire, kBarHeight);
  if (item.imgPropertySpeed) SetBar(*item.imgPropertySpeed, widths.speed, kBarHeight);
  if (item.imgPropertyGold) SetBar(*item.imgPropertyGold, widths.gold, kBarHeight);
}

void ShopViewMediator::Close() {
  UIViewManager::Instance().HideView<ShopView>();
  Block(false);
  // Hiding does not destroy the rows, so the video button's dots have to be stopped on each of
  // them; the next RefreshItem sets up the buttons again.
  for (auto& item : _planeList) {
    if (item) screenkit::StopDots(item->txtAdsAni.Get());
  }
}

void ShopViewMediator::OnBuyGold(int id) {
  AudioManager& audio = AudioManager::Instance();
  // The purchase is attempted first and its result decides what the player sees, so the checks for
  // space and gold are not repeated here.
  const AircraftPurchase bought =
      BuyAircraftWithGold(MergeSystem::Instance(), id, Delivery::AsBox(kRewardGiftKind));
  switch (bought.result) {
    case PurchaseResult::BoardFull:
      audio.PlaySound("Sound/notenough");
      screenkit::Toast(LanguageConfig::shop_placeFull);
      return;
    case PurchaseResult::NotEnoughGold:
      // The screen comes up before its notification goes out; a mediator registered on first show,
      // as this shop's is, would miss one sent earlier.
      UIViewManager::Instance().ShowViewNamed(kGoldExchangeView, nullptr);
      SendNotification(Mediators::Gold_Exchange_VIEW_INIT);
      return;
    // Both results end the click without sound or message.
    case PurchaseResult::NoSuchAircraft:
    case PurchaseResult::NotEnoughDiamonds:
      return;
    // An offered upgrade is counted, refreshed and heard like a plain purchase; it differs only in
    // the popup opened at the end.
    case PurchaseResult::Bought:
    case PurchaseResult::UpgradeOffered:
      break;
  }
  AnalyzeManager::Instance().ShopBuyByGold(id);
  SendNotification(Mediators::MAIN_VIEW_SET_COST);
  // Spending gold can change the price colour of other rows too, so the whole list is refreshed.
  RefreshAll();
  audio.PlaySound("Sound/payment");
  if (bought.result == PurchaseResult::UpgradeOffered) {
    UIViewManager::Instance().ShowView<PlaneUpView>(Mediators::PLANE_UP_VIEW_INIT, id);
  }
}

void ShopViewMediator::OnBuyDiamond(int id) {
  AudioManager& audio = AudioManager::Instance();
  const AircraftPurchase bought =
      BuyAircraftWithDiamonds(MergeSystem::Instance(), id, kRewardGiftKind);
  if (bought.result == PurchaseResult::BoardFull ||
      bought.result == PurchaseResult::NotEnoughDiamonds) {
    audio.PlaySound("Sound/notenough");
    screenkit::Toast(bought.result == PurchaseResult::BoardFull
                         ? LanguageConfig::shop_placeFull
                         : LanguageConfig::common_notEnoughDiamond);
    return;
  }
  // Other results, such as NoSuchAircraft, stop here and are not reported as a purchase.
  if (bought.result != PurchaseResult::Bought) return;
  AnalyzeManager::Instance().ShopBuyByDiamond(id);
  RefreshAll();
  audio.PlaySound("Sound/payment");
}

void ShopViewMediator::OnBuyAds(int id) {
  MergeSystem& board = MergeSystem::Instance();
  // Checked before the video, so a full board turns the player away before any time is spent
  // watching.
  if (board.IsFull()) {
    AudioManager::Instance().PlaySound("Sound/notenough");
    screenkit::Toast(LanguageConfig::shop_placeFull);
    return;
  }
  // Asked afresh, because the button shows the state of the last refresh and the video may be gone
  // by now.
  if (!screenkit::IsVideoLoaded(kVideoTag)) {
    screenkit::Toast(LanguageConfig::common_noVedio);
    return;
  }
  // The video's result can arrive after this mediator is gone. The weak pointer does not prolong
  // its life; it only lets the callback find out.
  std::weak_ptr<bool> alive = Alive();
  screenkit::ShowVideo(kVideoTag, [this, alive, id](bool rewarded) {
    // Has to stay the first step, before anything touches this. A video that brings no reward
    // delivers nothing and is not counted.
    if (!rewarded || alive.expired()) return;
    AnalyzeManager::Instance().ShopBuyByADS(id);
    AnalyzeManager::Instance().ShowVedio(kVideoTag);
    // The board may have filled while the video played: the box then waits in the queue.
    PlaneDelivery::Instance().Deliver(id);
    RefreshAll();
    AudioManager::Instance().PlaySound("Sound/payment");
  });
}
