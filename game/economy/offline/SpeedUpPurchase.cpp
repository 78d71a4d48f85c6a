/*
 * Sells speed-up time for diamonds or for a watched video. Both ways go through AddToBank, which
 * lets the TIMER_SPEED_UP command change the bank and then copies the result into the prefs. The
 * copy relies on the command having finished when SendNotification returns.
 */
#include "game/economy/offline/SpeedUpPurchase.h"

#include "game/core/ApplicationFacade.h"
#include "game/core/Commands.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GamePrefsHelper.h"
#include "game/core/SaveScope.h"
#include "game/economy/wallet/Wallet.h"
#include "game/services/AnalyzeManager.h"

namespace {

using G = GameGlobalData;

void AddToBank(const SpeedUpOffer& offer) {
  ApplicationFacade::Instance().SendNotification(Commands::TIMER_SPEED_UP, offer.add);
  GamePrefsHelper& prefs = GamePrefsHelper::Instance();
  prefs.SetSpeedUpTime(G::speedupTime);
  prefs.SetSpeedUpRate(G::speedUpRate);
}

}  // namespace

bool SpeedUpBankFull(const SpeedUpOffer& offer) {
  // Tests the bank before the purchase, so a sale may pass the limit: with the defaults, 1439
  // seconds still sells 150 more.
  return G::speedupTime >= offer.maxBank;
}

SpeedUpResult BuySpeedUp(const SpeedUpOffer& offer) {
  if (SpeedUpBankFull(offer)) return SpeedUpResult::BankFull;
  Wallet& wallet = Wallet::Instance();
  const Price price = Price::Diamonds(offer.diamondCost);
  if (!wallet.CanPay(price)) return SpeedUpResult::NotEnoughDiamonds;
  AnalyzeManager::Instance().SpeedUpDiamond();
  // Opened before the payment and held until the return, so that diamonds and bank time are saved
  // together.
  SaveScope scope;
  wallet.Pay(price);
  AddToBank(offer);
  return SpeedUpResult::Bought;
}

void BuySpeedUpByVideo(const SpeedUpOffer& offer) {
  SaveScope scope;
  AddToBank(offer);
}
