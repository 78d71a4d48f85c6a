#include "game/economy/popups/HomePopupSeams.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/timer/Timers.h"
#include "game/core/GameGlobalData.h"
#include "game/economy/MergeSystem.h"
#include "game/economy/earning/PlaneUpManager.h"
#include "game/economy/gift/PlaneMGiftHelper.h"
#include "game/services/AdManager.h"

namespace {
constexpr int kPlaneUpWeight = 6;       // PlaneMGiftHelper::CacheWeight::PlaneUp
constexpr int kRewardGiftKind = 1;      // the reward box
constexpr float kDrainSeconds = 0.05f;  // as the gift helper's queue
}  // namespace

HomePopupSeams& HomePopupSeams::Shared() {
  static HomePopupSeams seams;
  return seams;
}

void HomePopupSeams::ResetForTests() {
  HomePopupSeams& s = Shared();
  // Cancelled before the assignment below overwrites the handle, so that no drain keeps running
  // into the next test.
  s._fallbackTimer.Cancel();
  s = HomePopupSeams{};
}

bool HomePopupSeams::IsVideoLoaded(const std::string& tag) const {
  if (isVideoLoaded) return isVideoLoaded(tag);
  return Tarnwick::AdManager::Instance().IsLoad(GameGlobalData::AD_VEDIO, tag);
}

void HomePopupSeams::ShowVideo(const std::string& tag, std::function<void(bool)> onComplete) const {
  if (showVideo) {
    showVideo(tag, std::move(onComplete));
    return;
  }
  Tarnwick::AdManager::Instance().ShowVideo(GameGlobalData::AD_VEDIO, tag, std::move(onComplete));
}

void HomePopupSeams::DeliverPlane(int id) {
  MergeSystem& board = MergeSystem::Instance();
  // A refused spawn is treated like a full board: the aircraft goes on to the queues below.
  if (!board.IsFull() && board.SpawnNewGift(kRewardGiftKind, id)) {
    board.SaveBoard();  // a paid or earned aircraft is kept at once
    return;
  }
  PlaneMGiftHelper* helper =
      board.giftMgr() ? board.giftMgr()->GetHelper<PlaneMGiftHelper>() : nullptr;
  if (helper) {
    helper->AddPlaneUp(id);
    return;
  }
  if (addGiftCache) {
    // The callback receives only the weight, so the aircraft's id has to be in place before the
    // call.
    GameGlobalData::tempPlaneUpId = id;
    addGiftCache(kPlaneUpWeight);
    return;
  }
  // No gift helper to queue with: keep the aircraft here rather than lose a paid purchase.
  engine::Log::Warning("HomePopupSeams: no pending-box queue; aircraft " + std::to_string(id) +
                       " waits for a free place");
  // Goes in at the front, where DrainFallback also takes from, so the latest aircraft is placed
  // first.
  _fallbackQueue.insert(_fallbackQueue.begin(), id);
  // One looping timer serves the whole queue; a new one is added only when none is running.
  if (!_fallbackTimer || _fallbackTimer.IsDone()) {
    _fallbackTimer =
        engine::Timers::Current().Add(kDrainSeconds, [this] { DrainFallback(); }, {.loop = true});
  }
}

void HomePopupSeams::DrainFallback() {
  MergeSystem& board = MergeSystem::Instance();
  while (!_fallbackQueue.empty() && !board.IsFull()) {
    // The id leaves the queue only after its box is on the board; after a failed spawn it stays
    // for the next tick.
    if (!board.SpawnNewGift(kRewardGiftKind, _fallbackQueue.front())) break;
    _fallbackQueue.erase(_fallbackQueue.begin());
  }
  if (_fallbackQueue.empty()) _fallbackTimer.Cancel();
}
