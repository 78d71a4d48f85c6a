/*
 * Keeps a map from item id to timer, filled by Bind, and a list of the running timers in the order
 * they started. SetItem starts a count-down, whose listener reports to OnUpdate; that redraws the
 * ring or, at zero, takes the timer out. Unbind has to come before the column is destroyed,
 * because the listeners capture this.
 */
#include "game/battle/screens/BattleItemColumn.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "game/battle/screens/BattleScreenComponents.h"
#include "game/core/GameDataHelper.h"

void BattleItemColumn::Bind(BattleViewItem* doubleAtk, BattleViewItem* magnet,
                            BattleViewItem* shield, BattleViewItem* rush,
                            BattleViewItem* doubleGold) {
  _itemDic.clear();
  _itemIDlist.clear();
  const std::pair<int, BattleViewItem*> items[] = {
      {5, doubleAtk}, {6, magnet}, {7, shield}, {8, rush}, {9, doubleGold}};
  for (const auto& [key, item] : items) {
    const int id = key;  // clang 14 cannot capture a structured binding
    if (!item) continue;
    _itemDic[id] = item;
    if (item->cdComponent) {
      item->cdComponent->AddListener([this, id](double time) { OnUpdate(id, time); });
    }
  }
}

BattleViewItem* BattleItemColumn::Item(int id) const {
  auto it = _itemDic.find(id);
  return it == _itemDic.end() ? nullptr : it->second.Get();
}

void BattleItemColumn::SetItem(int id) {
  BattleViewItem* item = Item(id);
  if (!item || !item->cdComponent) return;
  const double time = GameDataHelper::Instance().GetItemStruct(id).Time;
  item->GetGameObject().SetActive(true);
  item->cdComponent->Play(time);
  item->SetProgress(time);
  // A timer already in the list is refilled in place: it keeps its position and is not listed
  // twice.
  const bool listed = std::any_of(_itemIDlist.begin(), _itemIDlist.end(),
                                  [item](const auto& ref) { return ref.Get() == item; });
  if (!listed) {
    _itemIDlist.emplace_back(item);
    SortItemPos();
  }
}

void BattleItemColumn::OnUpdate(int id, double time) {
  BattleViewItem* item = Item(id);
  if (!item) return;
  if (time <= 0) {
    item->GetGameObject().SetActive(false);
    if (item->cdComponent) item->cdComponent->Stop();
    std::erase_if(_itemIDlist, [item](const auto& ref) { return ref.Get() == item; });
    SortItemPos();
  } else {
    item->SetProgress(time);
  }
}

void BattleItemColumn::SortItemPos() {
  // Timers whose objects are gone are dropped first, so the dereferences below are valid.
  std::erase_if(_itemIDlist, [](const auto& ref) { return !ref; });
  const int count = static_cast<int>(_itemIDlist.size());
  for (int i = 0; i < count; ++i) {
    BattleViewItem* item = _itemIDlist[static_cast<std::size_t>(i)].Get();
    if (!item->tran) continue;
    engine::Tweens::Kill(*item->tran);
    // With three timers the oldest (i = 0) goes to 640 - 140 x 2 = 360, the next to 500 and the
    // newest to 640.
    engine::Tweens::AnchorY(*item->tran, kTop - kStep * static_cast<float>(count - 1 - i),
                            kMoveSeconds);
  }
}

void BattleItemColumn::ClearItemList() {
  // Walks the map, not the list, so bound timers that are not listed are hidden and stopped as
  // well.
  for (auto& [id, ref] : _itemDic) {
    BattleViewItem* item = ref.Get();
    if (!item) continue;
    item->GetGameObject().SetActive(false);
    if (item->cdComponent) item->cdComponent->Stop();
    if (item->tran) engine::Tweens::Kill(*item->tran);
  }
  _itemIDlist.clear();
}

void BattleItemColumn::Unbind() {
  for (auto& [id, ref] : _itemDic) {
    if (ref && ref->cdComponent) ref->cdComponent->AddListener({});
  }
  _itemDic.clear();
  _itemIDlist.clear();
}

std::vector<int> BattleItemColumn::ShowingIds() const {
  std::vector<int> ids;
  for (const auto& ref : _itemIDlist) {
    // The list holds no ids, so each is found by comparing items; the outer loop keeps the oldest
    // first.
    for (const auto& [id, item] : _itemDic) {
      if (item.Get() == ref.Get()) ids.push_back(id);
    }
  }
  return ids;
}
