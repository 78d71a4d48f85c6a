/*
 * Carries out the reward purchases and reports each as a RewardPurchase. The checks come first and
 * return before anything changes; the goods and the payment then follow inside one SaveScope, so
 * they are saved together. Bought is set only at the end, and a refusal without a reason of its
 * own leaves result at its default.
 */
#include "game/rewards/RewardPurchases.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/Commands.h"
#include "game/core/GameDataHelper.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GamePrefsHelper.h"
#include "game/core/SaveScope.h"
#include "game/core/SceneProxy.h"
#include "game/economy/MergeSystem.h"
#include "game/economy/earning/EarningBuffManager.h"
#include "game/economy/offline/OfflineMgr.h"
#include "game/economy/wallet/Wallet.h"

namespace {

// The crate's boxes land on the board and in its queue: both go with the board's keys.
void OpenCrate(const std::function<void(bool)>& openCrate) {
  openCrate(true);
  MergeSystem::Instance().SaveBoard();
}

// Multiplies one hour's earning instead of asking for the whole span, so the amount grows evenly:
// 5000 an hour for 4 hours gives 20000.
double HoursOfEarning(int hours) {
  return hours * OfflineMgr::Instance().GetOfflineByTime(3600);
}

// Credited by the wallet's command, the coins flying from the screen centre.
void CreditGold(double amount) {
  ApplicationFacade::Instance().SendNotification(Commands::COIN_ADD_ANIM, amount);
}

}  // namespace

RewardPurchase BuySupplyCrate(const std::function<void(bool)>& openCrate, double cost) {
  RewardPurchase out;
  out.price = cost;
  Wallet& wallet = Wallet::Instance();
  // Has to precede the crate, since opened boxes are not taken back here.
  if (!wallet.CanPay(Price::Diamonds(cost))) {
    out.result = RewardPurchaseResult::NotEnoughDiamonds;
    return out;
  }
  if (!openCrate) {
    engine::Log::Warning("Supply crate: no crate to open; the diamonds stay");
    return out;
  }
  SaveScope scope;
  OpenCrate(openCrate);
  wallet.Pay(Price::Diamonds(cost));
  out.result = RewardPurchaseResult::Bought;
  return out;
}

// The crate without a price: the wallet is not asked, and a missing opener simply returns the
// default result.
RewardPurchase TakeSupplyCrate(const std::function<void(bool)>& openCrate) {
  RewardPurchase out;
  if (!openCrate) return out;
  SaveScope scope;
  OpenCrate(openCrate);
  out.result = RewardPurchaseResult::Bought;
  return out;
}

RewardPurchase BuyScene(const SceneProxy& shop, int id) {
  RewardPurchase out;
  const SceneStruct row = shop.GetData(id);
  out.price = row.Cost;
  // The row's own ID shows whether the lookup found the scene asked for; without this test another
  // row's price could be charged for this id.
  if (row.ID != id) {
    engine::Log::Error("Scene shop: no scene " + std::to_string(id) + " to buy");
    return out;
  }
  auto& owned = GameGlobalData::sceneBoughtIDs;
  // Tested before the wallet, so an owned scene reports AlreadyOwned even to a player who could
  // not afford it, and no id is added twice.
  if (std::find(owned.begin(), owned.end(), id) != owned.end()) {
    out.result = RewardPurchaseResult::AlreadyOwned;
    return out;
  }
  Wallet& wallet = Wallet::Instance();
  const Price price = Price::Diamonds(row.Cost);
  if (!wallet.CanPay(price)) {
    out.result = RewardPurchaseResult::NotEnoughDiamonds;
    return out;
  }
  // Owned, its bonus, its price and the buff an earning scene adds: one save.
  SaveScope scope;
  // The reference points at the shared list, so the scene is owned in the running game from here;
  // SetBoughtSceneIDs below hands the same list to the prefs.
  owned.push_back(id);
  GameDataHelper::Instance().SetSceneBuff(id);
  wallet.Pay(price);
  GamePrefsHelper::Instance().SetBoughtSceneIDs(owned);
  EarningBuffManager::Instance().Save();
  out.result = RewardPurchaseResult::Bought;
  return out;
}

RewardPurchase ExchangeGoldForDiamonds(int diamonds, int hours) {
  RewardPurchase out;
  out.price = diamonds;
  Wallet& wallet = Wallet::Instance();
  const Price price = Price::Diamonds(diamonds);
  if (!wallet.CanPay(price)) {
    out.result = RewardPurchaseResult::NotEnoughDiamonds;
    return out;
  }
  // Worked out before the payment, because a zero amount must stop the exchange while the diamonds
  // are still there.
  out.amount = HoursOfEarning(hours);
  if (out.amount <= 0) {
    // Diamonds for no gold at all: an empty board would take the price and pay nothing.
    engine::Log::Warning("Gold exchange: no earning on the board; " + std::to_string(diamonds) +
                         " diamonds not taken");
    return out;
  }
  SaveScope scope;
  wallet.Pay(price);
  // Credits the figure computed above, so the amount reported to the caller and the amount sent to
  // the wallet agree.
  CreditGold(out.amount);
  out.result = RewardPurchaseResult::Bought;
  return out;
}

// Takes no diamonds, so price keeps its default; the result is Bought even when the amount is 0.
RewardPurchase ExchangeGoldForVideo(int hours) {
  RewardPurchase out;
  out.amount = HoursOfEarning(hours);
  SaveScope scope;
  CreditGold(out.amount);
  out.result = RewardPurchaseResult::Bought;
  return out;
}
