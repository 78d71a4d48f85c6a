/*
 * Schedules airdrop crates, draws the kind of reward and pays it. A single timer leads to the
 * request for the crate's view, and `times` chooses how long the next wait is. For the reward,
 * randomIndex draws the kind, GetRewardCount fixes the amount of gold or diamonds, and GetReward
 * pays from those stored values, so they must run in that order.
 */
#include "game/rewards/AirdropManager.h"

#include <vector>

#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/store/KeyValueStore.h"
#include "engine/timer/Timers.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/Commands.h"
#include "game/core/GameDataHelper.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GamePrefsHelper.h"
#include "game/core/Mediators.h"
#include "game/core/SaveScope.h"
#include "game/core/SavedKeys.h"
#include "game/core/ui/UIViewManager.h"
#include "game/economy/MergeSystem.h"
#include "game/economy/earning/EarningBuffManager.h"
#include "game/economy/gift/PlaneMGiftHelper.h"
#include "game/economy/offline/OfflineMgr.h"
#include "game/rewards/RewardArgs.h"

using G = GameGlobalData;

namespace {
constexpr const char* kKey = "lastAirDrop";
}

void AirdropManager::Init() {
  InitAirDrop();
}

// Loads the saved kind; InitAirdrop, which differs only in the case of one letter, restarts the
// schedule instead.
void AirdropManager::InitAirDrop() {
  lastAirDrop = savedkeys::ReadInt(kKey);
}

void AirdropManager::InitAirdrop() {
  if (G::unlockID < openLv) return;
  // Must be cleared before the call below, since RegisterAirdrop returns at once while isShow is
  // set.
  isShow = false;
  times = 0;
  RegisterAirdrop(false);
}

void AirdropManager::RegisterAirdrop(bool addTimes) {
  if (isShow) return;
  // Counted before the pending check, so `times` rises even when the current timer is kept.
  if (addTimes) AddTimes();
  if (IsPending()) return;
  timer = engine::Timers::Current().After(static_cast<float>(GetNextTime()), [this] { OnTimer(); });
}

void AirdropManager::OnTimer() {
  // Emptied first, so IsPending is false and the view's callback can schedule another crate.
  timer = {};
  // During a battle or with the reward screen open, this crate is dropped and no new timer is set
  // here; the next one waits for another RegisterAirdrop call.
  if (G::inGame || isShow) return;
  UIViewManager::Instance().ShowViewCallBackNamed("AirdropObj", Mediators::AirDrop_Obj_INIT);
}

// With the default table, `times` 0 gives 15 seconds and 1 or more gives 60, as the last entry
// repeats. A negative count is read as 0.
int AirdropManager::GetNextTime() const {
  const std::size_t i = times < 0 ? 0 : static_cast<std::size_t>(times);
  return i < timeInterval.size() ? timeInterval[i] : timeInterval.back();
}

void AirdropManager::SetAirDrop(int index) {
  lastAirDrop = index;
  engine::KeyValueStore::Shared().SetInt(kKey, index);
}

// Leaves the last kind out before drawing, so no redraw is needed: after kind 2 the candidates are
// 1, 3 and 4. With lastAirDrop at its default 0, all four can come up.
int AirdropManager::randomIndex() {
  std::vector<int> candidates;
  for (int kind = 1; kind <= 4; ++kind) {
    if (kind != lastAirDrop) candidates.push_back(kind);
  }
  const int r = engine::Random::Shared().Range(0, static_cast<int>(candidates.size()));
  const int kind = candidates[static_cast<std::size_t>(r)];
  _tempAirDrop = kind;
  SetAirDrop(kind);
  AddTimes();
  return kind;
}

// Each call for kind 2 or 4 draws again and overwrites the stored amount, and GetReward pays the
// latest one. For gold the minutes become seconds, so a draw of 60 asks for the earning of 3600.
double AirdropManager::GetRewardCount() {
  if (_tempAirDrop == 4) {
    const int d = engine::Random::Shared().Range(rewardDiamond[0], rewardDiamond[1]);
    _tempDiamondReward = static_cast<float>(d);
    return d;
  }
  if (_tempAirDrop == 2) {
    const int minutes = engine::Random::Shared().Range(rewardGold[0], rewardGold[1]);
    _tempGoldReward = OfflineMgr::Instance().GetOfflineByTime(minutes * 60);
    return _tempGoldReward;
  }
  return 0;
}

void AirdropManager::GetReward() {
  ApplicationFacade& hub = ApplicationFacade::Instance();
  // The whole delivery is one save: the kind now taken, and the wallet, the buff or the
  // boxes (placed and queued) it pays.
  SaveScope scope;
  SetAirDrop(_tempAirDrop);
  switch (_tempAirDrop) {
    case 1: {
      EarningBuffManager& buffs = EarningBuffManager::Instance();
      buffs.AddListAndStart(static_cast<float>(rewardBuff[0]), rewardBuff[1]);
      buffs.Save();
      break;
    }
    case 2:
      hub.SendNotification(Commands::COIN_ADD_ANIM, _tempGoldReward);
      // Cleared once sent, so another GetReward without a new amount would pay 0 gold.
      _tempGoldReward = 0;
      break;
    case 3:
      SpawnNewGift();
      break;
    case 4:
      hub.SendNotification(Commands::DIAMOND_UPDATE_ANIM,
                           CoinAnimArg{static_cast<double>(_tempDiamondReward), {}});
      _tempDiamondReward = 0;
      break;
    default:
      break;
  }
}

void AirdropManager::SpawnNewGift() {
  const int level = GameDataHelper::Instance().GetPlaneStruct(G::unlockID).AirDropLevel;
  // Every box waits in the queue, at its front, and drops as places free with the
  // aircraft at the front of the list; the login queues the list again after a restart.
  // The list and the queue (which saves the board) are saved together.
  SaveScope scope;
  // One entry per box, matching the number queued below: at level 9, four nines are appended.
  G::planeAirdropGift.insert(G::planeAirdropGift.end(), kRewardBoxes, level);
  GamePrefsHelper::Instance().SetPlaneAirdropGift(G::planeAirdropGift);
  PlaneMGiftHelper::AddCacheOnBoard(GiftCacheWeight::Airdrop, kRewardBoxes);
}
