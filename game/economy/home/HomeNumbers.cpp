/*
 * Formats numbers through std::to_chars, which ignores the locale.
 */
#include "game/economy/home/HomeNumbers.h"

#include <charconv>

namespace HomeNumbers {

std::string Plain(float value) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars writes no terminating zero, so the length comes from result.ptr.
  return std::string(buffer, result.ptr);
}

std::string Plain15(double value) {
  char buffer[64];
  auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  return std::string(buffer, result.ptr);
}

}  // namespace HomeNumbers
