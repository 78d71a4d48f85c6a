/*
 * Runs the merge board by tying together the place, aircraft, gift and prefs managers, which it
 * owns. Saved data enters through Init, InitPlaceAndTarget and InitGift, in that order: the second
 * throws without the first, and the third places saved boxes only once the places exist. After
 * Start, Tick hands time to the aircraft and the boxes, while spawns, merges and removals go to
 * the managers and are then reported through the event callbacks. Both ways of saving pass through
 * WriteBoardPrefs, which collects the managers' state into the prefs.
 */
#include "game/economy/MergeSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/timer/Timers.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameDataHelper.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GamePrefsHelper.h"
#include "game/core/GameUtils.h"
#include "game/core/MergeUtils.h"
#include "game/core/SaveScope.h"
#include "game/core/effects/EffectHelper.h"
#include "game/core/ui/UIViewManager.h"
#include "game/economy/earning/EarningBuffManager.h"
#include "game/economy/earning/EarningTipMgr.h"

namespace {
// Seconds between board ticks; Tick hands on the frame's delta time, not this period.
constexpr float kTickSeconds = 0.016f;
}

MergeSystem::~MergeSystem() {
  // The tick and the tracked merge timers hold callbacks that capture this board, so they are
  // cancelled before its members go.
  _timer.Cancel();
  for (engine::Timer& t : _objectTimers) t.Cancel();
  // Places left in the scene must not reach a board that is gone.
  if (_placeMgr) {
    for (MergePlace* place : _placeMgr->GetPlaces()) place->board = nullptr;
  }
}

IMergeRule& MergeSystem::Rule() const {
  if (!_mergeRule) throw engine::NullReference("MergeSystem: no merge rule set");
  return *_mergeRule;
}

void MergeSystem::Init(engine::Transform& parent, std::vector<MergeTargetData> data) {
  _parent = &parent;
  _datas = std::move(data);
  _mergePrefs = std::make_unique<MergePrefs>();
  // The counts are loaded here because InitPlaceAndTarget needs them to know how many places to
  // spawn and lock.
  _mergePrefs->LoadMergePrefs(MAX_PLACE_COUNT);
}

void MergeSystem::InitPlaceAndTarget(MergePlaceSetting setting) {
  if (!_mergePrefs) throw engine::NullReference("MergeSystem::InitPlaceAndTarget before Init");
  _placeMgr = std::make_unique<MergePlaceMgr>(setting, this);
  _placeMgr->SpawnPlaces(std::min(_mergePrefs->placeCount(), MAX_PLACE_COUNT), kPlaceLayout,
                         _parent.Get());
  CheckLockPlace();
  _targetMgr = std::make_unique<MergeTargetMgr>();
  // Saved aircraft name their place by index, so the places have to be spawned first.
  _targetMgr->SpawnTargets(_placeMgr->GetPlaces(), _mergePrefs->GetMergeTarget(), _datas);
  RaiseUnlockToBoard();
}

// Example: with level 4 unlocked and a saved aircraft of level 6, the unlocked level becomes 6 and
// the places of levels 5 and 6 are added. A battle aircraft of 4 moves to 6, while one of 3 stays
// 3.
void MergeSystem::RaiseUnlockToBoard() {
  int highest = 0;
  for (MergeTarget* t : _targetMgr->GetList()) highest = std::max(highest, t->data.id);
  const int unlocked = GameGlobalData::unlockID;
  if (highest <= unlocked) return;
  // A new level is unlocked when its aircraft's moment ends; a save in that moment (a quit,
  // a box landing) holds the aircraft a level above the unlock. That is an honest save
  // (a row further above is skipped as damage by MergePrefs): the unlock is completed.
  GameGlobalData::unlockID = highest;
  GamePrefsHelper::Instance().SetUnlockID(highest);
  // The newest level becomes the battle aircraft, as an unlock does; a look the player
  // chose below it stays.
  if (GameGlobalData::planeID == unlocked) {
    GameGlobalData::planeID = highest;
    GamePrefsHelper::Instance().SetCurPlaneID(highest);
  }
  // Each level passed over adds its own number of places, so the loop walks them all. The lower
  // bound of 1 keeps a negative unlocked level from asking for level 0.
  for (int id = std::max(unlocked + 1, 1); id <= highest; ++id) UnlockPlaceByPlaceId(id);
  // This can run before InitGift; WriteBoardPrefs then leaves the saved boxes and the pending
  // queue untouched.
  SaveBoard();
}

void MergeSystem::InitGift(std::vector<MergeGiftData> data,
                           std::unique_ptr<IMergeGiftHelper> helper) {
  // A copy is kept for giftData(), since the next line moves the records into the manager.
  _giftData = data;
  _giftMgr = std::make_unique<MergeGiftMgr>(std::move(data), std::move(helper));
  // The helper gets its board before RestorePending gives it the saved queue.
  if (_giftMgr->helper) _giftMgr->helper->SetBoard(*this);
  if (_placeMgr && _mergePrefs) {
    _giftMgr->SpawnGifts(_placeMgr->GetPlaces(), _mergePrefs->GetMergeGifts());
  }
  if (_mergePrefs && _giftMgr->helper)
    _giftMgr->helper->RestorePending(_mergePrefs->GetMergePending(),
                                     _mergePrefs->GetCommonQueued());
}

// A second call replaces the timer instead of ticking the board twice. A board paused before Start
// gets a timer that waits for OnResume.
void MergeSystem::Start() {
  _timer.Cancel();
  _timer = engine::Timers::Current().Every(kTickSeconds, [this] { Tick(); });
  if (_paused) _timer.Pause();
}

double MergeSystem::GetEarningBuff() const {
  return EarningBuffManager::Instance().GetBuff();
}

void MergeSystem::Tick() {
  const float dt = engine::Time::DeltaTime();
  // The speed-up applies to aircraft only: a frame of 0.02 s at rate 2 gives them 0.04 s and the
  // boxes 0.02 s.
  if (_targetMgr) _targetMgr->OnUpdate(dt * _earningSpeedRate);
  if (_giftMgr) _giftMgr->OnUpdate(dt);
  EarningTipMgr::Instance().OnUpdate();
  // Finished timers are dropped here, or the list would grow with every merge.
  std::erase_if(_objectTimers, [](const engine::Timer& t) { return t.IsDone(); });
}

void MergeSystem::SpawnSalePlace(engine::Rect rect) {
  if (_placeMgr) _placeMgr->SpawnSalePlace(rect);
}

MergeTarget* MergeSystem::SpawnNewTarget(int id) {
  MergePlace* place = _placeMgr ? _placeMgr->GetEmptyPlace() : nullptr;
  if (!place) {
    engine::Log::Warning("MergeSystem: no free place for aircraft " + std::to_string(id));
    return nullptr;
  }
  return SpawnNewTarget(id, *place);
}

MergeTarget* MergeSystem::SpawnNewTarget(int id, MergePlace& place) {
  const MergeTargetData* data = GetMergeTargetData(id);
  if (!data || !_targetMgr) {
    engine::Log::Error("MergeSystem: no aircraft of id " + std::to_string(id));
    return nullptr;
  }
  MergeTarget* target = _targetMgr->SpawnNewTarget(*data, place);
  // Listeners are told after the manager has listed the aircraft, so one that queries the board
  // finds it there.
  NotifyTargetChange();
  return target;
}

MergeTarget* MergeSystem::SpawnNewTargetByMerge(int id, MergePlace& place) {
  MergeTarget* target = SpawnNewTarget(id, place);
  if (!target) return nullptr;
  target->OnShow();
  // The event object may exist with no callback set, so both are checked before the call.
  if (_mergeEvent && _mergeEvent->onMergeComplete()) _mergeEvent->onMergeComplete()(*target);
  return target;
}

MergeGift* MergeSystem::SpawnNewGift(int giftID, int targetID) {
  MergePlace* place = _placeMgr ? _placeMgr->GetEmptyPlace() : nullptr;
  if (!place) return nullptr;
  return SpawnNewGift(*place, giftID, targetID);
}

MergeGift* MergeSystem::SpawnNewGift(MergePlace& place, int giftID, int targetID) {
  if (!_giftMgr) throw engine::NullReference("MergeSystem::SpawnNewGift before InitGift");
  return _giftMgr->SpawnGift(place, giftID, targetID);
}

// Relies on the records being in id order without gaps: id 1 is index 0, and in a table of 30 rows
// ids 0 and 31 give nullptr. The pointer leads into _datas and lasts only until Init replaces the
// records.
const MergeTargetData* MergeSystem::GetMergeTargetData(int id) const {
  if (id < 1 || id > static_cast<int>(_datas.size())) return nullptr;
  return &_datas[static_cast<std::size_t>(id - 1)];
}

double MergeSystem::GetEarningDuration() const {
  return _targetMgr ? _targetMgr->GetAllEarning() : 0;
}

bool MergeSystem::HasMergeablePair() const {
  if (!_targetMgr) return false;
  const std::vector<MergeTarget*> list = _targetMgr->GetList();
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i]->data.IsTopLevel()) continue;
    // Starting at i + 1 compares each pair once and never an aircraft with itself; twelve aircraft
    // make at most 66 pairs.
    for (std::size_t k = i + 1; k < list.size(); ++k) {
      if (MergeTargetMgr::CanMerge(*list[i], *list[k])) return true;
    }
  }
  return false;
}

float MergeSystem::GetTargetCost(int id) const {
  const float saved = _mergePrefs ? _mergePrefs->GetBuyCost(id) : 0;
  // A saved 0 stands for no saved price, so the table's price is used; an id outside the table
  // costs 0.
  if (saved != 0) return saved;
  const MergeTargetData* data = GetMergeTargetData(id);
  return data ? GameUtils::UnitToFloat(data->goldCost) : 0;
}

void MergeSystem::SetTargetCost(int id, float cost) {
  // The rule turns the given cost into the price that is stored; SetTargetCostNoRule stores the
  // cost as given.
  SetTargetCostNoRule(id, Rule().GetBuyCost(id, cost));
}

void MergeSystem::SetTargetCostNoRule(int id, float cost) {
  _mergePrefs->SetBuyCost(id, cost);
}

float MergeSystem::GetTargetDiamondCost(int id) const {
  const float saved = _mergePrefs ? _mergePrefs->GetBuyDiamondCost(id) : 0;
  // Diamonds are shown in whole numbers by rounding up, so a stored 12.3 reads as 13; the stored
  // value keeps its fraction.
  if (saved != 0) return std::ceil(saved);
  const MergeTargetData* data = GetMergeTargetData(id);
  return data ? data->diamondCost : 0;
}

void MergeSystem::SetTargetDiamondCost(int id, float cost) {
  _mergePrefs->SetBuyDiamondCost(id, Rule().GetBuyCostByDiamond(id, cost));
}

int MergeSystem::GetMaxBuyId(const std::vector<int>& ids) const {
  if (ids.empty()) {
    engine::Log::Error("error datas length!");
    return 0;
  }
  return *std::max_element(ids.begin(), ids.end());
}

// Weighs each start level s by its price times the rule's ratio for reaching maxId from s.
// Example: with maxId 5, prices of 100, 150 and 500 for levels 3, 4 and 5, and ratios of 4 and 2,
// the values are 400, 300 and 500, so level 4 is chosen.
int MergeSystem::GetMostFavorableCostId() const {
  const std::vector<int> buyable = Rule().GetBuyIdByGold();
  if (buyable.empty()) return 1;
  const int maxId = GetMaxBuyId(buyable);
  if (maxId == 1) return 1;
  int best = 0;
  float bestValue = 0;
  for (int s = Rule().GetMinBuyID(); s <= maxId; ++s) {
    // The best level is bought directly, so its price counts once and the rule is not asked for a
    // ratio.
    const float value = s == maxId ? GetTargetCost(maxId)
                                   : Rule().GetMostFavorableCostRatio(s, maxId) * GetTargetCost(s);
    if (best == 0 || value < bestValue || bestValue == 0) {
      best = s;
      bestValue = value;
    }
  }
  // The tables should keep the range non-empty; if not, buy the best buyable aircraft
  // rather than an aircraft 0 that has no row.
  if (best == 0) {
    engine::Log::Warning("MergeSystem: empty cheapest-way range up to " + std::to_string(maxId));
    return maxId;
  }
  return best;
}

void MergeSystem::Remove(MergeTarget& target) {
  if (_targetMgr) _targetMgr->Remove(target);
  NotifyTargetChange();
}

void MergeSystem::OnMerge(MergeTarget& target, MergeTarget& drag) {
  // Only a real merge returns a running timer; a swap or a refused top-level pair returns an empty
  // one and there is nothing to track.
  if (!_targetMgr) return;
  // The destructor cancels tracked timers, so the merge never outlives this board.
  engine::Timer timer = _targetMgr->OnMerge(target, drag, [this](int mergeID, MergePlace& place) {
    SpawnNewTargetByMerge(mergeID, place);
  });
  if (timer) TrackTimer(timer);
}

namespace {
// Applies fn to the transform of each aircraft still alive and to its drag ghost, which is a
// separate object with tweens of its own.
template <class Fn>
void ForBoardTweens(MergeTargetMgr* targets, Fn fn) {
  if (!targets) return;
  for (const auto& ref : targets->targetList) {
    MergeTarget* t = ref.Get();
    if (!t) continue;
    fn(t->GetTransform());
    if (engine::Transform* ghost = t->dragObj.Get()) fn(*ghost);
  }
}
}  // namespace

void MergeSystem::OnPause() {
  // The flag outlasts this call so that Start and TrackTimer can hold back timers created during
  // the pause.
  _paused = true;
  _timer.Pause();
  if (_giftMgr) _giftMgr->Pause();
  for (engine::Timer& t : _objectTimers) t.Pause();
  // The tween service may not be running, for instance at teardown, and then there is nothing to
  // pause.
  if (engine::Tweens::CurrentOrNull()) {
    ForBoardTweens(_targetMgr.get(), [](engine::Transform& t) { engine::Tweens::Pause(t); });
  }
}

void MergeSystem::OnResume() {
  _paused = false;
  _timer.Resume();
  if (_giftMgr) _giftMgr->Resume();
  for (engine::Timer& t : _objectTimers) t.Resume();
  if (engine::Tweens::CurrentOrNull()) {
    ForBoardTweens(_targetMgr.get(), [](engine::Transform& t) { engine::Tweens::Play(t); });
  }
}

// Ends the tick only; tracked merge timers go on, and Start can set a new tick later.
void MergeSystem::OnStop() {
  if (_timer && !_timer.IsCancelled()) _timer.Cancel();
}

bool MergeSystem::IsFull() const {
  // A board without places counts as full, so callers are not led to spawn on it.
  return !_placeMgr || _placeMgr->GetEmptyPlace() == nullptr;
}

std::vector<MergePlace*> MergeSystem::GetAllPlaces() const {
  return _placeMgr ? _placeMgr->GetPlaces() : std::vector<MergePlace*>{};
}

void MergeSystem::ResetAllPlace() {
  for (MergePlace* p : GetAllPlaces()) p->OnSelected(false);
}

bool MergeSystem::IsCurMaxLevelPlane(int id) const {
  return id == GameGlobalData::unlockID;
}

void MergeSystem::CheckLockPlace() {
  const int locks = _mergePrefs->LockPlaceCount();
  // A negative count leaves the places' lock state as it is.
  if (locks >= 0) _placeMgr->SetLockPlace(locks);
}

void MergeSystem::UnlockPlaceByPlaceId(int id) {
  // The id is that of an aircraft level; the UnLockPlace value of its record is used as the number
  // of places to add.
  UnlockPlace(GameDataHelper::Instance().GetPlaneStruct(id).UnLockPlace);
}

void MergeSystem::UnlockPlace(int count) {
  if (!_placeMgr) return;
  // Example: with 11 places and a count of 2, room is 1 and one place is added; at 12 none is.
  const int room = MAX_PLACE_COUNT - _placeMgr->Count();
  for (int i = 0; i < std::min(count, room); ++i)
    _placeMgr->SpawnNewPlace(kPlaceLayout, _parent.Get());
  // The place list has grown, so the lock count has to be laid over it again.
  CheckLockPlace();
}

void MergeSystem::UnlockPlaceByAD() {
  const int locks = _mergePrefs->LockPlaceCount();
  if (locks < 1) return;
  // The lock count drops before the steps below because both CheckLockPlace and PlayPlacePar read
  // it.
  _mergePrefs->SetLockPlaceCountValue(locks - 1);
  CheckLockPlace();
  PlayPlacePar();
  SaveBoard();
}

void MergeSystem::PlayPlacePar() {
  if (!_placeMgr) return;
  // Picks the last place before the locked ones at the end of the list. Example: 8 places with
  // locks just lowered from 2 to 1 give index 6, the place that was opened.
  MergePlace* place = _placeMgr->At(_placeMgr->Count() - 1 - _mergePrefs->LockPlaceCount());
  if (!place) return;
  auto* effect = EffectHelper::Instance().SpawnEffect<EffectComponent>(kPlaceUnlockEffect);
  if (!effect) return;
  engine::Transform& t = effect->GetTransform();
  UIViewManager& views = UIViewManager::Instance();
  if (views.HasLayer(GameGlobalData::LAYER_SPRITE_75)) {
    t.SetParent(&views.GetLayerTran(GameGlobalData::LAYER_SPRITE_75), false);
  }
  t.SetParent(&place->GetTransform(), false);
  // Position and scale are set after the final parent, so the effect sits at the centre of the
  // place.
  t.SetLocalPosition({0, 0, 0});
  t.SetLocalScale(engine::Vector3::One());
  effect->OnPlay();
}

void MergeSystem::SaveBoard() {
  // The wallet is written only along with the board, so neither an early call nor a half-built
  // board stores one without the other.
  if (!WriteBoardPrefs()) return;
  SaveScope scope;
  GamePrefsHelper::Instance().SetGold(GameGlobalData::gold);
  GamePrefsHelper::Instance().SetDiamond(GameGlobalData::diamond);
}

void MergeSystem::SaveMergePrefs() {
  // An incomplete board keeps the old time stamp, so offline time still counts from the earlier
  // save.
  if (!WriteBoardPrefs()) return;
  _mergePrefs->SetOffline(MergeUtils::GetCurrentTimeStamp());
}

bool MergeSystem::WriteBoardPrefs() {
  // Writing before InitPlaceAndTarget has finished would replace the saved aircraft with an empty
  // board.
  if (!_mergePrefs || !_placeMgr || !_targetMgr) return false;
  _mergePrefs->SetPlaceCount(_placeMgr->Count());
  _mergePrefs->SetLockPlaceCount();
  _mergePrefs->SetMergeTarget(_targetMgr->GetList());
  // Before InitGift the saved boxes and the pending queue are not loaded yet: keep them as saved.
  if (_giftMgr) {
    _mergePrefs->SetMergeGift(_giftMgr->GetData());
    SetPendingGifts();
  }
  return true;
}

void MergeSystem::SetPendingGifts() {
  const IMergeGiftHelper* helper = _giftMgr ? _giftMgr->helper.get() : nullptr;
  _mergePrefs->SetMergePending(helper ? helper->GetPending() : std::vector<MergePendingVO>{});
  _mergePrefs->SetCommonQueued(helper && helper->CommonQueued());
}

void MergeSystem::TrackTimer(engine::Timer timer) {
  // OnPause reaches only timers already listed, so one added during a pause is paused here and
  // resumed with the others.
  if (_paused) timer.Pause();
  _objectTimers.push_back(std::move(timer));
}

void MergeSystem::NotifyTargetChange() const {
  if (_mergeEvent && _mergeEvent->onTargetChangeComplete()) _mergeEvent->onTargetChangeComplete()();
}
