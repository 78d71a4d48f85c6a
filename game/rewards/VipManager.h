#pragma once
/// VIP levels earned by rewarded videos: every rewarded close counts one step, and a
/// level whose `video` count is reached pays its diamonds, adds the earning bonus it
/// gains over the level below as a long-lived buff, and is announced in the reward popup
/// (held in GameGlobalData::rewardTips while a battle runs). One process-wide instance;
/// start-up calls Init, the game's save calls Save. Main thread only.
///
/// Levels are the `level` values of "Json/Vip" (GameGlobalData::VipJson). Level 0, before
/// the first level-up, has no row and no earning or offline bonus of its own; the top
/// level is the highest `level` of the table, whatever the row order or count.
#include <optional>

#include "game/core/ConfigStructs.h"
#include "game/core/Singleton.h"

namespace engine {
class Notification;
}

class VipManager : public Singleton<VipManager> {
 public:
  /// Reads "VipProgress" and "Viplv" (ints, default 0).
  void Init();
  /// Writes both keys.
  void Save();
  void GetProgressDB();
  void GetLvDB();
  void SetProgressDB();
  void SetLvDB();

  int GetProgress() const { return progress; }
  int GetLv() const { return lv; }
  /// The first row of that level; the first row of the table when none has it (a zero
  /// row for an empty table).
  VipStruct GetJsonByLv(int level) const;
  /// The row of that level, or nothing.
  std::optional<VipStruct> FindJsonByLv(int level) const;
  /// The row of the highest level from 1 up to `level`: the bonuses a level has (a saved
  /// level above a shortened table keeps the top row's). Nothing at level 0.
  std::optional<VipStruct> FindJsonAtOrBelow(int level) const;
  /// The highest `level` of the table (0 for an empty one).
  int GetMaxLv() const;
  bool IsMaxLv() const { return lv >= GetMaxLv(); }
  /// Earning bonus of the current level, percent (FindJsonAtOrBelow); 0 at level 0.
  float GetEarningBuff() const;
  /// Offline-earnings cap of the current level, seconds; 0 at level 0.
  int GetOfflineBuff() const;

  /// Counts one rewarded video; levels up when the next level's `video` count is reached.
  /// The count, or a level-up with its diamonds and its long-lived buff, is one durable
  /// save (inside a caller's SaveScope, part of its save).
  void AddProgress();

  /// Shows the reward popup held back during a battle, once no battle runs, and clears
  /// it; does nothing during a battle or when none is held. The main screen calls it on
  /// "MAIN_VIEW_GOLD_LEVEL_STATE" instead of reading GameGlobalData::rewardTips itself.
  static void ShowPendingRewardTips();

  /// The work of VideoCommand ("Video_Close", body {placement id, rewarded flag}): a
  /// rewarded close counts one step; a missing or short body is logged and counts nothing.
  static void OnVideoClose(const engine::Notification& notification);

  int progress = 0;
  int lv = 0;

 private:
  friend class Singleton<VipManager>;
  VipManager() = default;
};
