/*
 * Draws a wheel slot by weight and pays its prize, in two separate steps. OnPlay picks the slot,
 * remembers it in _index and tells the listener; OnReward later spends the spin and pays that
 * slot. The free spins live in the shared game state, where a RefillCountdown credits them and
 * OnReward takes them away.
 */
#include "game/rewards/LuckDrawProxy.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/Commands.h"
#include "game/core/Condition.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GamePrefsHelper.h"
#include "game/core/GameUtils.h"
#include "game/core/Mediators.h"
#include "game/core/SaveScope.h"
#include "game/core/sound/AudioManager.h"
#include "game/economy/earning/EarningBuffManager.h"
#include "game/economy/gift/PlaneMGiftHelper.h"
#include "game/economy/offline/OfflineMgr.h"
#include "game/rewards/RewardArgs.h"

using G = GameGlobalData;

LuckDrawProxy::LuckDrawProxy(std::string name)
    : LuckDrawProxy(std::move(name), GameUtils::GetJson<LuckDrawStruct>("Json/LuckDraw")) {}

LuckDrawProxy::LuckDrawProxy(std::string name, std::vector<LuckDrawStruct> slots)
    : Proxy(std::move(name)),
      luckDrawJson(std::move(slots)),
      countdown_(Condition::LUCK_DRAW_FREE_COUNT, Condition::LUCK_DRAW_TIME,
                 {&G::luckDrawFreeCount, &G::luckDrawRefreshTime, &G::luckDrawCurTime},
                 [this] { return IsTimeKeeping(); }) {
  // The draw reads only the cumulative list built here, so a later change to the public
  // luckDrawJson does not alter the odds.
  BuildWeights();
  countdown_.onUpdate = [this](double left) {
    if (onUpdate) onUpdate(left);
  };
  countdown_.onPeriodEnd = [] {
    ApplicationFacade::Instance().SendNotification(Mediators::LUCK_DRAW_VIEW_REFRESH);
  };
}

// Turns the weights into running totals: 10, -5 and 30 give 10, 10 and 40, with a total of 40. A
// slot that counts as 0 repeats the total before it and so can't be drawn, but it keeps its place,
// so list positions still match luckDrawJson.
void LuckDrawProxy::BuildWeights() {
  _probabilityList.clear();
  _totalWeight = 0;
  for (const LuckDrawStruct& row : luckDrawJson) {
    if (row.Weight < 0) {
      engine::Log::Error("LuckDrawProxy: slot " + std::to_string(row.ID) +
                         " has a negative weight; it counts as 0");
    }
    _totalWeight += row.Weight > 0 ? row.Weight : 0;
    _probabilityList.push_back(_totalWeight);
  }
  if (luckDrawJson.empty()) engine::Log::Error("LuckDrawProxy: no slots in Json/LuckDraw");
}

bool LuckDrawProxy::IsTimeKeeping() const {
  return G::luckDrawFreeCount < Condition::LUCK_DRAW_FREE_COUNT;
}

void LuckDrawProxy::TimerPlay() {
  countdown_.Play();
}

void LuckDrawProxy::ResetTimer() {
  countdown_.Reset();
}

void LuckDrawProxy::TimerPause() {
  countdown_.Pause();
}

int LuckDrawProxy::SlotForRoll(int roll) const {
  for (std::size_t i = 0; i < _probabilityList.size(); ++i) {
    // With totals 10, 10 and 40, roll 9 gives slot 0 and roll 10 gives slot 2, since 10 is not
    // below 10.
    if (roll < _probabilityList[i]) return static_cast<int>(i);
  }
  // Reached when no total exceeds the roll, as with an empty table or weights that are all 0.
  return 0;
}

void LuckDrawProxy::OnPlay() {
  // Without a positive weight there is no range to draw from, so the roll is fixed at 0.
  const int roll = _totalWeight > 0 ? engine::Random::Shared().Range(0, _totalWeight) : 0;
  // Stored before the listener is told, so OnReward() without an argument pays the slot that was
  // announced.
  _index = SlotForRoll(roll);
  AudioManager::Instance().PlaySound("Sound/wheel");
  if (onPlay) onPlay(_index);
}

void LuckDrawProxy::OnReward(int index) {
  // Checked before the spend, so a bad index costs no spin.
  if (index < 0 || index >= static_cast<int>(luckDrawJson.size())) {
    engine::Log::Error("LuckDrawProxy::OnReward: no slot " + std::to_string(index));
    return;
  }
  // The spent spin, the refill's anchor and the prize (the wallet, a buff or boxes on the
  // board's queue) are saved together: a kill leaves the spin unspent and unpaid, or both.
  SaveScope scope;
  if (G::luckDrawFreeCount > 0) {
    G::luckDrawFreeCount -= 1;
  } else {
    // The count stays at 0 instead of going negative, and the prize below is still paid.
    engine::Log::Warning("LuckDrawProxy::OnReward: a spin paid with no free spin held");
  }
  // The refill counts from the spend, not from the reward panel's close.
  TimerPlay();
  const LuckDrawStruct& row = luckDrawJson[static_cast<std::size_t>(index)];
  switch (static_cast<Type>(row.Type)) {
    case Type::Diamond:
      RewardDiamond(row.Value);
      break;
    case Type::EarningSpeed:
      RewardEarningSpeed(row.Value);
      break;
    case Type::Offline:
      RewardOfflineEarning(row.Value);
      break;
    case Type::AirDrop:
      RewardAirDrop(row.Value);
      break;
    case Type::Gold:
    default:
      break;
  }
  GamePrefsHelper& prefs = GamePrefsHelper::Instance();
  // Copied only now because TimerPlay may have changed both the count and the anchor.
  prefs.SetLuckDrawFreeCount(G::luckDrawFreeCount);
  prefs.SetLuckDrawRefreshTime(G::luckDrawRefreshTime);
  EarningBuffManager::Instance().Save();
}

// The amount passes through float, which holds whole numbers exactly up to 16777216 and rounds
// finer or larger values.
void LuckDrawProxy::RewardDiamond(double value) {
  ApplicationFacade::Instance().SendNotification(
      Commands::DIAMOND_UPDATE_ANIM,
      CoinAnimArg{static_cast<double>(static_cast<float>(value)), {}});
}

void LuckDrawProxy::RewardEarningSpeed(double value) {
  EarningBuffManager::Instance().AddListAndStart(5, value);
}

// Part hours are cut off: a value of 2.9 pays for 2 hours, or 7200 s.
void LuckDrawProxy::RewardOfflineEarning(double value) {
  const int hours = static_cast<int>(std::trunc(value));
  const double gold = OfflineMgr::Instance().GetOfflineByTime(hours * 3600);
  ApplicationFacade& hub = ApplicationFacade::Instance();
  // The text and the credit use the same figure, so the amount shown is the amount sent to the
  // wallet.
  hub.SendNotification(Mediators::LUCK_DRAW_VIEW_REWARD_CONTENT, GameUtils::DoubleToUnit3(gold));
  hub.SendNotification(Commands::COIN_ADD_ANIM, gold);
}

void LuckDrawProxy::RewardAirDrop(double value) {
  // Only whole boxes are queued, so 2.7 gives 2.
  const int n = static_cast<int>(std::trunc(value));
  PlaneMGiftHelper::AddCacheOnBoard(GiftCacheWeight::Supply, n);
}
