#pragma once
/// Tilemap: a grid of cells, each empty or holding a named tile, on a world object.
/// Cell (x, y) covers [x, x + 1) x [y, y + 1) cell sizes in the object's local space,
/// y up. Level designers lay block modules out on tile maps; the game reads only the
/// tiles and the bounds (it draws nothing of them).
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// A box of whole cells: `x`, `y` the lowest cell, `width` x `height` cells.
struct CellBounds {
  int x = 0, y = 0;
  int width = 0, height = 0;
  int XMax() const { return x + width; }  // one past the last cell
  int YMax() const { return y + height; }
  bool operator==(const CellBounds&) const = default;
};

class Tilemap : public Component {
 public:
  /// Local size of one cell (default 1 x 1).
  Vector2 cellSize{1, 1};

  /// Puts a tile of that name in the cell; an empty name empties it.
  void SetTile(int x, int y, std::string name);
  /// The tile's name, empty for an empty cell.
  const std::string& GetTile(int x, int y) const;
  /// The names of every cell of `bounds`, row by row from the lowest, left to right
  /// (empty names for empty cells).
  std::vector<std::string> GetTilesBlock(const CellBounds& bounds) const;
  int TileCount() const { return static_cast<int>(tiles_.size()); }
  void ClearAllTiles() { tiles_.clear(); }

  /// The smallest box of cells holding every tile (empty at 0, 0 when there is none).
  CellBounds GetCellBounds() const;
  /// The cell bounds in local space: x, y the lower-left corner.
  Rect LocalBounds() const;

 private:
  std::map<std::pair<int, int>, std::string> tiles_;  // by (y, x)
};

}  // namespace engine
