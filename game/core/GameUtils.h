#pragma once
/// Number texts with thousand-power suffixes, duration texts, next-day times, text
/// formatting and table loading. Every number text here is locale-independent: the
/// decimal point is always '.', whatever the process locale.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonRecords.h"

namespace engine {
class Transform;
}

/// A local date-time: seconds from 1970-01-01 00:00 of the local calendar, with no zone
/// conversion (what the device's local clock reads).
struct DateTime {
  double localSeconds = 0;

  static DateTime Now();
  /// Local midnight of the same day.
  DateTime Date() const;
  DateTime AddDays(double days) const { return {localSeconds + days * 86400.0}; }
  DateTime AddHours(double hours) const { return {localSeconds + hours * 3600.0}; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  /// Seconds since local midnight.
  double TimeOfDay() const;
};

class GameUtils {
 public:
  /// The last second of year 9999: later stamps are not real clocks (and not castable
  /// to whole seconds).
  static constexpr double kMaxUnixSeconds = 253402300799.0;

  /// The suffixes of the powers 0, 3, 6 ... 27.
  static const std::vector<std::string>& Suffixes();

  /// One decimal: 1234.5 -> "1.2K", 12345678 -> "12.3M".
  static std::string FloatToUnit(float x);
  /// Three decimals below 100 of the unit, two from 100: 1234.5 -> "1.234K".
  static std::string FloatToUnit3(float x);
  static std::string DoubleToUnit3(double x);
  /// "1.5K" -> 1500, "250" -> 250. Empty or non-numeric text logs a warning and gives 0.
  static float UnitToFloat(std::string_view text);

  /// mm:ss, minutes not wrapped at 60; negative parts read 0.
  static std::string ParseSecondToMMSS(int s);
  /// hh:mm:ss, hours not wrapped at 24; negative parts read 0.
  static std::string ParseSecondToHHMMSS(int s);
  static std::string ParseSecondToHHMM(int s);
  /// Seconds and hundredths joined by ':' ("05:20" for 5200 ms).
  static std::string ParseMillisecond(int ms);

  /// Whole Unix seconds, the stamp every saved time uses.
  static double GetCurrentTime();
  /// Whole Unix seconds of targetHour:00 today while the local hour is below it, else of
  /// tomorrow; 0 gives the coming midnight.
  static double GetNextDayTime(int targetHour);
  /// The local time of day of cur lies strictly between those of the two texts ("08:00").
  static bool IsRequiredTime(DateTime cur, std::string_view timeMin, std::string_view timeMax);
  static DateTime GetTargetTime(int day, int hour);
  static DateTime GetTargetTimeTick(int day);
  /// The span from now to date as text: "2d 5h" from one day on, else "5h 12m".
  static std::string GetTimeUnixDate(DateTime date);

  /// val wrapped into 0 .. max - 1; 0 when max < 1.
  static int RepeatIndex(int val, int max);
  /// Local position 0, local scale 1, no rotation.
  static void InitTranLocal(engine::Transform& tran);
  static int GetDir(int index) { return 1 - 2 * index; }
  static float GetDir(float x) { return 1 - 2 * x; }
  static void DebugLogArr(const std::vector<int>& arr, std::string_view separator);

  /// Fills "{0}", "{1}" ... with the arguments; other text is kept.
  static std::string Format(std::string_view format, std::initializer_list<std::string> args);

  /// The rows of a table resource ("Json/Level"); empty, with a logged error, when the
  /// resource is missing or malformed.
  template <engine::JsonRecord T>
  static std::vector<T> GetJson(std::string_view key) {
    return engine::ReadTable<T>(key);
  }

  // Locale-independent number text.
  /// C-style general text ("%.*G"): 1234.5, 1.234568E+07.
  static std::string GeneralText(double value, int significantDigits);
  /// Fixed decimals ("%.*f").
  static std::string FixedText(double value, int decimals);
  /// The shortest text that reads back as the same double.
  static std::string RoundTripText(double value);
  /// Parses a whole decimal text (surrounding spaces allowed). False for anything else,
  /// including NaN and infinities.
  static bool TryParseDouble(std::string_view text, double& out);
  /// A table's amount: a plain number in full double precision, else unit text ("1.59K")
  /// as UnitToFloat reads it.
  static double NumberOrUnit(std::string_view text);
};

/// A small value with a name: its text is the general text of Value followed by Name.
struct Unit {
  float Value = 0;
  int Number = 0;
  std::string Name;
  std::string ToString() const;
};
