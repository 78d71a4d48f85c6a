#pragma once
/// When to offer the rating prompt: on the return home after a won battle that made level
/// 3 the current level, and on the first return from a gold level and from an endless
/// run; never once the player has rated (GameGlobalData::gradeGP), never while no store
/// address is configured (GameGlobalData::GARDE_URL). One process-wide instance; start-up
/// calls Init, the game's save Save, the battle flow sets winLv on "GAME_SUCCESS" and
/// calls GradeShowWin then GradeShowLevelType on "GAME_MAIN". Saved:
/// "isFirstFinishGoldLv" and "isFirstFinishEndlessLv" (ints, default 1).
#include "game/core/Singleton.h"

namespace Tarnwick {

class GradeManager : public Tarnwick::Singleton<GradeManager> {
 public:
  void Init();
  void Save();
  bool IsGrade() const { return true; }
  /// After a won battle: the prompt at level number 3; clears winLv in every case.
  void GradeShowWin();
  /// After a gold level or an endless run: the prompt the first time, which spends the
  /// mode's first-finish flag (also with no store address).
  void GradeShowLevelType();

  int isFirstFinishGoldLv = 1;
  int isFirstFinishEndlessLv = 1;
  bool winLv = false;

 private:
  friend class ::Singleton<GradeManager>;
  GradeManager() = default;
  void ShowPrompt();
};

}  // namespace Tarnwick
