#pragma once
/// PlaneUpManager: when a gold purchase turns into the aircraft-upgrade offer, and which
/// aircraft the offer proposes. Counting starts (times -1 -> 0) at a login or when the
/// new-aircraft screen closes once the highest level is at least 6; the second counted
/// purchase offers with odds 51/99, the third surely if the second did not, then one
/// purchase in every 100 / unlockID. Nothing is saved: each run starts over.
/// Process-wide singleton; main thread only; ResetForTests() between tests.
#include <array>

#include "game/core/Singleton.h"

class PlaneUpManager : public Singleton<PlaneUpManager> {
 public:
  int addLv = 4;
  int maxLv = 2;
  int openPlaneUpLv = 6;
  std::array<int, 3> rateArr{-1, 50, 50};
  int times = -1;
  int interval = 100;
  int superposition = 0;

  /// The highest unlocked level has reached openPlaneUpLv.
  bool CheckOpenPlaneUpLv() const;
  /// Advances the counter once the offer is open (login, new-aircraft screen closing).
  void InitTimes();
  void AddTimes() { ++times; }
  /// Run on each gold purchase: whether to show the offer instead of placing the
  /// aircraft. False below the opening level.
  bool CheckShowPlaneUp();
  /// The roll (uses engine::Random::Shared()).
  bool Open();
  /// The offered aircraft for a purchase of `tempId`: min(unlockID - maxLv, tempId + addLv),
  /// at least 1.
  int GetNextId(int tempId) const;
  int GetAddLv() const { return addLv; }
  int GetMaxLv() const { return maxLv; }

 private:
  friend class Singleton<PlaneUpManager>;
  PlaneUpManager() = default;
};
