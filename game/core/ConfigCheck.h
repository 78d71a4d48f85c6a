#pragma once
/// Load-time check of the configuration tables: finds the contents that would fail later
/// in a battle or on the board (a missing row, an out-of-range id, a module without its
/// closing row, a boss skill wider than the five lanes ...). Each problem is one line
/// naming the table, the row and the field.
#include <stdexcept>
#include <string>
#include <vector>

/// Thrown by GameGlobalData::Load when a table is missing, malformed or fails the check;
/// what() lists every problem found.
class ConfigTableError : public std::runtime_error {
 public:
  explicit ConfigTableError(const std::string& what) : std::runtime_error(what) {}
};

class ConfigCheck {
 public:
  /// Problems of the tables now held by GameGlobalData (the lucky wheel's rows passed
  /// apart, as they are not held there). Empty when all is well.
  static std::vector<std::string> Run();

  /// Fewer level rows than this make the cycling of levels and bosses past the table
  /// reach before the first row.
  static constexpr int kMinLevelRows = 100;
  static constexpr int kMinBossRows = 4;
  static constexpr int kMinEndlessRows = 2;
  static constexpr int kAircraftLevels = 50;
  static constexpr int kItemRows = 10;
  static constexpr int kGiftKinds = 4;
  static constexpr int kCubeRows = 24;
  static constexpr int kLanes = 5;
};
