/*
 * Derives the game's times from engine::Clock: stamps are floored to whole Unix seconds, while the
 * local clock adds the UTC offset and keeps the fraction. Both span texts share Split, and the day
 * helpers work on calendar dates.
 */
#include "game/core/MergeUtils.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

double MergeUtils::GetCurrentTimeStamp() {
  return std::floor(engine::Clock::UnixSeconds());
}

double MergeUtils::GetCurrentTimeStampByTime(DateTime t) {
  return std::floor(t.localSeconds - engine::Clock::UtcOffsetSeconds());
}

double MergeUtils::GetCurrentTime() {
  return engine::Clock::UnixSeconds() + engine::Clock::UtcOffsetSeconds();
}

namespace {
// Days and hours are each taken from the full span, and only minutes are a remainder. 90,060 s
// gives {1, 25, 1}: 1,501 minutes less 60 * 25. Below zero each part is clamped by itself.
std::array<int, 3> Split(int s) {
  int days = std::max(0, s / 86400);
  int hours = std::max(0, s / 3600);
  int minutes = std::max(0, s / 60 - 60 * hours);
  return {days, hours, minutes};
}
}  // namespace

std::array<int, 3> MergeUtils::ParseSecondToDDHHMM(int s) {
  std::array<int, 3> parts = Split(s);
  engine::Log::Message("day === " + std::to_string(parts[0]) + " , hour = " +
                       std::to_string(parts[1]) + " , mid = " + std::to_string(parts[2]));
  return parts;
}

std::string MergeUtils::ParseSecondToDDHHMM(int s, std::string_view format) {
  std::array<int, 3> parts = Split(s);
  return GameUtils::Format(
      format, {std::to_string(parts[0]), std::to_string(parts[1]), std::to_string(parts[2])});
}

bool DateUtil::IsSameDay(DateTime d1, DateTime d2) const {
  return d1.Year() == d2.Year() && d1.Month() == d2.Month() && d1.Day() == d2.Day();
}

DateTime DateUtil::parseDateTimeByHour(int hour) const {
  DateTime today = DateTime::Now().Date();
  if (hour < 0) return today;
  if (hour >= 24) return today.AddDays(1);
  return today.AddHours(hour);
}
