/*
 * Answers time queries from one of three modes: the real clock, a frozen fake, or the real clock
 * plus a constant shift. The mode lives in one static state that each Use call replaces whole, so
 * nothing carries over from the mode before. The functions at the end turn Unix seconds and an
 * offset into local dates by integer arithmetic alone, without consulting that state.
 */
#include "engine/base/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {

struct FakeState {
  bool active = false;
  double unixSeconds = 0;
  double monotonic = 0;
  int utcOffset = 0;
  // The real clock shifted (UseShifted): seconds added to it, and the zone.
  bool shifted = false;
  double shift = 0;
};

double RealUnixSeconds() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

FakeState& Fake() {
  static FakeState state;
  return state;
}

int RealUtcOffset() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<int>(local.tm_gmtoff);
}

// Days from civil date (proleptic Gregorian), Howard Hinnant's algorithm.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

double Clock::UnixSeconds() {
  if (Fake().active) return Fake().unixSeconds;
  // The shift is 0 in real mode, so one expression serves both real and shifted time.
  return RealUnixSeconds() + Fake().shift;
}

int64_t Clock::UnixMillis() {
  // The cast drops the fraction of a millisecond. Plain real time takes the integer path below
  // instead.
  if (Fake().active || Fake().shifted) return static_cast<int64_t>(UnixSeconds() * 1000.0);
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int Clock::UtcOffsetSeconds() {
  return Fake().active || Fake().shifted ? Fake().utcOffset : RealUtcOffset();
}

double Clock::MonotonicSeconds() {
  if (Fake().active) return Fake().monotonic;
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void Clock::UseFake(double unixSeconds, int utcOffsetSeconds) {
  // The monotonic clock restarts at 1000 on each call; the shift fields keep their defaults.
  Fake() = FakeState{true, unixSeconds, 1000.0, utcOffsetSeconds};
}

void Clock::UseReal() { Fake() = FakeState{}; }

void Clock::UseShifted(double unixSeconds, int utcOffsetSeconds) {
  FakeState state;
  state.shifted = true;
  // If the real clock reads 1000 and 5000 is asked for, the shift is 4000; two seconds later the
  // clock reads 5002.
  state.shift = unixSeconds - RealUnixSeconds();
  state.utcOffset = utcOffsetSeconds;
  Fake() = state;
}

bool Clock::IsFake() { return Fake().active; }

void Clock::Advance(double seconds) {
  FakeState& fake = Fake();
  if (!fake.active) return;
  fake.unixSeconds += seconds;
  // A negative step turns back the wall clock alone, so monotonic time never decreases through
  // Advance.
  if (seconds > 0) fake.monotonic += seconds;
}

void Clock::SetUnixSeconds(double unixSeconds) {
  if (Fake().active) Fake().unixSeconds = unixSeconds;
}

void Clock::SetUtcOffsetSeconds(int utcOffsetSeconds) {
  if (Fake().active) Fake().utcOffset = utcOffsetSeconds;
}

int64_t LocalDayNumber(int64_t unixSeconds, int utcOffsetSeconds) {
  // Flooring matters before 1970: second -1 at offset 0 is day -1, where plain division would give
  // day 0.
  return FloorDiv(unixSeconds + utcOffsetSeconds, 86400);
}

LocalTime ToLocalTime(int64_t unixSeconds, int utcOffsetSeconds) {
  const int64_t local = unixSeconds + utcOffsetSeconds;
  const int64_t days = FloorDiv(local, 86400);
  // Floored days keep this in 0 to 86399, also for negative times.
  const int64_t secs = local - days * 86400;
  // civil_from_days
  const int64_t z = days + 719468;
  const int64_t era = FloorDiv(z, 146097);
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  LocalTime t;
  t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February end a March-based year, so they belong to the next calendar year.
  t.year = static_cast<int>(yoe + era * 400 + (t.month <= 2 ? 1 : 0));
  t.hour = static_cast<int>(secs / 3600);
  t.minute = static_cast<int>(secs / 60 % 60);
  t.second = static_cast<int>(secs % 60);
  // Day 0 was a Thursday, hence 4. The second modulo lifts negative remainders: day -5 gives -1,
  // then 6, a Saturday.
  t.weekday = static_cast<int>(((days + 4) % 7 + 7) % 7);
  return t;
}

}  // namespace engine
