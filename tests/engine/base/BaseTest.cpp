/*
 * Covers the small base services: random ranges, references that notice deletion, nested log
 * capture, local calendar time and the replaceable clock. The clock is shared by the whole
 * process, so each clock test ends by putting the real one back; without that, later tests would
 * read a faked or shifted time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <set>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"

namespace engine {
namespace {

TEST(RandomTest, IntegerRangesExcludeTheTopFloatRangesIncludeBothEnds) {
  Random random(7);
  std::set<int> seen;
  // Both start at the opposite end of the range, so the draws have to pull them apart.
  float low = 1, high = 0;
  for (int i = 0; i < 20000; ++i) {
    const int n = random.Range(2, 5);
    ASSERT_GE(n, 2);
    ASSERT_LT(n, 5);
    seen.insert(n);
    const float f = random.Range(0.0f, 1.0f);
    ASSERT_GE(f, 0.0f);
    ASSERT_LE(f, 1.0f);
    low = std::min(low, f);
    high = std::max(high, f);
  }
  EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
  EXPECT_LT(low, 0.001f);
  EXPECT_GT(high, 0.999f);
  // An empty or reversed integer range returns its first argument.
  EXPECT_EQ(random.Range(3, 3), 3);
  EXPECT_EQ(random.Range(5, 1), 5);
  EXPECT_FLOAT_EQ(random.Range(2.0f, 2.0f), 2.0f);
}

TEST(RandomTest, SameSeedSameSequence) {
  Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const uint64_t x = a.NextU64();
    EXPECT_EQ(x, b.NextU64());
    differs |= x != c.NextU64();
  }
  EXPECT_TRUE(differs);
}

// A Ref cannot rely on the address alone: a new object may take the same memory, and the old
// reference must still read as unset and throw when used.
TEST(RefTest, UnsetAfterTheTargetIsDeletedEvenWhenTheSlotIsReused) {
  auto first = std::make_unique<Object>("first");
  Ref<Object> ref(first.get());
  EXPECT_TRUE(ref);
  first.reset();
  auto second = std::make_unique<Object>("second");  // takes the freed slot
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_THROW(ref->Name(), NullReference);
  EXPECT_FALSE(IsSet(Ref<Object>()));
}

TEST(LogTest, CaptureSeesLevelsAndNests) {
  LogCapture outer;
  {
    LogCapture inner;
    Log::Warning("low fuel");
    EXPECT_TRUE(inner.Contains("fuel", LogLevel::Warning));
    EXPECT_FALSE(inner.Contains("fuel", LogLevel::Error));
  }
  Log::Error("engine out");
  // The warning was logged while the inner capture was active, yet the outer one has it too.
  EXPECT_EQ(outer.Count(LogLevel::Warning), 1u);
  EXPECT_EQ(outer.Count(LogLevel::Error), 1u);
}

// `unix` is in seconds UTC and `offset` in seconds east of it. `day` counts local days from
// 1970-01-01, which is day 0. Weekdays count from Sunday as 0, so that Thursday is 4.
struct LocalCase {
  int64_t unix;
  int offset;
  LocalTime expected;
  int64_t day;
};

class LocalTimeAt : public ::testing::TestWithParam<LocalCase> {};

TEST_P(LocalTimeAt, SplitsCalendarFields) {
  const LocalCase c = GetParam();
  const LocalTime t = ToLocalTime(c.unix, c.offset);
  EXPECT_EQ(t.year, c.expected.year);
  EXPECT_EQ(t.month, c.expected.month);
  EXPECT_EQ(t.day, c.expected.day);
  EXPECT_EQ(t.hour, c.expected.hour);
  EXPECT_EQ(t.minute, c.expected.minute);
  EXPECT_EQ(t.weekday, c.expected.weekday);
  EXPECT_EQ(LocalDayNumber(c.unix, c.offset), c.day);
}

// 1709164800 is 2024-02-29 00:00 UTC, so five hours earlier is 19:00 on the 28th. The last case
// needs rounding down: dividing -1 by a day's seconds and dropping the fraction would give day 0,
// not -1.
INSTANTIATE_TEST_SUITE_P(
    Dates, LocalTimeAt,
    ::testing::Values(
        LocalCase{0, 0, {1970, 1, 1, 0, 0, 0, 4}, 0},
        // 2026-01-01 00:00 UTC is 08:00 the same day in UTC+8.
        LocalCase{1767225600, 8 * 3600, {2026, 1, 1, 8, 0, 0, 4}, 20454},
        // 2025-12-31 23:30 UTC is already 2026-01-01 in UTC+8.
        LocalCase{1767223800, 8 * 3600, {2026, 1, 1, 7, 30, 0, 4}, 20454},
        LocalCase{1767223800, 0, {2025, 12, 31, 23, 30, 0, 3}, 20453},
        LocalCase{1709164800, -5 * 3600, {2024, 2, 28, 19, 0, 0, 3}, 19781},  // leap year
        LocalCase{-1, 0, {1969, 12, 31, 23, 59, 59, 3}, -1}));

TEST(ClockTest, FakeClockMovesOnlyWhenTold) {
  Clock::UseFake(1000, 3600);
  EXPECT_DOUBLE_EQ(Clock::UnixSeconds(), 1000);
  EXPECT_EQ(Clock::UtcOffsetSeconds(), 3600);
  const double mono = Clock::MonotonicSeconds();
  Clock::Advance(2.5);
  EXPECT_DOUBLE_EQ(Clock::UnixSeconds(), 1002.5);
  // Only the wall clock jumps back; monotonic time keeps the 2.5 s it gained, so code measuring
  // durations is not upset.
  Clock::SetUnixSeconds(10);  // the player sets the device clock back
  EXPECT_DOUBLE_EQ(Clock::UnixSeconds(), 10);
  EXPECT_DOUBLE_EQ(Clock::MonotonicSeconds(), mono + 2.5);
  Clock::UseReal();
  EXPECT_GT(Clock::UnixSeconds(), 1.7e9);
}

// A window started at a given time (--clock): its clock reads that time, then keeps the
// real clock's pace whether frames run or not (a hidden window runs none).
TEST(ClockTest, ShiftedClockStartsAtItsTimeAndMovesWithTheRealClock) {
  const auto real = [] {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
        .count();
  };
  Clock::UseShifted(1767225600, 8 * 3600);
  // The distance between shifted and real time, which must stay constant from here on.
  const double shift = Clock::UnixSeconds() - real();
  EXPECT_NEAR(Clock::UnixSeconds(), 1767225600, 1.0);
  EXPECT_EQ(Clock::UtcOffsetSeconds(), 8 * 3600);
  EXPECT_FALSE(Clock::IsFake()) << "frames take the real time, not a fixed step";
  const double first = Clock::UnixSeconds();
  const double mono = Clock::MonotonicSeconds();
  // Spins for 5 ms of real time without calling into Clock; the checks below ask for 4 ms to leave
  // some slack.
  for (const double start = real(); real() - start < 0.005;) {
  }
  EXPECT_GT(Clock::UnixSeconds(), first + 0.004) << "the clock stood still between frames";
  EXPECT_NEAR(Clock::UnixSeconds() - real(), shift, 0.001);
  EXPECT_GT(Clock::MonotonicSeconds(), mono + 0.004);
  EXPECT_NEAR(static_cast<double>(Clock::UnixMillis()) / 1000, Clock::UnixSeconds(), 0.01);
  Clock::Advance(100);  // moves only a fake clock
  EXPECT_NEAR(Clock::UnixSeconds() - real(), shift, 0.001);
  Clock::UseReal();
  EXPECT_NEAR(Clock::UnixSeconds(), real(), 0.01);
}

}  // namespace
}  // namespace engine
