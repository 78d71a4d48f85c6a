/*
 * Owns the tick of the pickups in play and passes drop draws on to the installed table. Spawn puts
 * a new pickup in _cachelist, and MergeCache moves it into _list at a point where no loop is
 * running over that list. Each tick updates the list and then removes what was recycled, while
 * pause and cancel merge first so that fresh pickups are covered too.
 */
#include "game/battle/pickups/GameItemMgr.h"

#include <algorithm>

#include "engine/scene/Time.h"
#include "engine/timer/Timers.h"
#include "game/battle/pickups/Pickups.h"
#include "game/core/PluginExtensions.h"

namespace {
template <class T>
void RegisterPickupPool(const char* layout, engine::Transform* parent) {
  BehviourObjectPoolMgr::Instance().RegisterPool<T>(
      std::make_unique<BehviourObjectPool<T>>(layout, parent));
}
}  // namespace

GameItemMgr::GameItemMgr(std::unique_ptr<IGameItemHelp> gameItemHelp, engine::Transform* parent)
    : _gameItemHelp(std::move(gameItemHelp)) {
  // Each pickup class is tied to its layout here; Spawn and Recycle find the pool by the same
  // class.
  RegisterPickupPool<GoldItem>("GameItem/item_gold", parent);
  RegisterPickupPool<GoldHeapItem>("GameItem/item_goldx5", parent);
  RegisterPickupPool<ShieldItem>("GameItem/item_shield", parent);
  RegisterPickupPool<DoubleGoldItem>("GameItem/item_double_gold", parent);
  RegisterPickupPool<DoubleAtkItem>("GameItem/item_double_atk", parent);
  RegisterPickupPool<MagnetItem>("GameItem/item_double_magnet", parent);
  RegisterPickupPool<DiamondItem>("GameItem/item_diamond", parent);
  RegisterPickupPool<SuperItem>("GameItem/item_super_rush", parent);
  RegisterPickupPool<PlaneItem>("GameItem/item_plane", parent);
  RegisterPickupPool<TimeItem>("GameItem/item_time", parent);
}

GameItemMgr::~GameItemMgr() {
  // The timer callback holds this, so it must not outlive the manager.
  _timer.Cancel();
}

void GameItemMgr::OnInit() {
  if (_gameItemHelp) _gameItemHelp->OnInit();
}

int GameItemMgr::GetDropID(int type) {
  // With no table installed, blocks drop nothing.
  return _gameItemHelp ? _gameItemHelp->GetDropID(type) : -1;
}

void GameItemMgr::OnPlay() {
  OnInit();
  // Starting a second battle without this would leave two timers ticking the same pickups.
  _timer.Cancel();
  float period = engine::Time::UnscaledDeltaTime();
  // A frame delta of zero would give the loop no length, so 1/60 s stands in.
  if (period <= 0) period = 1.0f / 60.0f;
  _timer = engine::Timers::Current().Add(
      period, nullptr, {.loop = true, .onUpdate = [this](float time) { OnUpdate(time); }});
}

void GameItemMgr::MergeCache() {
  // A pickup collected and handed out again before a tick is listed once.
  for (auto& item : _cachelist) {
    // A pickup listed twice would be updated twice per tick and, under a magnet, move at double
    // speed.
    if (std::find(_list.begin(), _list.end(), item) == _list.end()) _list.push_back(item);
  }
  _cachelist.clear();
}

void GameItemMgr::OnUpdate(float time) {
  MergeCache();
  if (_list.empty()) return;
  // An update can recycle its pickup, so entries are removed only after the loop. A pickup spawned
  // meanwhile goes to _cachelist and leaves this list and its indices untouched.
  for (std::size_t i = 0; i < _list.size(); ++i) {
    if (GameItem* item = _list[i].Get()) item->OnUpdate(time);
  }
  std::erase_if(_list, [](const engine::Ref<GameItem>& ref) {
    GameItem* item = ref.Get();
    return !item || item->isRecycled();
  });
}

void GameItemMgr::OnPause() {
  // The timer stops before the pickups are paused: pausing makes their bodies kinematic, which a
  // tick would take for a magnet pull.
  PluginExtensions::PauseGracefully(_timer);
  MergeCache();
  for (auto& ref : _list) {
    if (GameItem* item = ref.Get()) item->OnPause();
  }
}

void GameItemMgr::OnResume() {
  // Pickups spawned during the pause are still in _cachelist; they were not paused and need no
  // resume.
  for (auto& ref : _list) {
    if (GameItem* item = ref.Get()) item->OnResume();
  }
  PluginExtensions::ResumeGracefully(_timer);
}

void GameItemMgr::OnCancel() {
  PluginExtensions::CancelGracefully(_timer);
  MergeCache();
  for (auto& ref : _list) {
    // OnRecycle also takes pickups that are already back in their pool, so recycled entries need
    // no filter here.
    if (GameItem* item = ref.Get()) item->OnRecycle();
  }
  _list.clear();
}

std::vector<GameItem*> GameItemMgr::Items() const {
  std::vector<GameItem*> items;
  for (const auto* list : {&_list, &_cachelist}) {
    for (const auto& ref : *list) {
      GameItem* item = ref.Get();
      // Recycled pickups stay listed until the end of the tick, so they are filtered out here.
      if (item && !item->isRecycled()) items.push_back(item);
    }
  }
  return items;
}
