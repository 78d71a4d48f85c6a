/*
 * Turns a purchase request into checks, a delivery, a payment and a save, in that order. Both
 * functions return before opening the SaveScope when the board is full, the id is unknown or the
 * wallet is short. Inside the scope the aircraft is delivered or queued first, then the wallet
 * pays, the price is set and the board is saved.
 */
#include "game/economy/Purchases.h"

#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "game/core/GameDataHelper.h"
#include "game/core/SaveScope.h"
#include "game/economy/IMergeGiftHelper.h"
#include "game/economy/MergeGiftMgr.h"
#include "game/economy/MergeSystem.h"
#include "game/economy/earning/PlaneUpManager.h"
#include "game/economy/wallet/Wallet.h"

AircraftPurchase BuyAircraftWithGold(MergeSystem& board, int id, Delivery delivery) {
  // The result starts as NoSuchAircraft, so the early returns that set none, a failed delivery
  // included, report that.
  AircraftPurchase out;
  out.id = id;
  if (board.IsFull()) {
    out.result = PurchaseResult::BoardFull;
    return out;
  }
  if (!board.GetMergeTargetData(id)) {
    engine::Log::Error("Purchases: no aircraft " + std::to_string(id) + " to buy");
    return out;
  }
  const float cost = board.GetTargetCost(id);
  out.price = GameDataHelper::Instance().GetPlaneCost(cost);
  Wallet& wallet = Wallet::Instance();
  if (!wallet.CanPay(Price::Gold(out.price))) {
    out.result = PurchaseResult::NotEnoughGold;
    return out;
  }
  // Asked only once the price is known to be affordable, so a refused purchase never rolls the
  // offer.
  const bool planeUp = PlaneUpManager::Instance().CheckShowPlaneUp();
  SaveScope scope;
  // The offer's aircraft waits among the queued boxes, saved with the payment, until the
  // offer delivers it (a board built without a gift helper only has the open offer).
  if (planeUp) {
    if (IMergeGiftHelper* queue = board.giftMgr() ? board.giftMgr()->helper.get() : nullptr)
      queue->HoldPlaneUp(id);
  }
  // Delivered first: a delivery that fails (or throws) takes nothing from the wallet.
  if (!planeUp) {
    const bool delivered = delivery.asBox ? board.SpawnNewGift(delivery.giftKind, id) != nullptr
                                          : (out.placed = board.SpawnNewTarget(id)) != nullptr;
    if (!delivered) {
      engine::Log::Error("Purchases: aircraft " + std::to_string(id) + " could not be placed");
      return out;
    }
  }
  wallet.Pay(Price::Gold(out.price));
  // Takes the cost before the discount, not the amount paid.
  board.SetTargetCost(id, cost);
  board.SaveBoard();
  out.result = planeUp ? PurchaseResult::UpgradeOffered : PurchaseResult::Bought;
  return out;
}

AircraftPurchase BuyAircraftWithDiamonds(MergeSystem& board, int id, int giftKind) {
  AircraftPurchase out;
  out.id = id;
  if (!board.GetMergeTargetData(id)) {
    engine::Log::Error("Purchases: no aircraft " + std::to_string(id) + " to buy");
    return out;
  }
  // The floored price is both charged and passed to SetTargetDiamondCost: 12.7 becomes 12 in both.
  const float price = std::floor(board.GetTargetDiamondCost(id));
  // Filled in before the checks, so a full board still reports the price here, whereas the gold
  // purchase reports 0.
  out.price = price;
  Wallet& wallet = Wallet::Instance();
  if (board.IsFull()) {
    out.result = PurchaseResult::BoardFull;
    return out;
  }
  if (!wallet.CanPay(Price::Diamonds(price))) {
    out.result = PurchaseResult::NotEnoughDiamonds;
    return out;
  }
  SaveScope scope;
  if (!board.SpawnNewGift(giftKind, id)) {
    engine::Log::Error("Purchases: aircraft " + std::to_string(id) + " could not be placed");
    return out;
  }
  wallet.Pay(Price::Diamonds(price));
  board.SetTargetDiamondCost(id, price);
  board.SaveBoard();
  out.result = PurchaseResult::Bought;
  return out;
}
