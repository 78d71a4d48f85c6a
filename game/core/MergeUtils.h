#pragma once
/// The game's two clocks and the seconds-to-days/hours/minutes split (the suffixed number
/// texts are GameUtils'). All clocks read engine::Clock.
#include <array>
#include <string>
#include <string_view>

#include "game/core/GameUtils.h"
#include "game/core/Singleton.h"

class MergeUtils {
 public:
  /// Whole Unix seconds, as every stored stamp and refill timer uses.
  static double GetCurrentTimeStamp();
  /// Whole Unix seconds of a local date-time.
  static double GetCurrentTimeStampByTime(DateTime t);
  /// Fractional seconds from 1970-01-01 00:00 to the local now with no zone conversion
  /// (Unix time plus the UTC offset); for play-time clocks and earning-buff ends only.
  static double GetCurrentTime();
  static DateTime SecondToDateTime(double second) { return {second}; }

  /// [days, hours, minutes] of s seconds: hours and minutes count the whole span (30 hours
  /// away read as 30 hours, not 6). Negative spans read 0. Logs the three numbers.
  static std::array<int, 3> ParseSecondToDDHHMM(int s);
  /// The same three numbers filled into format as {0}, {1}, {2}; nothing logged.
  static std::string ParseSecondToDDHHMM(int s, std::string_view format);
};

/// Date tests on local date-times.
class DateUtil : public Singleton<DateUtil> {
 public:
  bool IsSameDay(DateTime d1, DateTime d2) const;
  /// Today 00:00 plus hour hours for 0 <= hour < 24; tomorrow 00:00 from 24; today 00:00
  /// for a negative hour.
  DateTime parseDateTimeByHour(int hour) const;
  DateTime parseDateTimeByDay(DateTime d, int day) const { return d.AddDays(day); }
};
