#include "game/economy/offline/OfflineMgr.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "game/core/GameDataHelper.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameUtils.h"
#include "game/core/SaveScope.h"
#include "game/economy/EconomyDailyFeatures.h"
#include "game/economy/GameMergeRule.h"
#include "game/economy/MergeSystem.h"
#include "game/economy/MergeTarget.h"
#include "game/economy/MergeTargetMgr.h"
#include "game/economy/gift/PlaneMGiftHelper.h"

namespace {
using G = GameGlobalData;
}  // namespace

void OfflineMgr::CheckOfflineEarning(const std::function<void(int)>& onComplete) {
  MergeSystem& board = MergeSystem::Instance();
  MergePrefs* prefs = board.mergePrefs();
  if (!prefs || !board.targetMgr()) return;
  const bool earlierRun = RestoreUnclaimed();
  const double away = prefs->GetOfflineDeltaTime();
  // A clock far off (or a corrupt stamp) must not overflow the int below.
  if (!(away >= setting.offlineMinTime) || board.targetMgr()->GetList().empty()) {
    // The run before ended with the popup open: offer it again.
    if (earlierRun && onComplete) onComplete(_unclaimedSeconds);
    return;
  }
  const int d = away >= 1e9 ? 1000000000 : static_cast<int>(away);
  const int t =
      std::clamp(d, setting.offlineMinTime, std::max(setting.offlineMinTime, GetMaxOfflineTime()));
  // A second return before the popup is claimed adds to what it offers.
  const double earning = GetOfflineByTime(t);
  if (_unclaimedSeconds > 0) {
    _curOfflineEarning += earning;
    _unclaimedSeconds = static_cast<int>(
        std::min<long long>(static_cast<long long>(_unclaimedSeconds) + t, 2000000000LL));
  } else {
    _curOfflineEarning = earning;
    _unclaimedSeconds = t;
  }
  {
    SaveScope scope;  // the offer and every box it brings: one save
    SaveUnclaimed();
    if (setting.isGift && setting.offlineGiftDistance > 0) {
      const int n = std::clamp(setting.offlineGiftCount * (t / setting.offlineGiftDistance), 0,
                               setting.offlineGiftMaxCount * setting.offlineGiftCount);
      SpawnNewGift(n);
    }
    // The boxes placed and the new stamp go with the offer: a kill after this save must
    // not find the same absence to offer again.
    board.SaveMergePrefs();
  }
  if (onComplete) onComplete(_unclaimedSeconds);
}

void OfflineMgr::OnClaimed() {
  _unclaimedSeconds = 0;
  SaveUnclaimed();
}

bool OfflineMgr::RestoreUnclaimed() {
  if (_restored) return false;
  _restored = true;
  MergePrefs* prefs = MergeSystem::Instance().mergePrefs();
  const MergePrefs::UnclaimedOffline saved =
      prefs ? prefs->GetOfflineUnclaimed() : MergePrefs::UnclaimedOffline{};
  if (saved.seconds <= 0) return false;
  _curOfflineEarning = saved.gold;
  _unclaimedSeconds = saved.seconds;
  // Each absence pays its seconds at the board's rate then. The board may have changed
  // since (a finger's merge, a sale), so the bound is the best board the unlocked level
  // allows, which only grows: every place holding the highest aircraft.
  const double most = MostOfflineByTime(saved.seconds);
  if (saved.gold > most * (1 + 1e-6)) {
    engine::Log::Error("OfflineMgr: saved \"MergeOfflineEarning\" " +
                       GameUtils::RoundTripText(saved.gold) + " is more than " +
                       std::to_string(saved.seconds) +
                       " s of a full board of the highest aircraft pay; offering " +
                       GameUtils::RoundTripText(most) + ", " +
                       GameUtils::RoundTripText(saved.gold - most) + " dropped as damage");
    _curOfflineEarning = most;
  }
  return true;
}

void OfflineMgr::SaveUnclaimed() const {
  if (MergePrefs* prefs = MergeSystem::Instance().mergePrefs()) {
    prefs->SetOfflineUnclaimed({_unclaimedSeconds > 0 ? _curOfflineEarning : 0, _unclaimedSeconds});
  }
}

double OfflineMgr::GetOfflineByTime(int seconds) const {
  MergeSystem& board = MergeSystem::Instance();
  IMergeRule* rule = board.mergeRule();
  if (!rule || !board.targetMgr()) return 0;
  return rule->GetOfflineEarning(board.targetMgr()->GetAllEarning(), 1, seconds);
}

double OfflineMgr::MostOfflineByTime(int seconds) const {
  int highest = G::unlockID;
  if (MergeTargetMgr* targets = MergeSystem::Instance().targetMgr()) {
    for (const MergeTarget* t : targets->GetList()) highest = std::max(highest, t->data.id);
  }
  const double perSecond =
      GameUtils::NumberOrUnit(GameDataHelper::Instance().GetPlaneStruct(highest).Earning);
  return static_cast<double>(seconds) * MergeSystem::MAX_PLACE_COUNT * perSecond;
}

int OfflineMgr::GetMaxOfflineTime() const {
  const int vip = Port<EconomyDailyFeatures>::Get().VipOfflineBuff();
  return CapWithVip(vip);
}

void OfflineMgr::SpawnNewGift(int count) {
  if (count <= 0) return;
  MergeSystem& board = MergeSystem::Instance();
  if (!board.placeMgr()) return;
  const std::vector<MergePlace*> free = board.placeMgr()->GetEmptyPlaces(count);
  if (auto* helper = board.giftMgr() ? board.giftMgr()->GetHelper<PlaneMGiftHelper>() : nullptr) {
    helper->AddCache(PlaneMGiftHelper::CacheWeight::Low, count - static_cast<int>(free.size()));
  }
  IMergeRule* rule = board.mergeRule();
  const int id = rule ? rule->GetID4Gift(static_cast<int>(GameMergeRule::GiftType::Common)) : 1;
  for (MergePlace* p : free) board.SpawnNewGift(*p, PlaneMGiftHelper::kRewardBox, id);
}
