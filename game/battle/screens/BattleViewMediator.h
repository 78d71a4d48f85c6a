#pragma once
/// BattleViewMediator: fills the normal-level HUD. "BATTLE_VIEW_INIT" clears the timers
/// and shows the wallet, the level numbers and the boss icon; the wallet, progress,
/// power-up and boss-warning notifications update it. It checks no battle mode: once
/// registered it answers in every mode, also while its view is hidden.
#include <string>
#include <vector>

#include "engine/mvc/Mediator.h"
#include "game/battle/screens/BattleItemColumn.h"

class BattleView;
class BattleViewComponent;

class BattleViewMediator : public engine::Mediator {
 public:
  static constexpr const char* NAME = "BattleViewMediator";
  /// Full width of the progress bar and its height.
  static constexpr float kProgressWidth = 709;
  static constexpr float kProgressHeight = 25;

  explicit BattleViewMediator(BattleView& view);

  std::vector<std::string> ListNotificationInterests() const override;
  void HandleNotification(const engine::Notification& notification) override;
  void OnRegister() override;
  /// Drops the listeners it gave the layout: the layout outlives a removed mediator.
  void OnRemove() override;

  void SetGold(double gold);
  void SetDiamond(float diamond);
  void SetPlaneGift(int count);
  /// Inside the level table: n = level (0-based index of the current level).
  void SetLevel(int level);
  /// Past the table: n = level + maxLevel, boss flag from the cycled row.
  void SetLevel(int level, int maxLevel);
  void SetBossIocnOpen();
  void SetBossIocnOpenWithMaxLevel(int maxLevel);
  void SetBossTipsOpen(bool isOpen);
  void SetItem(int id) { _column.SetItem(id); }
  /// p from 0 to 1: whole percent rounded up, bar p x 709 wide.
  void SetProgress(float progress);
  void SortItemPos() { _column.SortItemPos(); }
  void ClearItemList() { _column.ClearItemList(); }
  void OnUpdateDoubleAtk(double time) { _column.OnUpdate(5, time); }
  void OnUpdateMagnet(double time) { _column.OnUpdate(6, time); }
  void OnUpdateShield(double time) { _column.OnUpdate(7, time); }
  void OnUpdateRush(double time) { _column.OnUpdate(8, time); }
  void OnUpdateDoubleGold(double time) { _column.OnUpdate(9, time); }
  void ClickPause();

  const BattleItemColumn& Column() const { return _column; }

 private:
  BattleViewComponent* Component() const;
  void SetLevelTexts(int n, bool isBoss);

  BattleItemColumn _column;
};
