#pragma once
/// The gate of the endless mode: it opens above level number 40 for a player who has
/// never played it, above 30 once the first endless run has been played.
#include "game/core/Singleton.h"

class EndlessManager : public Singleton<EndlessManager> {
 public:
  static constexpr int kOpenLevelAfterFirstRun = 30;

  /// Whether the endless mode may be entered now (GameGlobalData::actualLevelID and
  /// isFirstEndless); changes nothing.
  bool CanOpen() const;

  int ENDLESS_LEVEL_LOCK = 40;

 private:
  friend class Singleton<EndlessManager>;
  EndlessManager() = default;
};
