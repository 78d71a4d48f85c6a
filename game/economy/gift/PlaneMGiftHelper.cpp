/*
 * Runs two drop timers and one queue of boxes waiting for a free place on the merge board.
 * OnUpdate advances the timers, then drains the queue. A timer whose box finds no place queues it
 * and stands still, its flag isAdsCache or isCommonCache set, until Drain drops that box. Rewards
 * come in through the AddCache overloads and AddPlaneUp, and Queue decides where an entry goes.
 * GetPending and RestorePending turn the queue into saved entries and back. SetBoard must come
 * before the first OnUpdate that has timers to run or boxes to drain, since Board throws without
 * it.
 */
#include "game/economy/gift/PlaneMGiftHelper.h"

#include <algorithm>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "game/core/Condition.h"
#include "game/core/GameGlobalData.h"
#include "game/economy/GameMergeRule.h"
#include "game/economy/IMergeBoard.h"
#include "game/economy/IMergeRule.h"
#include "game/economy/MergeGiftMgr.h"
#include "game/economy/MergeSystem.h"

namespace {

using GiftType = GameMergeRule::GiftType;

int ID4Gift(const IMergeBoard& board, GiftType type) {
  IMergeRule* rule = board.mergeRule();
  if (!rule) throw engine::NullReference("PlaneMGiftHelper: the board has no rule");
  return rule->GetID4Gift(static_cast<int>(type));
}

}  // namespace

IMergeBoard& PlaneMGiftHelper::Board() const {
  if (!_board) throw engine::NullReference("PlaneMGiftHelper: no board handed over");
  return *_board;
}

// False on a full board, and also when there is room but SpawnNewGift gives back no box.
bool PlaneMGiftHelper::Place(int kind, int targetID) {
  IMergeBoard& board = Board();
  if (board.IsFull()) return false;
  return board.SpawnNewGift(kind, targetID) != nullptr;
}

void PlaneMGiftHelper::OnUpdate(float seconds) {
  // Only the timers wait for the unlock level; boxes queued by rewards drain below it too.
  if (GameGlobalData::unlockID >= Condition::UNLOCK_FREE_BAG) RunTimers(seconds);
  if (cacheList.empty() || Board().IsFull()) return;
  // Time counts only while something is queued and a place is free, so a full board pauses the
  // wait and does not reset it.
  cacheTime += seconds;
  if (cacheTime < kDrainSeconds) return;
  cacheTime = 0;
  Drain();
}

void PlaneMGiftHelper::RunTimers(float seconds) {
  IMergeBoard& board = Board();
  // What a tick lands or queues is saved at once, in one commit.
  bool changed = false;
  // The crate's clock stops while a crate is queued or isAdsGift is set, so a second one is not
  // started meanwhile.
  if (!isAdsCache && !GameGlobalData::isAdsGift) {
    adsTime += seconds;
    if (adsTime >= adsMaxTime) {
      adsTime = 0;
      // The first wait is the 30 s adsMaxTime starts with; from the first crate on it is 120 s.
      adsMaxTime = MAX_ADS_TIME;
      if (!Place(kAdsCrate, 0)) {
        isAdsCache = true;
        Queue(CacheWeight::Ads);
      }
      changed = true;
    }
  }
  if (!isCommonCache) {
    commonTime += seconds;
    if (commonTime >= MAX_COMMON_TIME) {
      commonTime = 0;
      // The board is checked before a box id is asked for; on a full board the box goes to the
      // back of the queue and this timer stops.
      if (board.IsFull()) {
        isCommonCache = true;
        Queue(CacheWeight::Low);
      } else {
        Place(kCommonBox, ID4Gift(board, GiftType::Common));
      }
      changed = true;
    }
  }
  if (changed) Changed();
}

// One pass tests the kinds in a fixed order and drops at most one box for each test. With room for
// all, [Supply, Supply, Low] loses one Supply in the first pass, then the other Supply and the Low
// in the next. Each step asks IsFull again because the step before may have taken the last place.
void PlaneMGiftHelper::Drain() {
  const std::size_t before = cacheList.size();
  auto front = [this](CacheWeight w) { return !cacheList.empty() && cacheList.front() == w; };
  IMergeBoard& board = Board();

  if (isAdsCache && !GameGlobalData::isAdsGift && front(CacheWeight::Ads) && Place(kAdsCrate, 0)) {
    cacheList.pop_front();
    isAdsCache = false;
  }
  // The timer's own box does not wait to reach the front. Its entry is the last Low, so it is
  // taken off the back, and clearing the flag starts the timer again.
  if (isCommonCache && !board.IsFull()) {
    Place(kCommonBox, ID4Gift(board, GiftType::Common));
    if (!cacheList.empty() && cacheList.back() == CacheWeight::Low) cacheList.pop_back();
    isCommonCache = false;
  }
  if (front(CacheWeight::Supply) && !board.IsFull()) {
    Place(kRewardBox, ID4Gift(board, GiftType::Supply));
    cacheList.pop_front();
  }
  if (front(CacheWeight::Height) && !board.IsFull()) {
    Place(kBattleBox, ID4Gift(board, GiftType::Gaming));
    cacheList.pop_front();
  }
  if (front(CacheWeight::Middle) && !board.IsFull()) {
    Place(kRewardBox, ID4Gift(board, GiftType::Common));
    cacheList.pop_front();
  }
  if (front(CacheWeight::Airdrop) && !board.IsFull()) {
    Place(kRewardBox, ID4Gift(board, GiftType::AirDrop));
    cacheList.pop_front();
  }
  if (front(CacheWeight::PlaneUp) && !board.IsFull()) {
    if (!planeUpIds.empty()) {
      // The aircraft must be in tempPlaneUpId before the id is asked for and the box placed; it
      // goes back to 0 afterwards. With planeUpIds empty, the value already there is used.
      GameGlobalData::tempPlaneUpId = planeUpIds.front();
      planeUpIds.pop_front();
    }
    Place(kRewardBox, ID4Gift(board, GiftType::PlaneUp));
    cacheList.pop_front();
    GameGlobalData::tempPlaneUpId = 0;
  }
  // Common boxes queued by others (the offline boxes that found no place) drop once
  // nothing else waits: left for the common timer alone they would wait for a full
  // board at its tick, which never comes below level 6, and vanish at the next start.
  if (!isCommonCache && front(CacheWeight::Low) && !board.IsFull()) {
    Place(kCommonBox, ID4Gift(board, GiftType::Common));
    cacheList.pop_front();
  }
  // Drain only removes entries, so a different size means the queue must be saved.
  if (cacheList.size() != before) Changed();
}

void PlaneMGiftHelper::AddCache(CacheWeight weight) {
  AddCache(weight, 1);
}

void PlaneMGiftHelper::AddCache(CacheWeight weight, int count) {
  if (count <= 0) return;
  for (int i = 0; i < count; ++i) Queue(weight);
  Changed();
}

void PlaneMGiftHelper::AddPlaneUp(int aircraftId) {
  // Pushed to the front just as Queue does with the PlaneUp entry, so the first id belongs to the
  // first such entry.
  planeUpIds.push_front(aircraftId);
  GameGlobalData::tempPlaneUpId = aircraftId;
  AddCache(CacheWeight::PlaneUp);
}

void PlaneMGiftHelper::HoldPlaneUp(int aircraftId) {
  heldPlaneUpIds.push_front(aircraftId);
  Changed();
}

void PlaneMGiftHelper::ReleasePlaneUp(int aircraftId) {
  // Erases a single match: an aircraft held twice needs two releases.
  auto it = std::find(heldPlaneUpIds.begin(), heldPlaneUpIds.end(), aircraftId);
  if (it != heldPlaneUpIds.end()) heldPlaneUpIds.erase(it);
}

void PlaneMGiftHelper::Changed() {
  // A helper on no board (built alone) has no board to save.
  if (!_restoring && _board) _board->SaveBoard();
}

// Walks planeUpIds in step with the PlaneUp entries. With 7 held, planeUpIds {4} and the queue
// [PlaneUp, Supply, Low], the result is (6,7), (6,4), (5,0), (2,0).
std::vector<MergePendingVO> PlaneMGiftHelper::GetPending() const {
  std::vector<MergePendingVO> pending;
  for (int held : heldPlaneUpIds) pending.push_back({static_cast<int>(CacheWeight::PlaneUp), held});
  auto planeUp = planeUpIds.begin();
  for (CacheWeight weight : cacheList) {
    if (weight == CacheWeight::Airdrop) continue;
    int aircraft = 0;
    if (weight == CacheWeight::PlaneUp) {
      aircraft = planeUp != planeUpIds.end() ? *planeUp++ : GameGlobalData::tempPlaneUpId;
    }
    pending.push_back({static_cast<int>(weight), aircraft});
  }
  return pending;
}

void PlaneMGiftHelper::RestorePending(const std::vector<MergePendingVO>& pending,
                                      bool commonQueued) {
  _restoring = true;
  // Saved front first: put back from the back, each in front of the ones after it.
  for (auto it = pending.rbegin(); it != pending.rend(); ++it) {
    if (it->weight < 0 || it->weight > static_cast<int>(CacheWeight::PlaneUp) ||
        it->weight == static_cast<int>(CacheWeight::Airdrop)) {
      engine::Log::Warning("PlaneMGiftHelper: saved pending box kind " +
                           std::to_string(it->weight) + " skipped");
      continue;
    }
    const auto weight = static_cast<CacheWeight>(it->weight);
    if (weight == CacheWeight::PlaneUp) {
      // Skipped before either list is touched, so ids and PlaneUp entries stay paired.
      if (it->targetID < 1) {
        engine::Log::Warning("PlaneMGiftHelper: saved upgrade box without an aircraft skipped");
        continue;
      }
      planeUpIds.push_front(it->targetID);
    }
    // The restored crate keeps the ads timer stopped until Drain drops it.
    if (weight == CacheWeight::Ads) isAdsCache = true;
    cacheList.push_front(weight);
  }
  // The timer's box is the last common one (Low entries gather at the back).
  if (commonQueued) {
    if (!cacheList.empty() && cacheList.back() == CacheWeight::Low) {
      isCommonCache = true;
    } else {
      engine::Log::Warning(
          "PlaneMGiftHelper: saved \"MergeCommonCache\" with no common box queued; ignored");
    }
  }
  _restoring = false;
}

// Changes the list without saving; callers follow with Changed. Middle added to [Supply, Low]
// gives [Supply, Middle, Low].
void PlaneMGiftHelper::Queue(CacheWeight weight) {
  switch (weight) {
    case CacheWeight::Height:
    case CacheWeight::Airdrop:
    case CacheWeight::Ads:
    case CacheWeight::Supply:
    case CacheWeight::PlaneUp:
      cacheList.push_front(weight);
      break;
    case CacheWeight::Low:
      cacheList.push_back(weight);
      break;
    case CacheWeight::Middle:
      if (!cacheList.empty() && cacheList.back() == CacheWeight::Low) {
        cacheList.insert(std::prev(cacheList.end()), weight);
      } else {
        cacheList.push_back(weight);
      }
      break;
  }
}

void PlaneMGiftHelper::AddCache(int weight, int count) {
  // The range is checked before the cast, so no number without a CacheWeight reaches the switch in
  // Queue.
  if (weight < 0 || weight > static_cast<int>(CacheWeight::PlaneUp)) {
    engine::Log::Warning("PlaneMGiftHelper: no pending box kind " + std::to_string(weight) +
                         "; ignored");
    return;
  }
  AddCache(static_cast<CacheWeight>(weight), count);
}

PlaneMGiftHelper* PlaneMGiftHelper::OfBoard() {
  MergeGiftMgr* gifts = MergeSystem::Instance().giftMgr();
  return gifts ? gifts->GetHelper<PlaneMGiftHelper>() : nullptr;
}

void PlaneMGiftHelper::AddCacheOnBoard(int weight, int count) {
  // Returns before the helper is looked up, so a count of zero logs no error.
  if (count <= 0) return;
  PlaneMGiftHelper* helper = OfBoard();
  if (!helper) {
    engine::Log::Error("PlaneMGiftHelper: no gift helper on the board; pending box " +
                       std::to_string(weight) + " dropped" +
                       (count > 1 ? " (" + std::to_string(count) + " of them)" : ""));
    return;
  }
  helper->AddCache(weight, count);
}
