/*
 * Passes the daily features' requests to functions installed by other folders and settles what
 * happens when one is unset: the request is dropped, or takes another route through
 * GameDataHelper's links or the facade. Each hook is tested at the call, since calling an empty
 * std::function throws.
 */
#include "game/rewards/RewardsSeams.h"

#include "engine/store/KeyValueStore.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/GameDataHelper.h"
#include "game/core/GameDataLinks.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GamePrefsHelper.h"

void RewardsSeams::AddListAndStart(float buff, double seconds) const {
  if (addListAndStart) addListAndStart(buff, seconds);
}

void RewardsSeams::AddListAndStartBuff(float buff, double seconds) const {
  if (addListAndStartBuff) {
    addListAndStartBuff(buff, seconds);
  } else {
    GameDataHelper::Links().AddListAndStartBuff(buff, seconds);
  }
}

double RewardsSeams::GetOfflineByTime(int seconds) const {
  if (getOfflineByTime) return getOfflineByTime(seconds);
  // At 2.5 gold per second, 3600 seconds give 9000.
  return seconds * GameDataHelper::Links().EarningDuration();
}

void RewardsSeams::AddGiftCache(int weight) const {
  if (addGiftCache) addGiftCache(weight);
}

void RewardsSeams::ShowView(const std::string& view, const std::string& notification,
                            std::any body) const {
  if (showView) {
    showView(view, notification, std::move(body));
  } else {
    // The view name is dropped on this route. Just one branch runs, so the body is moved once.
    ApplicationFacade::Instance().SendNotification(notification, std::move(body));
  }
}

void RewardsSeams::ShowViewCallBack(const std::string& view, const std::string& notification,
                                    std::any body) const {
  if (showViewCallBack) {
    showViewCallBack(view, notification, std::move(body));
  } else {
    ApplicationFacade::Instance().SendNotification(notification, std::move(body));
  }
}

void RewardsSeams::PlaySound(const std::string& path) const {
  if (playSound) playSound(path);
}

void RewardsSeams::SaveWallet(float pendingDiamonds) {
  // With 100 diamonds in memory and 20 pending, 120 is written while GameGlobalData::diamond stays
  // 100. A reward already added there must not be passed again, or it is saved twice.
  GamePrefsHelper::Instance().SetDiamond(GameGlobalData::diamond + pendingDiamonds);
  engine::KeyValueStore::Shared().Save();
}
