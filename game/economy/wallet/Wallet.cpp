/*
 * Changes the gold and diamond balances, writes them to the prefs and tells the screens to redraw.
 * Pay and Credit change and write inside a SaveScope before they notify, while Add skips the
 * write. A Credit with a start point also launches a flight, whose total is held in the in-flight
 * sums and released as the coins land. Those sums affect only what a counter shows, since the
 * balance is already complete.
 */
#include "game/economy/wallet/Wallet.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/BehviourObjectPoolMgr.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GamePrefsHelper.h"
#include "game/core/Mediators.h"
#include "game/core/SaveScope.h"
#include "game/core/float/FloatDiamond.h"
#include "game/core/float/FloatGold.h"
#include "game/core/float/FloatItemArg.h"
#include "game/core/sound/AudioManager.h"
#include "game/economy/wallet/ICoinCounters.h"

namespace {

const char* Redraw(Currency currency) {
  return currency == Currency::Gold ? Mediators::SET_GOLD : Mediators::SET_DIAMOND;
}

void Send(const char* name) {
  ApplicationFacade::Instance().SendNotification(name);
}

// Diamonds are narrowed to float before the addition, so the balance moves by the float nearest to
// the amount.
void Change(Currency currency, double amount) {
  if (currency == Currency::Gold) {
    GameGlobalData::gold += amount;
  } else {
    GameGlobalData::diamond += static_cast<float>(amount);
  }
}

}  // namespace

double Wallet::Balance(Currency currency) const {
  return currency == Currency::Gold ? GameGlobalData::gold
                                    : static_cast<double>(GameGlobalData::diamond);
}

bool Wallet::CanPay(const Price& price) const {
  if (!std::isfinite(price.amount) || price.amount < 0) return false;
  if (price.currency == Currency::Diamond) {
    // Compared as floats, because the balance is one. A balance of 0.7f is about 0.69999999 as a
    // double and would fail to cover a price of 0.7; with both narrowed they are equal.
    return GameGlobalData::diamond >= static_cast<float>(price.amount);
  }
  return GameGlobalData::gold >= price.amount;
}

bool Wallet::Pay(const Price& price) {
  // CanPay refuses such a price too, but silently; testing here first tells a bad price from a
  // short balance.
  if (!std::isfinite(price.amount) || price.amount < 0) {
    engine::Log::Error("Wallet: cannot pay a price of " + std::to_string(price.amount) +
                       "; nothing taken");
    return false;
  }
  if (!CanPay(price)) return false;
  SaveScope scope;
  Change(price.currency, -price.amount);
  Write(price.currency);
  Send(Redraw(price.currency));
  return true;
}

void Wallet::Credit(Currency currency, double amount, std::optional<engine::Vector2> from) {
  {
    // A claim is durable at once, in the same commit as whatever the claim wrote before.
    SaveScope scope;
    Change(currency, amount);
    if (from) {
      Write(Currency::Gold);
      Write(Currency::Diamond);
    } else {
      Write(currency);
    }
  }
  if (from) {
    if (currency == Currency::Gold) {
      Fly<::FloatGold>(currency, amount, *from);
    } else {
      Fly<::FloatDiamond>(currency, amount, *from);
    }
  }
  // Sent after Fly has raised the in-flight sum, so the counter does not jump ahead. With 100 held
  // and 50 credited it shows 150 - 50 = 100 and climbs as coins land.
  Send(Redraw(currency));
}

void Wallet::Add(Currency currency, double amount) {
  Change(currency, amount);
  Send(Redraw(currency));
}

double Wallet::InFlight(Currency currency) const {
  return currency == Currency::Gold ? goldInFlight_ : diamondInFlight_;
}

double& Wallet::InFlightOf(Currency currency) {
  return currency == Currency::Gold ? goldInFlight_ : diamondInFlight_;
}

void Wallet::Write(Currency currency) const {
  if (currency == Currency::Gold) {
    GamePrefsHelper::Instance().SetGold(GameGlobalData::gold);
  } else {
    GamePrefsHelper::Instance().SetDiamond(GameGlobalData::diamond);
  }
}

void Wallet::Landed(Currency currency, double share) {
  double& inFlight = InFlightOf(currency);
  inFlight -= share;
  // The last landing clears what rounding left over. The flight count covers both currencies, so
  // it reaches zero only when no gold or diamond flight is out.
  if (flightsOut_ == 0 || inFlight < 0) inFlight = 0;
}

// One burst of five items from `start` to the counter. The wallet already holds the
// amount; each landing takes a fifth off what is in the air and redraws the counter.
template <class Item>
void Wallet::Fly(Currency currency, double total, engine::Vector2 start) {
  // The early exits come before the in-flight sum is touched, so Credit's redraw shows the whole
  // amount at once.
  if (!Port<ICoinCounters>::IsSet()) {
    engine::Log::Error("Wallet: no coin counters were handed over at start-up; nothing flies");
    return;
  }
  const ICoinCounters& counters = Port<ICoinCounters>::Get();
  const std::optional<engine::Vector2> end = currency == Currency::Gold
                                                 ? counters.GoldCounterPoint()
                                                 : counters.DiamondCounterPoint();
  auto* pool = BehviourObjectPoolMgr::Instance().GetPool<Item>();
  if (!end || !pool) {
    engine::Log::Warning(std::string("Wallet: no ") + (end ? "flight pool" : "counter on screen") +
                         " for the flight; credited without one");
    return;
  }
  struct Flight {
    double left;
    int coins;
  };
  // Shared by the copies of the landing callback, so all five coins count down one record.
  auto flight = std::make_shared<Flight>(Flight{total, kFlightCount});
  const double single = total / kFlightCount;
  ++flightsOut_;
  InFlightOf(currency) += total;
  // A wallet reset while coins are in the air (tests) is reached afresh, not through `this`.
  auto land = [flight, single, currency] {
    Wallet& wallet = Wallet::Instance();
    // The last coin takes what is left rather than a fifth, so the shares add up to the total. For
    // 7 the first four take 1.4 each and the fifth takes the remaining 1.4, rounding included.
    const double share = flight->coins == 1 ? flight->left : single;
    flight->left -= share;
    // Lowered before Landed, which relies on a zero count to clear the sum. The test against zero
    // keeps a freshly reset wallet from going negative.
    if (--flight->coins == 0 && wallet.flightsOut_ > 0) --wallet.flightsOut_;
    wallet.Landed(currency, share);
    Send(Redraw(currency));
  };
  FloatItemArg arg;
  arg.start = start;
  arg.end = *end;
  arg.circleRadius = kCircleRadius;
  arg.moveDuration = kMoveSeconds;
  arg.onComplete = land;
  const int a = engine::Random::Shared().Range(0, 360);
  for (int i = 0; i < kFlightCount; ++i) {
    Item* item = pool->Allocate();
    if (!item) {
      // With no item to fly, its share lands now; otherwise the flight would never finish and the
      // counter would stay short.
      land();
      continue;
    }
    item->GetGameObject().SetActive(true);
    item->Moving(static_cast<float>(a + 90 * i), arg);
  }
  AudioManager::Instance().PlaySound("Sound/getcoins");
}
