#pragma once
/// The 133 block modules every battle spawner draws from: built-in grids of rows of five
/// lanes. Cell -1 is empty; a value v is a block of type row v - 1 of "Json/Cube". Row 0
/// is laid lowest and reaches the aircraft first. Every module but MOD_99 ends with the
/// closing row (-1, -1, 17, -1, -1), whose type-17 block is the border marker. Built once,
/// on first use; read-only (a mirrored layout is a new grid, GameDataHelper).
#include <array>
#include <vector>

using LevelModRow = std::array<int, 5>;
using LevelModGrid = std::vector<LevelModRow>;

class LevelModConfig {
 public:
  static constexpr int kModuleCount = 133;
  static constexpr int kEmpty = -1;
  static constexpr int kBorderType = 17;
  static constexpr LevelModRow kClosingRow = {-1, -1, kBorderType, -1, -1};

  /// All modules in id order: module id m is configList()[m - 1].
  static const std::vector<LevelModGrid>& configList();
  /// Whether the module's last row is the closing row (false only for MOD_99).
  static bool HasClosingRow(const LevelModGrid& grid);
};
