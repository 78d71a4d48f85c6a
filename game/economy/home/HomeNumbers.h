#pragma once
/// Plain number texts of the home screens (locale-independent, '.' decimal point).
#include <string>

namespace HomeNumbers {
/// Shortest text that reads back as the same float (2 -> "2", 1.5 -> "1.5").
std::string Plain(float value);
/// Up to 15 significant digits (150 -> "150", 0.1 + 0.2 -> "0.3").
std::string Plain15(double value);
}  // namespace HomeNumbers
