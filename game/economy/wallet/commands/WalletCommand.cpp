/*
 * Turns wallet notifications into calls on the Wallet or into changes of the battle's temporary
 * totals in GameGlobalData. Install binds the names to CoinCommand, which leads back to Execute;
 * that compares the name with each command in turn, reads the body it needs and changes nothing
 * when a needed body cannot be read. Credits with a start point fly to the counter, while
 * temporary amounts are summed here and announced with their own notification.
 */
#include "game/economy/wallet/commands/WalletCommand.h"

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/mvc/Notification.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/CoinAnimArg.h"
#include "game/core/Commands.h"
#include "game/core/GameGlobalData.h"
#include "game/core/Mediators.h"
#include "game/core/SaveScope.h"
#include "game/core/Singleton.h"
#include "game/economy/MergeSystem.h"
#include "game/economy/gift/PlaneMGiftHelper.h"
#include "game/economy/offline/OfflineMgr.h"
#include "game/economy/wallet/ICoinCounters.h"
#include "game/economy/wallet/Wallet.h"
#include "game/economy/wallet/commands/CoinCommand.h"

namespace {

void Send(const char* name) {
  ApplicationFacade::Instance().SendNotification(name);
}

// T is deduced from `out`, so the type of the caller's variable decides which number type is asked
// of the body. On failure `out` keeps its value and the caller must skip the change.
template <class T>
bool ReadNumber(const engine::Notification& n, T& out) {
  if (auto value = n.BodyNumber<T>()) {
    out = *value;
    return true;
  }
  engine::Log::Error("Wallet: \"" + n.Name() + "\" needs a number body; nothing changed");
  return false;
}

const CoinAnimArg* ReadAnim(const engine::Notification& n) {
  const CoinAnimArg* arg = n.BodyIf<CoinAnimArg>();
  if (!arg) engine::Log::Error("Wallet: \"" + n.Name() + "\" needs a CoinAnimArg; nothing changed");
  return arg;
}

engine::Vector2 StartOf(const CoinAnimArg& arg) {
  return {arg.start.x, arg.start.y};
}

// Appends the battle's boxes to planeGift and hands the whole list to the board's gift helper. The
// list may still hold boxes from an earlier call that found no helper, so 2 kept and 3 new ones
// queue 5.
void QueueBattleBoxes() {
  std::vector<int>& planeGift = GameGlobalData::planeGift;
  planeGift.insert(planeGift.end(), GameGlobalData::tempPlaneGift.begin(),
                   GameGlobalData::tempPlaneGift.end());
  MergeGiftMgr* gifts = MergeSystem::Instance().giftMgr();
  auto* helper = gifts ? gifts->GetHelper<PlaneMGiftHelper>() : nullptr;
  if (!helper) {
    // Keep them for a later claim (and the save) rather than drop them.
    engine::Log::Error("Wallet: no gift helper on the board; battle boxes kept");
    return;
  }
  SaveScope scope;  // every box: one save
  // Just the number of boxes is passed on; the values stored in the list play no part here.
  helper->AddCache(PlaneMGiftHelper::CacheWeight::Height, static_cast<int>(planeGift.size()));
  planeGift.clear();
}

}  // namespace

void WalletCommand::Install() {
  // The static initialiser runs once, so a repeated Install joins the reset list a single time but
  // binds the commands again.
  [[maybe_unused]] static const bool joined = Singletons::Join(&ResetForTests);
  CoinCommand::Register(ApplicationFacade::Instance());
}

// The pointer form of any_cast gives null instead of throwing, so an empty body or one of another
// type leaves the earning unmultiplied. An earning of 500 with an int body of 2 gives 1000.
double WalletCommand::GetCurOfflineEarning(const std::any& body) {
  const double earning = OfflineMgr::Instance().curOfflineEarning();
  if (const int* factor = std::any_cast<int>(&body)) return earning * *factor;
  return earning;
}

void WalletCommand::ResetForTests() {
  Wallet::ResetForTests();
  Port<ICoinCounters>::Reset();
}

void WalletCommand::Execute(const engine::Notification& n) {
  Wallet& wallet = Wallet::Instance();
  const std::string& name = n.Name();
  if (name == Commands::COIN_OFFLINE_ADD || name == Commands::COIN_OFFLINE_ADD_ANIM) {
    // The saved unclaimed amount goes in the wallet's own save: paid once, after a kill too.
    const double amount = GetCurOfflineEarning(n.Body());
    OfflineMgr::Instance().OnClaimed();
    // Left empty, the amount is credited without a flight; the origin makes it fly from the
    // centre.
    std::optional<engine::Vector2> from;
    if (name == Commands::COIN_OFFLINE_ADD_ANIM) from = engine::Vector2{0, 0};
    wallet.Credit(Currency::Gold, amount, from);
  } else if (name == Commands::COIN_ADD_ANIM) {
    double amount = 0;
    if (ReadNumber(n, amount)) wallet.Credit(Currency::Gold, amount, engine::Vector2{0, 0});
  } else if (name == Commands::GOLD_UPDATE) {
    double amount = 0;
    if (ReadNumber(n, amount)) wallet.Add(Currency::Gold, amount);
  } else if (name == Commands::GOLD_UPDATE_ANIM) {
    if (const CoinAnimArg* arg = ReadAnim(n))
      wallet.Credit(Currency::Gold, arg->value, StartOf(*arg));
  } else if (name == Commands::DIAMOND_UPDATE) {
    float amount = 0;
    if (ReadNumber(n, amount)) wallet.Add(Currency::Diamond, amount);
  } else if (name == Commands::DIAMOND_UPDATE_ANIM) {
    if (const CoinAnimArg* arg = ReadAnim(n)) {
      wallet.Credit(Currency::Diamond, static_cast<float>(arg->value), StartOf(*arg));
    }
  } else if (name == Commands::PLANE_GIFT_ADD) {
    QueueBattleBoxes();
  } else if (name == Commands::TEMP_GOLD_ADD) {
    double amount = 0;
    if (!ReadNumber(n, amount)) return;
    // The factor is applied as the gold comes in, so a later change of it leaves earlier gold
    // alone: 100 at a factor of 1.5 adds 150.
    GameGlobalData::tempGold += amount * GameGlobalData::sceneBuffBattleGold;
    Send(Mediators::SET_TEMP_GOLD);
  } else if (name == Commands::TEMP_DIAMOND_ADD) {
    float amount = 0;
    if (!ReadNumber(n, amount)) return;
    GameGlobalData::tempDiamond += amount;
    Send(Mediators::SET_TEMP_DIAMOND);
  } else if (name == Commands::TEMP_PLANE_GIFT_ADD) {
    GameGlobalData::tempPlaneGift.push_back(0);
    Send(Mediators::SET_TEMP_PLANE_GIFT);
  }
}
