#pragma once
/// The wall clock: Unix time, the local time zone and a monotonic clock. Nothing in the
/// engine or the game reads the system clock except through here, so tests and the
/// headless runner can swap in a fake one and move it by hand.
#include <cstdint>

namespace engine {

class Clock {
 public:
  /// Seconds since the Unix epoch (UTC), with a fraction.
  static double UnixSeconds();
  static int64_t UnixMillis();
  /// Offset of local time from UTC in seconds (UTC+8 gives 28800).
  static int UtcOffsetSeconds();
  /// Seconds on a clock that only moves forward (not affected by setting the wall clock).
  static double MonotonicSeconds();

  /// Fake clock: frozen at the given time until Advance or SetUnixSeconds moves it.
  static void UseFake(double unixSeconds, int utcOffsetSeconds = 0);
  static void UseReal();
  /// The real clock set to another time and zone: reads `unixSeconds` now and moves on
  /// with the real time, also between frames (a window started at a given time). Not a
  /// fake: Advance and SetUnixSeconds do nothing; UseReal ends it.
  static void UseShifted(double unixSeconds, int utcOffsetSeconds);
  static bool IsFake();
  /// Moves the fake wall and monotonic clocks forward (negative is ignored for the
  /// monotonic one). No effect on the real clock.
  static void Advance(double seconds);
  /// Sets the fake wall clock only (a player changing the device time).
  static void SetUnixSeconds(double unixSeconds);
  static void SetUtcOffsetSeconds(int utcOffsetSeconds);
};

/// Local calendar date and time of a Unix time under a UTC offset.
struct LocalTime {
  int year = 1970, month = 1, day = 1;  // month 1-12, day 1-31
  int hour = 0, minute = 0, second = 0;
  int weekday = 4;  // 0 = Sunday
};
LocalTime ToLocalTime(int64_t unixSeconds, int utcOffsetSeconds);
/// Whole days since 1970-01-01 in local time: the same number for every moment of one
/// local calendar day.
int64_t LocalDayNumber(int64_t unixSeconds, int utcOffsetSeconds);

}  // namespace engine
