#pragma once
/// The gold level's free tickets: at most 3, one credited every 28800 s while fewer are
/// held and the player has reached level number 20, both on a one-second countdown while
/// the game runs and by a catch-up for the time it was closed or in the background.
/// Registered in the hub as "GoldLevelProxy" and kept for the whole run. The count and
/// the anchor are GameGlobalData::goldLevelFreeCount and goldLevelRefreshTime (saved with
/// the shared state); goldLevelCurTime holds the seconds left.
#include <functional>
#include <string>

#include "engine/mvc/Proxy.h"
#include "game/core/IGoldLevelProxy.h"
#include "game/rewards/RefillCountdown.h"

class GoldLevelProxy : public engine::Proxy, public IGoldLevelProxy {
 public:
  static constexpr const char* NAME = "GoldLevelProxy";
  static constexpr int kPeriodSeconds = 28800;
  static constexpr int kCap = 3;
  static constexpr int kLevelGate = 19;  // refills run above this level number

  explicit GoldLevelProxy(std::string name = NAME);

  /// Fewer than 3 tickets and actualLevelID above 19.
  bool IsTimeKeeping() const;
  /// Catch-up, then the countdown when a refill is due; harmless to repeat.
  void TimerPlay() override;
  /// Cancels and forgets the held countdown, logging "Background================== !null".
  void ResetTimer() override;
  bool IsCounting() const { return countdown_.IsCounting(); }

  /// The battle flow's "GAME_START" of a gold level: a free entry spends one ticket and
  /// restarts the refill; an entry paid by a video spends nothing, also when a ticket was
  /// credited while the video played. Returns whether a ticket was spent.
  bool EnterGoldLevel(bool paidByVideo) override;

  /// Told the seconds left on every countdown tick (the main screen's countdown).
  std::function<void(double)> onUpdate;

 private:
  RefillCountdown countdown_;
};
