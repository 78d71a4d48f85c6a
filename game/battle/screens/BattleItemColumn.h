#pragma once
/// BattleItemColumn: the power-up timer column the three battle HUDs share. Item ids
/// 5 double attack, 6 magnet, 7 shield, 8 super rush, 9 double gold each own one
/// BattleViewItem; a started timer joins the column, the newest at anchored y 640 and
/// each older one 140 lower (0.5 s moves), and leaves it when its count-down reaches 0.
/// Owned by a HUD mediator; main thread only.
#include <map>
#include <vector>

#include "engine/base/Ref.h"

class BattleViewItem;

class BattleItemColumn {
 public:
  static constexpr float kTop = 640;
  static constexpr float kStep = 140;
  static constexpr float kMoveSeconds = 0.5f;

  /// Builds _itemDic and gives each timer's count-down its listener. Unset timers are
  /// left out (their ids are then ignored).
  void Bind(BattleViewItem* doubleAtk, BattleViewItem* magnet, BattleViewItem* shield,
            BattleViewItem* rush, BattleViewItem* doubleGold);

  /// Starts (or refills) the timer of an item id for the item row's Time; other ids and
  /// rows without a positive time are ignored.
  void SetItem(int id);
  /// One count-down report of a timer: at 0 or below it leaves the column.
  void OnUpdate(int id, double time);
  void SortItemPos();
  /// Every timer hidden, paused and reset; the column emptied.
  void ClearItemList();
  /// Drops the count-downs' listeners (the owner is going away).
  void Unbind();

  /// The showing timers' ids, oldest first.
  std::vector<int> ShowingIds() const;
  BattleViewItem* Item(int id) const;

 private:
  std::map<int, engine::Ref<BattleViewItem>> _itemDic;
  std::vector<engine::Ref<BattleViewItem>> _itemIDlist;
};
