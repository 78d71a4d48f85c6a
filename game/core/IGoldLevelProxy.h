#pragma once
/// What the lower folders need of the gold-level ticket proxy (registered in the hub as
/// "GoldLevelProxy" by the daily-feature folder): the login command restarts its
/// one-second countdown after a return from the background; the battle flow pays an
/// entry.
class IGoldLevelProxy {
 public:
  virtual ~IGoldLevelProxy() = default;
  /// Cancels and forgets the held countdown, if any.
  virtual void ResetTimer() = 0;
  /// Brings the tickets up to date and starts the countdown when a refill is due;
  /// harmless to repeat.
  virtual void TimerPlay() = 0;
  /// Pays a gold-level entry: a ticket, or nothing when a rewarded video paid for it
  /// (a ticket credited during the video stays). Returns whether a ticket was spent.
  virtual bool EnterGoldLevel(bool paidByVideo) = 0;
};
