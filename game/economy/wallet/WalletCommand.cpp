/*
 * Handles the wallet's notifications: Execute matches the name, reads the body and changes gold,
 * diamonds, battle boxes or the temporary battle totals. Plain updates change memory and send a
 * redraw, while the animated ones add, save, launch a coin flight and then redraw. The in-flight
 * sums and the flight count live at file scope, shared by every command and by the landing
 * callbacks. Notifications with a wrong body are logged and change nothing.
 */
#include "game/economy/wallet/WalletCommand.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/mvc/Notification.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/BehviourObjectPoolMgr.h"
#include "game/core/CoinAnimArg.h"
#include "game/core/Commands.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GamePrefsHelper.h"
#include "game/core/Mediators.h"
#include "game/core/Singleton.h"
#include "game/core/float/FloatDiamond.h"
#include "game/core/float/FloatGold.h"
#include "game/core/float/FloatItemArg.h"
#include "game/core/sound/AudioManager.h"
#include "game/economy/MergeSystem.h"
#include "game/economy/gift/PlaneMGiftHelper.h"
#include "game/economy/offline/OfflineMgr.h"
#include "game/economy/wallet/CoinCommand.h"
#include "game/economy/wallet/ICoinCounters.h"

namespace {

// Amounts credited but not yet landed on the counter, and the number of flights out.
double goldInFlight = 0;
double diamondInFlight = 0;
int flightsOut = 0;

void Send(const char* name) {
  ApplicationFacade::Instance().SendNotification(name);
}

void AddGold(double amount) {
  GameGlobalData::gold += amount;
  Send(Mediators::SET_GOLD);
}

void AddDiamond(float amount) {
  GameGlobalData::diamond += amount;
  Send(Mediators::SET_DIAMOND);
}

// On failure `out` is left alone and false comes back, so callers act only on true.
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

// A claim is durable at once: the wallet goes to the store with whatever the claim wrote
// before it (a sign-in day, a spent ticket) in one commit.
void SaveWallet() {
  // Both currencies are written whichever one changed, and before Save, so that the commit
  // contains them.
  GamePrefsHelper::Instance().SetGold(GameGlobalData::gold);
  GamePrefsHelper::Instance().SetDiamond(GameGlobalData::diamond);
  engine::KeyValueStore::Shared().Save();
}

void Landed(double& inFlight, double share) {
  inFlight -= share;
  // Once no flight of either currency is out, any remainder is rounding and is dropped; a sum
  // below zero is cleared as well.
  if (flightsOut == 0 || inFlight < 0) inFlight = 0;
}

// One burst of five items from `start` to the counter. The wallet already holds the
// amount; each landing takes a fifth off what is in the air and redraws the counter.
template <class T>
void Fly(double total, engine::Vector2 start, bool gold) {
  double& inFlight = gold ? goldInFlight : diamondInFlight;
  const char* redraw = gold ? Mediators::SET_GOLD : Mediators::SET_DIAMOND;
  if (!Port<ICoinCounters>::IsSet()) {
    engine::Log::Error("Wallet: no coin counters were handed over at start-up; nothing flies");
    return;
  }
  const ICoinCounters& counters = Port<ICoinCounters>::Get();
  const std::optional<engine::Vector2> end =
      gold ? counters.GoldCounterPoint() : counters.DiamondCounterPoint();
  auto* pool = BehviourObjectPoolMgr::Instance().GetPool<T>();
  // Leaving here is harmless to the balance: the caller has already added and saved the total, and
  // nothing has been counted as in flight.
  if (!end || !pool) {
    engine::Log::Warning(std::string("Wallet: no ") + (end ? "flight pool" : "counter on screen") +
                         " for the flight; credited without one");
    return;
  }
  struct Flight {
    double left;
    int coins;
  };
  auto flight = std::make_shared<Flight>(Flight{total, WalletCommand::kFlightCount});
  const double single = total / WalletCommand::kFlightCount;
  ++flightsOut;
  // Raised before the loop, because a failed Allocate lands its share at once and must find the
  // total already counted.
  inFlight += total;
  // inFlight refers to a file-level variable, so the reference outlives this call, as it must for
  // coins that land later.
  auto land = [flight, single, &inFlight, redraw] {
    // For a total of 12, four coins take 2.4 each and the last takes whatever remains, about 2.4,
    // so nothing is lost to rounding.
    const double share = flight->coins == 1 ? flight->left : single;
    flight->left -= share;
    if (--flight->coins == 0) --flightsOut;
    Landed(inFlight, share);
    Send(redraw);
  };
  FloatItemArg arg;
  arg.start = start;
  arg.end = *end;
  arg.circleRadius = WalletCommand::kCircleRadius;
  arg.moveDuration = WalletCommand::kMoveSeconds;
  arg.onComplete = land;
  const int a = engine::Random::Shared().Range(0, 360);
  for (int i = 0; i < WalletCommand::kFlightCount; ++i) {
    T* item = pool->Allocate();
    if (!item) {
      land();
      continue;
    }
    item->GetGameObject().SetActive(true);
    // Items start 90 degrees apart from a random angle: with a = 30 they get 30, 120, 210, 300 and
    // 390.
    item->Moving(static_cast<float>(a + 90 * i), arg);
  }
  AudioManager::Instance().PlaySound("Sound/getcoins");
}

// Moves the boxes won in battle into the permanent queue first and only then looks for the board's
// helper, so that a missing helper leaves them queued.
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
  // One cache entry is added per element; the stored values are not read, only their number
  // counts.
  for (std::size_t i = 0; i < planeGift.size(); ++i) {
    helper->AddCache(PlaneMGiftHelper::CacheWeight::Height);
  }
  // Reached only when every box was handed to the helper, so none is handed over twice from this
  // list.
  planeGift.clear();
}

}  // namespace

void WalletCommand::Install() {
  // The static initialiser runs once, so repeated installs join the reset hook a single time,
  // while the registration below runs on each call.
  [[maybe_unused]] static const bool joined = Singletons::Join(&ResetForTests);
  CoinCommand::Register(ApplicationFacade::Instance());
}

double WalletCommand::GetCurOfflineEarning(const std::any& body) {
  const double earning = OfflineMgr::Instance().curOfflineEarning();
  // any_cast matches the exact type. With an earning of 120 an int body of 2 gives 240, but a
  // double 2.0 or an empty body gives the plain 120.
  if (const int* factor = std::any_cast<int>(&body)) return earning * *factor;
  return earning;
}

void WalletCommand::FloatGold(const CoinAnimArg& arg) {
  FloatGold(arg.value, {arg.start.x, arg.start.y});
}

void WalletCommand::FloatGold(double total, engine::Vector2 start) {
  GameGlobalData::gold += total;
  SaveWallet();
  // The leading :: picks the flying item's type; inside this class the bare name means these
  // methods. The flight starts before the redraw below so that the counter can leave out what is
  // still in the air.
  Fly<::FloatGold>(total, start, true);
  Send(Mediators::SET_GOLD);
}

void WalletCommand::FloatDiamond(const CoinAnimArg& arg) {
  FloatDiamond(static_cast<float>(arg.value), {arg.start.x, arg.start.y});
}

void WalletCommand::FloatDiamond(float total, engine::Vector2 start) {
  GameGlobalData::diamond += total;
  SaveWallet();
  Fly<::FloatDiamond>(total, start, false);
  Send(Mediators::SET_DIAMOND);
}

// Writes the balance plus the pending diamonds to the store without touching memory. With 40 held
// and 10 pending the store gets 50 while the balance stays 40, so a later SaveWallet writes the
// balance in memory over it.
void WalletCommand::SaveDiamonds(float pendingDiamonds) {
  GamePrefsHelper::Instance().SetDiamond(GameGlobalData::diamond + pendingDiamonds);
  engine::KeyValueStore::Shared().Save();
}

double WalletCommand::GoldInFlight() {
  return goldInFlight;
}

float WalletCommand::DiamondInFlight() {
  return static_cast<float>(diamondInFlight);
}

void WalletCommand::ResetForTests() {
  goldInFlight = 0;
  diamondInFlight = 0;
  flightsOut = 0;
  Port<ICoinCounters>::Reset();
}

// Names are tested one by one and an unknown one falls through with no effect.
void WalletCommand::Execute(const engine::Notification& n) {
  const std::string& name = n.Name();
  if (name == Commands::COIN_OFFLINE_ADD || name == Commands::COIN_OFFLINE_ADD_ANIM) {
    // The saved unclaimed amount goes in the wallet's own save: paid once, after a kill too.
    const double amount = GetCurOfflineEarning(n.Body());
    // Called after the amount is read and before either branch saves, so both paths end in one
    // save that follows the claim.
    OfflineMgr::Instance().OnClaimed();
    if (name == Commands::COIN_OFFLINE_ADD) {
      AddGold(amount);
      // AddGold changes memory only, so this branch saves for itself; FloatGold in the other
      // branch already does.
      SaveWallet();
    } else {
      FloatGold(amount, {0, 0});
    }
  } else if (name == Commands::COIN_ADD_ANIM) {
    double amount = 0;
    if (ReadNumber(n, amount)) FloatGold(amount, {0, 0});
  } else if (name == Commands::GOLD_UPDATE) {
    double amount = 0;
    // No save here: the gold reaches the store with a later write.
    if (ReadNumber(n, amount)) AddGold(amount);
  } else if (name == Commands::GOLD_UPDATE_ANIM) {
    if (const CoinAnimArg* arg = ReadAnim(n)) FloatGold(*arg);
  } else if (name == Commands::DIAMOND_UPDATE) {
    float amount = 0;
    if (ReadNumber(n, amount)) AddDiamond(amount);
  } else if (name == Commands::DIAMOND_UPDATE_ANIM) {
    if (const CoinAnimArg* arg = ReadAnim(n)) FloatDiamond(*arg);
  } else if (name == Commands::PLANE_GIFT_ADD) {
    QueueBattleBoxes();
  } else if (name == Commands::TEMP_GOLD_ADD) {
    double amount = 0;
    if (!ReadNumber(n, amount)) return;
    // Battle gold is scaled as it is collected: 10 at a factor of 1.5 adds 15. Temporary diamonds
    // below are added unscaled.
    GameGlobalData::tempGold += amount * GameGlobalData::sceneBuffBattleGold;
    Send(Mediators::SET_TEMP_GOLD);
  } else if (name == Commands::TEMP_DIAMOND_ADD) {
    float amount = 0;
    if (!ReadNumber(n, amount)) return;
    GameGlobalData::tempDiamond += amount;
    Send(Mediators::SET_TEMP_DIAMOND);
  } else if (name == Commands::TEMP_PLANE_GIFT_ADD) {
    // The 0 only marks one more box, since QueueBattleBoxes goes by the number of entries.
    GameGlobalData::tempPlaneGift.push_back(0);
    Send(Mediators::SET_TEMP_PLANE_GIFT);
  }
}
