#pragma once
/// BattleViewMediator: fills the normal-level HUD. "BATTLE_VIEW_INIT" clears the timers
/// and shows the wallet, the level numbers and the boss icon; the wallet, progress,
/// power-up and boss-warning notifications update it. It checks no battle mode: once
/// registered it answers in every mode, also while its view is hidden.
#include <string>
#include <vector>

#include "game/battle/screens/BattleHudMediator.h"
#include "game/battle/screens/BattleView.h"

class BattleViewMediator : public BattleHudMediator<BattleView> {
 public:
  static constexpr const char* NAME = "BattleViewMediator";
  /// Full width of the progress bar and its height.
  static constexpr float kProgressWidth = 709;
  static constexpr float kProgressHeight = 25;

  explicit BattleViewMediator(BattleView& view) : BattleHudMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() const override;
  void HandleNotification(const engine::Notification& notification) override;

  /// Inside the level table: n = level (0-based index of the current level).
  void SetLevel(int level);
  /// Past the table: n = level + maxLevel, boss flag from the cycled row.
  void SetLevel(int level, int maxLevel);
  void SetBossIocnOpen();
  void SetBossIocnOpenWithMaxLevel(int maxLevel);
  void SetBossTipsOpen(bool isOpen);
  /// p from 0 to 1: whole percent rounded up, bar p x 709 wide.
  void SetProgress(float progress);

 private:
  void SetLevelTexts(int n, bool isBoss);
};
