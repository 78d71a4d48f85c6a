/*
 * Converts amounts, durations and dates to text and back. The three amount formatters share
 * ToUnit, which reads the power of ten off the GeneralText form and picks a suffix, while
 * UnitToFloat goes the other way through the same suffix list. DateTime values hold local seconds:
 * Now adds the UTC offset and GetNextDayTime takes it off again to return a Unix stamp. Text that
 * cannot be parsed as an amount or a time of day is logged and gives 0 or false.
 */
#include "game/core/GameUtils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "game/core/EngineExtensions.h"

namespace {

// Power of the last entry in Suffixes (index 27 / 3 = 9). The two must change together, or ToUnit
// would index past the list.
constexpr int kLastPower = 27;

std::string ToChars(double value, std::chars_format format, int precision) {
  // A double in fixed form can have 309 digits before the point; the rest is room for the sign,
  // the point and a modest number of decimals.
  char buffer[512];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
  return std::string(buffer, result.ptr);
}

// The exponent of a general text such as "1.234568E+07", or nothing.
bool ExponentOf(const std::string& text, int& exponent) {
  std::size_t e = text.find('E');
  if (e == std::string::npos) return false;
  // atoi takes the sign as well: "+07" gives 7 and "-05" gives -5.
  exponent = std::atoi(text.c_str() + e + 1);
  return true;
}

std::string TrimZeros(std::string text) {
  // Zeros of a text without a point are part of the number: "100" must not become "1".
  if (text.find('.') == std::string::npos) return text;
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

// The shared formatter. digits: 7 for floats, 15 for doubles. fraction turns the scaled
// amount into its text when it has a fraction.
template <class Real, class Fraction>
std::string ToUnit(Real x, int digits, Fraction fraction) {
  // For 1234.5 the text has no exponent, so the amount is floored to 1234, whose four digits give
  // exponent 3, power 3 and 1.234 with "K". For 12345678 the seven-digit text is "1.234568E+07",
  // so exponent 7 gives power 6 and about 12.35 with "M".
  std::string text = GameUtils::GeneralText(static_cast<double>(x), digits);
  int exponent = 0;
  if (!ExponentOf(text, exponent)) {
    // Amounts short enough to print without an exponent lose their fraction here, so 0.5 reads
    // "0".
    x = std::floor(x);
    text = GameUtils::GeneralText(static_cast<double>(x), digits);
    exponent = static_cast<int>(text.size()) - 1;
  }
  // Amounts of 1e30 and more keep the last suffix; tiny amounts take none.
  int power = std::clamp(exponent / 3 * 3, 0, kLastPower);
  Real scaled = x / static_cast<Real>(static_cast<float>(std::pow(10.0, power)));
  const std::string& suffix = GameUtils::Suffixes()[power / 3];
  // A whole result skips the decimals: 5000 becomes "5K".
  if (std::fmod(scaled, Real(1)) == 0) {
    return GameUtils::GeneralText(static_cast<double>(scaled), digits) + suffix;
  }
  return TrimZeros(fraction(scaled)) + suffix;
}

std::string Pad2(int value) {
  std::string text = std::to_string(value);
  // Pads only; longer numbers stay whole, so 125 minutes read "125".
  return text.size() < 2 ? std::string(2 - text.size(), '0') + text : text;
}

// "08:00" or "08:00:30" as seconds of the day; false when it is not such a text.
bool ParseTimeOfDay(std::string_view text, double& seconds) {
  // Parts left out stay 0, so "08:00" gives 28800. Parts are not range-checked: "24:00" gives
  // 86400, usable as an upper limit for the end of the day.
  int parts[3] = {0, 0, 0};
  int count = 0;
  const char* p = text.data();
  const char* end = text.data() + text.size();
  while (p < end && count < 3) {
    auto [next, ec] = std::from_chars(p, end, parts[count]);
    if (ec != std::errc()) return false;
    ++count;
    p = next;
    if (p < end && *p == ':') ++p;
  }
  // Hours and minutes are required, and text left after the third number makes the parse fail.
  if (count < 2 || p != end) return false;
  seconds = parts[0] * 3600.0 + parts[1] * 60.0 + parts[2];
  return true;
}

}  // namespace

DateTime DateTime::Now() {
  return {std::floor(engine::Clock::UnixSeconds()) + engine::Clock::UtcOffsetSeconds()};
}
DateTime DateTime::Date() const {
  // Floor rather than truncation, so a time before 1970 also goes back to the midnight before it.
  return {std::floor(localSeconds / 86400.0) * 86400.0};
}
int DateTime::Year() const {
  // localSeconds already includes the UTC offset, hence the 0 here and in the getters below; a
  // real offset would count twice.
  return engine::ToLocalTime(static_cast<int64_t>(std::floor(localSeconds)), 0).year;
}
int DateTime::Month() const {
  return engine::ToLocalTime(static_cast<int64_t>(std::floor(localSeconds)), 0).month;
}
int DateTime::Day() const {
  return engine::ToLocalTime(static_cast<int64_t>(std::floor(localSeconds)), 0).day;
}
int DateTime::Hour() const {
  return engine::ToLocalTime(static_cast<int64_t>(std::floor(localSeconds)), 0).hour;
}
int DateTime::Minute() const {
  return engine::ToLocalTime(static_cast<int64_t>(std::floor(localSeconds)), 0).minute;
}
int DateTime::Second() const {
  return engine::ToLocalTime(static_cast<int64_t>(std::floor(localSeconds)), 0).second;
}
double DateTime::TimeOfDay() const {
  return localSeconds - Date().localSeconds;
}

const std::vector<std::string>& GameUtils::Suffixes() {
  // Entry i stands for 10 to the power 3 * i. UnitToFloat compares a single character, so each
  // suffix after the first must be one distinct letter.
  static const std::vector<std::string> suffixes = {"",  "K", "M", "B", "T",
                                                    "P", "E", "Z", "Y", "S"};
  return suffixes;
}

std::string GameUtils::FloatToUnit(float x) {
  // Cuts instead of rounding, so a positive amount never reads higher than it is: 1.99 thousand
  // shows "1.9K".
  return ToUnit(x, 7, [](float s) { return FixedText(std::floor(s * 10) / 10, 1); });
}

std::string GameUtils::FloatToUnit3(float x) {
  return ToUnit(x, 7, [](float s) {
    // From 100 on one decimal is dropped, which limits the text to five digits: 123456 gives
    // "123.45K".
    return s >= 100 ? FixedText(std::floor(s * 100) / 100, 2)
                    : FixedText(std::floor(s * 1000) / 1000, 3);
  });
}

std::string GameUtils::DoubleToUnit3(double x) {
  return ToUnit(x, 15, [](double s) {
    return s >= 100 ? FixedText(std::floor(s * 100) / 100, 2)
                    : FixedText(std::floor(s * 1000) / 1000, 3);
  });
}

float GameUtils::UnitToFloat(std::string_view text) {
  int power = 0;
  std::string_view number = text;
  if (!text.empty()) {
    const auto& suffixes = Suffixes();
    // Starts at 1 because entry 0 is empty and has no letter to compare. The match is
    // case-sensitive: "1.5k" keeps its letter and then fails as a number.
    for (std::size_t i = 1; i < suffixes.size(); ++i) {
      if (text.back() == suffixes[i][0]) {
        power = static_cast<int>(i) * 3;
        number = text.substr(0, text.size() - 1);
        break;
      }
    }
  }
  double value = 0;
  if (!TryParseDouble(number, value)) {
    engine::Log::Warning("UnitToFloat: not a number text: \"" + std::string(text) + "\"");
    return 0;
  }
  return static_cast<float>(value) * static_cast<float>(std::pow(10.0, power));
}

std::string GameUtils::ParseSecondToMMSS(int s) {
  // Division truncates toward zero, so -59 to -1 already give 0 minutes and only lower values need
  // the test. 3725 gives "62:05".
  int minutes = s < -59 ? 0 : s / 60;
  int seconds = std::max(0, s % 60);
  return Pad2(minutes) + ":" + Pad2(seconds);
}

std::string GameUtils::ParseSecondToHHMMSS(int s) {
  int hours = s < -3599 ? 0 : s / 3600;
  // Whole minutes less those already counted as hours: 3725 gives 62 - 60 = 2, then 125 - 120 = 5
  // seconds, so "01:02:05".
  int minutes = std::max(0, s / 60 - 60 * (s / 3600));
  int seconds = std::max(0, s % 3600 - 60 * minutes);
  return Pad2(hours) + ":" + Pad2(minutes) + ":" + Pad2(seconds);
}

std::string GameUtils::ParseSecondToHHMM(int s) {
  int hours = s < -3599 ? 0 : s / 3600;
  int minutes = std::max(0, s / 60 - 60 * (s / 3600));
  return Pad2(hours) + ":" + Pad2(minutes);
}

std::string GameUtils::ParseMillisecond(int ms) {
  int seconds = ms / 1000;
  int hundredths = ms % 1000 / 10;
  std::string s = (ms < 10000 ? "0" : "") + std::to_string(seconds);
  // A remainder below 100 ms is a single digit of hundredths and needs the zero: 5070 gives
  // "05:07".
  std::string h = (ms % 1000 < 100 ? "0" : "") + std::to_string(hundredths);
  return s + ":" + h;
}

double GameUtils::GetCurrentTime() {
  return std::floor(engine::Clock::UnixSeconds());
}

double GameUtils::GetNextDayTime(int targetHour) {
  DateTime now = DateTime::Now();
  // At 08:30 a target of 8 is already tomorrow's, because the hour must be below it.
  DateTime day = now.Hour() < targetHour ? now.Date() : now.Date().AddDays(1);
  return std::floor(day.AddHours(targetHour).localSeconds - engine::Clock::UtcOffsetSeconds());
}

bool GameUtils::IsRequiredTime(DateTime cur, std::string_view timeMin, std::string_view timeMax) {
  double low = 0, high = 0;
  if (!ParseTimeOfDay(timeMin, low) || !ParseTimeOfDay(timeMax, high)) {
    engine::Log::Warning("IsRequiredTime: not a time of day: \"" + std::string(timeMin) +
                         "\" or \"" + std::string(timeMax) + "\"");
    return false;
  }
  double t = cur.TimeOfDay();
  // Both limits are excluded, and the range cannot cross midnight: the first text has to be the
  // earlier one.
  return t > low && t < high;
}

DateTime GameUtils::GetTargetTime(int day, int hour) {
  // Counts from today's midnight, so day 1 and hour 5 mean tomorrow 05:00; GetTargetTimeTick
  // counts from the current second instead.
  return DateTime::Now().Date().AddDays(day).AddHours(hour);
}

DateTime GameUtils::GetTargetTimeTick(int day) {
  return DateTime::Now().AddDays(day);
}

std::string GameUtils::GetTimeUnixDate(DateTime date) {
  int64_t span = static_cast<int64_t>(date.localSeconds - DateTime::Now().localSeconds);
  // A date already past reads "0h 0m".
  if (span < 0) span = 0;
  int64_t days = span / 86400, hours = span % 86400 / 3600, minutes = span % 3600 / 60;
  if (days >= 1) return std::to_string(days) + "d " + std::to_string(hours) + "h";
  return std::to_string(hours) + "h " + std::to_string(minutes) + "m";
}

void GameUtils::InitTranLocal(engine::Transform& tran) {
  EngineExtensions::SetTransformOrigin(tran);
}

int GameUtils::RepeatIndex(int val, int max) {
  if (max < 1) return 0;
  int r = val % max;
  // The remainder takes the sign of val: -1 with max 5 gives -1, moved up to 4.
  return r < 0 ? r + max : r;
}

void GameUtils::DebugLogArr(const std::vector<int>& arr, std::string_view separator) {
  std::string line;
  for (int v : arr) line += std::to_string(v) + std::string(separator);
  engine::Log::Message(line);
}

std::string GameUtils::Format(std::string_view format, std::initializer_list<std::string> args) {
  std::string out;
  out.reserve(format.size());
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '{') {
      std::size_t close = format.find('}', i);
      if (close != std::string_view::npos) {
        int index = -1;
        auto [p, ec] = std::from_chars(format.data() + i + 1, format.data() + close, index);
        // The braces must hold nothing but a valid index. "{0:00}", or "{5}" with two arguments,
        // stays in the text as written.
        if (ec == std::errc() && p == format.data() + close && index >= 0 &&
            static_cast<std::size_t>(index) < args.size()) {
          out += *(args.begin() + index);
          // The loop's own increment then steps past the brace. Inserted text is not scanned
          // again, so braces inside an argument stay.
          i = close;
          continue;
        }
      }
    }
    out += format[i];
  }
  return out;
}

std::string GameUtils::GeneralText(double value, int significantDigits) {
  std::string text = ToChars(value, std::chars_format::general, significantDigits);
  // ExponentOf searches for the capital letter.
  std::replace(text.begin(), text.end(), 'e', 'E');
  return text;
}

std::string GameUtils::FixedText(double value, int decimals) {
  return ToChars(value, std::chars_format::fixed, decimals);
}

std::string GameUtils::RoundTripText(double value) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

bool GameUtils::TryParseDouble(std::string_view text, double& out) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  // from_chars rejects a leading plus sign.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  double value = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars also reads "inf" and "nan", hence the finite test. On failure out keeps its old
  // value.
  if (ec != std::errc() || p != text.data() + text.size() || !std::isfinite(value)) return false;
  out = value;
  return true;
}

std::string Unit::ToString() const {
  return GameUtils::GeneralText(Value, 7) + Name;
}

double GameUtils::NumberOrUnit(std::string_view text) {
  double value = 0;
  // The plain parse comes first because UnitToFloat goes through float, which would turn
  // "123456789" into 123456792.
  return TryParseDouble(text, value) ? value : UnitToFloat(text);
}
