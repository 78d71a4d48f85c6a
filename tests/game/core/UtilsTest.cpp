// Number texts, durations and clocks.
#include <gtest/gtest.h>

#include <clocale>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "game/core/GameUtils.h"
#include "game/core/MergeUtils.h"

namespace {

// Rows of input and expected text drive the number and duration tests, while single tests cover
// parsing, locale, index and date helpers. Each case struct is one row: INSTANTIATE_TEST_SUITE_P
// lists the rows, and the matching TEST_P reads its row through GetParam(). The tests at the end
// share the Clocks fixture, which puts a fake time into the process-wide clock so that midnight
// and whole-second results can be compared exactly.
struct FloatUnitCase {
  float x;
  const char* one;    // FloatToUnit
  const char* three;  // FloatToUnit3
};

class FloatUnit : public testing::TestWithParam<FloatUnitCase> {};

TEST_P(FloatUnit, FormatsWithSuffix) {
  EXPECT_EQ(GameUtils::FloatToUnit(GetParam().x), GetParam().one);
  EXPECT_EQ(GameUtils::FloatToUnit3(GetParam().x), GetParam().three);
}

// Digits are cut, not rounded: 999.9 stays "999", and 123456 is 123.456K, shown as "123.4K" where
// rounding would give 123.5K. The longer form gives 12.345M three decimals but 123.45K two, and
// trailing zeros go, so 2500000 is "2.5M" in both.
INSTANTIATE_TEST_SUITE_P(
    Amounts, FloatUnit,
    testing::Values(FloatUnitCase{0, "0", "0"}, FloatUnitCase{999, "999", "999"},
                    FloatUnitCase{999.9f, "999", "999"}, FloatUnitCase{1000, "1K", "1K"},
                    FloatUnitCase{1234.5f, "1.2K", "1.234K"},
                    FloatUnitCase{12345678, "12.3M", "12.345M"},
                    FloatUnitCase{123456, "123.4K", "123.45K"},
                    FloatUnitCase{2500000, "2.5M", "2.5M"}, FloatUnitCase{1e9f, "1B", "1B"}));

struct DoubleUnitCase {
  double x;
  const char* text;
};

class DoubleUnit : public testing::TestWithParam<DoubleUnitCase> {};

TEST_P(DoubleUnit, FormatsWithSuffix) {
  EXPECT_EQ(GameUtils::DoubleToUnit3(GetParam().x), GetParam().text);
}

// The amount is divided by the unit of its suffix: 3.5e20 / 1e18 is 350, hence "350E", and 1e30 /
// 1e27 is 1000, hence "1000S".
INSTANTIATE_TEST_SUITE_P(
    Amounts, DoubleUnit,
    testing::Values(DoubleUnitCase{1234.5, "1.234K"}, DoubleUnitCase{123456, "123.45K"},
                    DoubleUnitCase{2500000, "2.5M"}, DoubleUnitCase{1e15, "1P"},
                    DoubleUnitCase{3.5e20, "350E"}, DoubleUnitCase{1e27, "1S"},
                    // No suffix beyond "S": large amounts keep it instead of failing.
                    DoubleUnitCase{1e30, "1000S"}, DoubleUnitCase{2.5e31, "25000S"}));

TEST(NumberText, LargeFloatsClampToTheLastSuffix) {
  EXPECT_EQ(GameUtils::FloatToUnit(1e30f), "1000S");
}

TEST(NumberText, ParsesSuffixedText) {
  EXPECT_EQ(GameUtils::UnitToFloat("1.5K"), 1500);
  EXPECT_EQ(GameUtils::UnitToFloat("250"), 250);
  // 1.95 has no exact binary form, so this compares within a few float steps, while the results
  // above are exact.
  EXPECT_FLOAT_EQ(GameUtils::UnitToFloat("1.95E"), 1.95e18f);
  // The capture starts after the valid texts, so the two warnings counted below belong to the
  // empty text and to "abcK", one each.
  engine::LogCapture log;
  EXPECT_EQ(GameUtils::UnitToFloat(""), 0);
  EXPECT_EQ(GameUtils::UnitToFloat("abcK"), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
}

TEST(NumberText, IgnoresTheProcessLocale) {
  // A null locale asks for the current name without changing it. The name is copied into a string
  // because the next setlocale call may overwrite the returned buffer.
  const char* saved = std::setlocale(LC_NUMERIC, nullptr);
  std::string restore = saved ? saved : "C";
  // Both locales write a decimal comma, which would turn "1.2K" into "1,2K" and stop the parsing
  // of "1.5K" at the dot. setlocale returns null and changes nothing when a locale is not
  // installed, hence the second choice.
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
  EXPECT_EQ(GameUtils::FloatToUnit(1234.5f), "1.2K");
  EXPECT_EQ(GameUtils::UnitToFloat("1.5K"), 1500);
  double value = 0;
  EXPECT_TRUE(GameUtils::TryParseDouble("0.25", value));
  EXPECT_EQ(value, 0.25);
  // The locale belongs to the whole process, so later tests would inherit it. The checks above are
  // EXPECTs, which carry on after a failure; an ASSERT would return before this line.
  std::setlocale(LC_NUMERIC, restore.c_str());
}

struct DurationCase {
  int s;
  const char* mmss;
  const char* hhmmss;
};

class Duration : public testing::TestWithParam<DurationCase> {};

// The largest unit takes the whole rest: 3725 s is 62 minutes and 5 seconds in the short form but
// 01:02:05 in the long one, and 360000 s gives 100 hours. Negative seconds read as zero.
TEST_P(Duration, PadsAndNeverWraps) {
  EXPECT_EQ(GameUtils::ParseSecondToMMSS(GetParam().s), GetParam().mmss);
  EXPECT_EQ(GameUtils::ParseSecondToHHMMSS(GetParam().s), GetParam().hhmmss);
}

INSTANTIATE_TEST_SUITE_P(Seconds, Duration,
                         testing::Values(DurationCase{3725, "62:05", "01:02:05"},
                                         DurationCase{-5, "00:00", "00:00:00"},
                                         DurationCase{0, "00:00", "00:00:00"},
                                         DurationCase{59, "00:59", "00:00:59"},
                                         DurationCase{360000, "6000:00", "100:00:00"}));

struct DaysCase {
  int s;
  std::array<int, 3> parts;
};

class DaysHoursMinutes : public testing::TestWithParam<DaysCase> {};

// Hours are the total of the span, not what is left after the days, while minutes are the rest of
// the last hour: 108000 s is 30 hours, so {1, 30, 0}. Each call also logs exactly one message.
TEST_P(DaysHoursMinutes, CountHoursAndMinutesOverTheWholeSpan) {
  engine::LogCapture log;
  EXPECT_EQ(MergeUtils::ParseSecondToDDHHMM(GetParam().s), GetParam().parts);
  EXPECT_EQ(log.Count(engine::LogLevel::Message), 1u);
}

INSTANTIATE_TEST_SUITE_P(Seconds, DaysHoursMinutes,
                         testing::Values(DaysCase{108000, {1, 30, 0}}, DaysCase{3725, {0, 1, 2}},
                                         DaysCase{-100, {0, 0, 0}},
                                         // From 24 days on the hours kept counting the whole span.
                                         DaysCase{2073600, {24, 576, 0}},
                                         DaysCase{2073600 + 5400, {24, 577, 30}},
                                         DaysCase{30 * 86400 + 61, {30, 720, 1}}));

TEST(Durations, FormatVariantAndMilliseconds) {
  EXPECT_EQ(MergeUtils::ParseSecondToDDHHMM(108060, "{0}d {1}h {2}m"), "1d 30h 1m");
  EXPECT_EQ(GameUtils::ParseSecondToHHMM(3725), "01:02");
  // The result is seconds and hundredths: 5230 ms is 5 s and 23 hundredths, and the 50 ms of 12050
  // become a padded "05".
  EXPECT_EQ(GameUtils::ParseMillisecond(5230), "05:23");
  EXPECT_EQ(GameUtils::ParseMillisecond(12050), "12:05");
}

TEST(Utilities, UnitText) {
  EXPECT_EQ((Unit{1.5f, 2, "K"}).ToString(), "1.5K");
  EXPECT_EQ((Unit{300, 0, ""}).ToString(), "300");
}

TEST(Utilities, RepeatIndexAndDirection) {
  // The index wraps from below as well, where the plain % of C++ would give -1. A length of 0
  // gives 0 instead of dividing by zero.
  EXPECT_EQ(GameUtils::RepeatIndex(-1, 3), 2);
  EXPECT_EQ(GameUtils::RepeatIndex(5, 3), 2);
  EXPECT_EQ(GameUtils::RepeatIndex(4, 0), 0);
  EXPECT_EQ(GameUtils::GetDir(1), -1);
  // A placeholder without an argument stays in the text as it is.
  EXPECT_EQ(GameUtils::Format("{0}/s {1} {2}", {"5K", "x"}), "5K/s x {2}");
}

class Clocks : public testing::Test {
 protected:
  // 2026-03-10 23:59:30 in UTC+8.
  void SetUp() override { engine::Clock::UseFake(1773187170.25 - 8 * 3600, 8 * 3600); }
  // The fake clock is static state and would otherwise carry over into later tests.
  void TearDown() override { engine::Clock::UseReal(); }
};

TEST_F(Clocks, StampIsWholeSecondsAndLocalTimeIsShifted) {
  double stamp = MergeUtils::GetCurrentTimeStamp();
  EXPECT_EQ(stamp, std::floor(engine::Clock::UnixSeconds()));
  EXPECT_EQ(GameUtils::GetCurrentTime(), stamp);
  // The fake time starts at a quarter second, so this moves it to .75, within the same whole
  // second.
  engine::Clock::Advance(0.5);
  EXPECT_EQ(MergeUtils::GetCurrentTimeStamp(), stamp);
  // Two functions share this name: the one in GameUtils matches the whole-second stamp, while this
  // one keeps the fraction and adds the zone's 8 hours.
  EXPECT_DOUBLE_EQ(MergeUtils::GetCurrentTime(), engine::Clock::UnixSeconds() + 8 * 3600);
}

TEST_F(Clocks, NextDayTimeIsTheComingMidnight) {
  DateTime now = DateTime::Now();
  EXPECT_EQ(now.Hour(), 23);
  double midnight = GameUtils::GetNextDayTime(0);
  EXPECT_EQ(midnight, MergeUtils::GetCurrentTimeStampByTime(now.Date().AddDays(1)));
  engine::Clock::Advance(120);  // 00:01:30 the next day
  // Midnight has just passed, so the next one is a full day on, whereas 08:00 is still ahead and
  // falls on the current day.
  EXPECT_EQ(GameUtils::GetNextDayTime(0), midnight + 86400);
  EXPECT_EQ(GameUtils::GetNextDayTime(8), midnight + 8 * 3600);
}

TEST_F(Clocks, RequiredTimeIsStrictlyBetween) {
  DateTime eight = DateTime::Now().Date().AddHours(8);
  // Both bounds are excluded: 08:00 and 20:00 sharp fail, 08:30 passes.
  EXPECT_FALSE(GameUtils::IsRequiredTime(eight, "08:00", "20:00"));
  EXPECT_TRUE(GameUtils::IsRequiredTime(eight.AddHours(0.5), "08:00", "20:00"));
  EXPECT_FALSE(GameUtils::IsRequiredTime(eight.AddHours(12), "08:00", "20:00"));
}

TEST_F(Clocks, SpanText) {
  DateTime now = DateTime::Now();
  // 53 hours are 2 days and 5 hours. Under a day the text turns to hours and minutes: 0.2 h is 12
  // minutes.
  EXPECT_EQ(GameUtils::GetTimeUnixDate(now.AddHours(53)), "2d 5h");
  EXPECT_EQ(GameUtils::GetTimeUnixDate(now.AddHours(5.2)), "5h 12m");
  EXPECT_EQ(GameUtils::GetTargetTime(1, 8).localSeconds,
            now.Date().AddDays(1).AddHours(8).localSeconds);
}

TEST_F(Clocks, DateTests) {
  DateUtil& d = DateUtil::Instance();
  DateTime now = DateTime::Now();
  EXPECT_TRUE(d.IsSameDay(now, now.Date()));
  // At 23:59:30 one more hour is already the next date, though far less than a day apart.
  EXPECT_FALSE(d.IsSameDay(now, now.AddHours(1)));
  EXPECT_EQ(d.parseDateTimeByHour(5).localSeconds, now.Date().AddHours(5).localSeconds);
  // The hour is held between 0 and 24: 30 becomes the coming midnight and -2 the start of today.
  EXPECT_EQ(d.parseDateTimeByHour(30).localSeconds, now.Date().AddDays(1).localSeconds);
  EXPECT_EQ(d.parseDateTimeByHour(-2).localSeconds, now.Date().localSeconds);
}

}  // namespace
