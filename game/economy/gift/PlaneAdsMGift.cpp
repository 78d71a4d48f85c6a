#include "game/economy/gift/PlaneAdsMGift.h"

#include "engine/base/Log.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/GameGlobalData.h"
#include "game/core/Mediators.h"
#include "game/core/SaveScope.h"
#include "game/core/ui/UIViewManager.h"
#include "game/economy/GameMergeRule.h"
#include "game/economy/IMergeBoard.h"
#include "game/economy/MergeGiftMgr.h"
#include "game/economy/MergePlaceMgr.h"
#include "game/economy/gift/PlaneGiftFall.h"
#include "game/economy/gift/PlaneMGiftHelper.h"

void PlaneAdsMGift::OnShow() {
  PlaneGiftFall::Play(*this, nullptr);
  GameGlobalData::isAdsGift = true;
}

void PlaneAdsMGift::OnMouseDownEvent() {
  if (isClick || _gone) return;
  UIViewManager& views = UIViewManager::Instance();
  if (!views.GetView(kSupplyCrateView)) {
    // Holding the blocker for a screen that never comes would lock the board for good.
    engine::Log::Error("PlaneAdsMGift: no SupplyCrateView registered; the crate stays shut");
    return;
  }
  isClick = true;
  timer.Pause();
  views.SetSpriteMarkActive(true, kSupplyCrateView);
  engine::Ref<PlaneAdsMGift> self(this);
  std::function<void(bool)> callback = [self](bool paid) {
    PlaneAdsMGift* crate = self.Get();
    if (!crate || crate->_gone) return;
    if (paid) {
      crate->onOpenComplete();
    } else {
      crate->TimeOut();
    }
  };
  views.ShowViewNamed(kSupplyCrateView, nullptr);
  ApplicationFacade::Instance().SendNotification(Mediators::SUPPLYCRATE_VIEW_CALLBACK,
                                                 std::move(callback));
}

void PlaneAdsMGift::onOpenComplete() {
  // The crate's going, the boxes queued and those placed are one save (with the price,
  // when the screen pays inside its own scope).
  SaveScope scope;
  TimeOut();
  IMergeBoard& board = Board();
  const std::vector<MergePlace*> free = board.placeMgr()
                                            ? board.placeMgr()->GetEmptyPlaces(kRewardBoxes)
                                            : std::vector<MergePlace*>{};
  auto* helper = board.giftMgr() ? board.giftMgr()->GetHelper<PlaneMGiftHelper>() : nullptr;
  for (int i = static_cast<int>(free.size()); i < kRewardBoxes; ++i) {
    if (helper) helper->AddCache(PlaneMGiftHelper::CacheWeight::Supply);
  }
  IMergeRule* rule = board.mergeRule();
  for (MergePlace* p : free) {
    const int id = rule ? rule->GetID4Gift(static_cast<int>(GameMergeRule::GiftType::Supply)) : 1;
    board.SpawnNewGift(*p, PlaneMGiftHelper::kRewardBox, id);
  }
  board.SaveBoard();
}

void PlaneAdsMGift::TimeOut() {
  if (_gone) return;
  _gone = true;
  ApplicationFacade::Instance().SendNotification(Mediators::SUPPLYCRATE_VIEW_CALLBACK);
  timer.Cancel();
  if (MergeGiftMgr* gifts = Board().giftMgr()) {
    gifts->OnDestroy(*this);
  } else {
    OnClear();
  }
  GameGlobalData::isAdsGift = false;
}

void PlaneAdsMGift::OnDestroy() {
  MergeGift::OnDestroy();
  // A crate that leaves without TimeOut (the board torn down) must not keep the ads
  // timer stopped.
  if (!_gone) GameGlobalData::isAdsGift = false;
}
