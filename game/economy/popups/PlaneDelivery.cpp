#include "game/economy/popups/PlaneDelivery.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/timer/Timers.h"
#include "game/core/SaveScope.h"
#include "game/economy/MergeSystem.h"
#include "game/economy/gift/PlaneMGiftHelper.h"

namespace {
constexpr float kDrainSeconds = PlaneMGiftHelper::kDrainSeconds;  // as the gift helper's queue
}  // namespace

PlaneDelivery::~PlaneDelivery() {
  _fallbackTimer.Cancel();
}

void PlaneDelivery::Deliver(int id) {
  MergeSystem& board = MergeSystem::Instance();
  if (!board.IsFull() && board.SpawnNewGift(PlaneMGiftHelper::kRewardBox, id)) {
    board.SaveBoard();  // a paid or earned aircraft is kept at once
    return;
  }
  if (PlaneMGiftHelper* helper = PlaneMGiftHelper::OfBoard()) {
    helper->AddPlaneUp(id);
    return;
  }
  // No gift helper to queue with: keep the aircraft here rather than lose a paid purchase.
  engine::Log::Warning("PlaneDelivery: no pending-box queue; aircraft " + std::to_string(id) +
                       " waits for a free place");
  _fallbackQueue.insert(_fallbackQueue.begin(), id);
  if (!_fallbackTimer || _fallbackTimer.IsDone()) {
    _fallbackTimer =
        engine::Timers::Current().Add(kDrainSeconds, [this] { DrainFallback(); }, {.loop = true});
  }
}

void PlaneDelivery::DeliverOffered(int bought, int id) {
  // The hold ends and the aircraft arrives in the same save.
  SaveScope scope;
  if (PlaneMGiftHelper* helper = PlaneMGiftHelper::OfBoard()) helper->ReleasePlaneUp(bought);
  Deliver(id);
  MergeSystem::Instance().SaveBoard();
}

void PlaneDelivery::DrainFallback() {
  MergeSystem& board = MergeSystem::Instance();
  while (!_fallbackQueue.empty() && !board.IsFull()) {
    if (!board.SpawnNewGift(PlaneMGiftHelper::kRewardBox, _fallbackQueue.front())) break;
    _fallbackQueue.erase(_fallbackQueue.begin());
  }
  if (_fallbackQueue.empty()) _fallbackTimer.Cancel();
}
