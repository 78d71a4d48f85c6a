#pragma once
/// The daily refresh: an anchor at the start of the current game day (local midnight)
/// that moves by one day at each game start that finds a new day begun, and the counters
/// that a new day resets (the rewarded-video entries into the endless mode). One
/// process-wide instance; start-up calls Init, the login command DoRefresh. Saved:
/// "DayRefreshTime", whole Unix seconds as a plain whole number, written when it moves.
#include "game/core/Singleton.h"

class TimeRefreshTask : public Singleton<TimeRefreshTask> {
 public:
  /// Reads "DayRefreshTime" (default "0"); unreadable text logs an error and reads 0.
  void Init();
  /// Stores the anchor and writes "DayRefreshTime".
  static void SetRefreshTime(double time);
  /// True when a day has passed since the anchor (which then moves one day on); the first
  /// check of a fresh install only records today's local midnight.
  bool CheckAndRefresh();
  /// CheckAndRefresh; a new day sets GameGlobalData::endlessLevelVideoCount to 0, saved
  /// with the moved anchor in one SaveScope.
  bool DoRefresh();

  /// Hour of the day at which a game day starts.
  int hour = 0;
  /// Whole Unix seconds of the start of the current game day; 0 when none recorded.
  static inline double refreshTime = 0;

 private:
  friend class Singleton<TimeRefreshTask>;
  TimeRefreshTask() = default;
};
