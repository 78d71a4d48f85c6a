/*
 * Stores tiles sparsely: only named cells have a map entry, so the entry count is the tile count.
 * Keys are (y, x), which sorts the map by row.
 */
#include "engine/render/Tilemap.h"

#include <algorithm>

namespace engine {

void Tilemap::SetTile(int x, int y, std::string name) {
  if (name.empty()) {
    tiles_.erase({y, x});
  } else {
    tiles_[{y, x}] = std::move(name);
  }
}

// Empty cells share one static string, so the returned reference outlives the call.
const std::string& Tilemap::GetTile(int x, int y) const {
  static const std::string none;
  auto it = tiles_.find({y, x});
  return it == tiles_.end() ? none : it->second;
}

std::vector<std::string> Tilemap::GetTilesBlock(const CellBounds& bounds) const {
  std::vector<std::string> names;
  // Clamped because a negative size would turn into a huge unsigned count.
  names.reserve(std::size_t(std::max(0, bounds.width)) * std::size_t(std::max(0, bounds.height)));
  for (int y = bounds.y; y < bounds.YMax(); ++y) {
    for (int x = bounds.x; x < bounds.XMax(); ++x) names.push_back(GetTile(x, y));
  }
  return names;
}

CellBounds Tilemap::GetCellBounds() const {
  if (tiles_.empty()) return {};
  int x0 = tiles_.begin()->first.second, x1 = x0;
  // Rows come from the first and last keys; columns need the scan. Tiles at (2, 1) and (5, 3) give
  // {2, 1, 4, 3}.
  const int y0 = tiles_.begin()->first.first, y1 = tiles_.rbegin()->first.first;
  for (const auto& [cell, name] : tiles_) {
    x0 = std::min(x0, cell.second);
    x1 = std::max(x1, cell.second);
  }
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

Rect Tilemap::LocalBounds() const {
  const CellBounds cells = GetCellBounds();
  return {float(cells.x) * cellSize.x, float(cells.y) * cellSize.y,
          float(cells.width) * cellSize.x, float(cells.height) * cellSize.y};
}

}  // namespace engine
