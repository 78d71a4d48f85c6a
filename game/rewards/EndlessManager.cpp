/*
 * Picks one of two level thresholds by isFirstEndless; both comparisons are strict, so a
 * first-timer needs level 41, not 40.
 */
#include "game/rewards/EndlessManager.h"

#include "game/core/GameGlobalData.h"

bool EndlessManager::CanOpen() const {
  const int level = GameGlobalData::actualLevelID();
  return GameGlobalData::isFirstEndless ? level > ENDLESS_LEVEL_LOCK
                                        : level > kOpenLevelAfterFirstRun;
}
