/*
 * Counts gold purchases and decides which of them become an upgrade offer. `times` picks the
 * stage: -1 is not started, 2 and 3 roll against `rateArr`, and later values use the
 * `superposition` interval.
 */
#include "game/economy/earning/PlaneUpManager.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "game/core/GameGlobalData.h"

bool PlaneUpManager::CheckOpenPlaneUpLv() const {
  return GameGlobalData::unlockID >= openPlaneUpLv;
}

void PlaneUpManager::InitTimes() {
  if (CheckOpenPlaneUpLv()) ++times;
}

bool PlaneUpManager::CheckShowPlaneUp() {
  return CheckOpenPlaneUpLv() && Open();
}

bool PlaneUpManager::Open() {
  if (times == -1) return false;
  const int before = times++;
  if (before == 0) return false;
  if (times == 2 || times == 3) {
    const int b = engine::Random::Shared().Range(0, 99);
    if (rateArr[static_cast<std::size_t>(times - 1)] >= b) {
      // Skips the third purchase's roll: the next call counts to 4 and falls through to the
      // interval.
      times = 3;
      return true;
    }
    rateArr[2] = 100;
    return false;
  }
  const int unlock = std::max(1, GameGlobalData::unlockID);
  // With unlockID 10 the limit is 10; restarting at 1 then makes every tenth purchase an offer.
  if (superposition >= interval / unlock) {
    superposition = 1;
    return true;
  }
  ++superposition;
  return false;
}

int PlaneUpManager::GetNextId(int tempId) const {
  // With unlockID 12, tempId 5 gives 9, while tempId 8 is capped at 10.
  return std::max(1, std::min(GameGlobalData::unlockID - maxLv, tempId + addLv));
}
