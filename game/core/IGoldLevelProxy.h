#pragma once
/// What the login command needs of the gold-level ticket proxy (registered in the hub as
/// "GoldLevelProxy" by the daily-feature folder): restart its one-second countdown after
/// a return from the background.
class IGoldLevelProxy {
 public:
  virtual ~IGoldLevelProxy() = default;
  /// Cancels and forgets the held countdown, if any.
  virtual void ResetTimer() = 0;
  /// Brings the tickets up to date and starts the countdown when a refill is due;
  /// harmless to repeat.
  virtual void TimerPlay() = 0;
};
