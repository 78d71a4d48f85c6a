/*
 * Fills the block palette and sets the three hit-point thresholds between colour bands.
 * SetCubeColorChangeVale reads them from GameGlobalData::cubeJson, so the block rows must be
 * loaded before it runs.
 */
#include <string>

#include "engine/base/Log.h"
#include "game/battle/BattleTypes.h"
#include "game/core/GameGlobalData.h"

namespace {
constexpr engine::Color Rgb(int r, int g, int b) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
          static_cast<float>(b) / 255.0f, 1};
}
}  // namespace

const std::array<engine::Color, 10> CubeColor::cubeColor = {
    Rgb(143, 215, 101), Rgb(89, 234, 203), Rgb(77, 132, 236), Rgb(206, 88, 115), Rgb(252, 108, 50),
    Rgb(132, 80, 232),  Rgb(255, 87, 227), Rgb(252, 159, 50), Rgb(255, 244, 49), Rgb(255, 203, 79)};

const engine::Color CubeColor::fixedCubeColor{0.6f, 0.6470588f, 0.6156863f, 1};

void CubeColor::SetCubeColorChangeVale() {
  const auto& rows = GameGlobalData::cubeJson;
  // Takes a zero-based row, so upper(1, ...) reads the second row and an error names it as row 2.
  // The threshold is the second RandomHp entry; a row without one leaves `out` unchanged.
  auto upper = [&](std::size_t row, float& out) {
    if (row >= rows.size() || rows[row].RandomHp.size() < 2) {
      engine::Log::Error("CubeColor: block row " + std::to_string(row + 1) +
                         " has no hit-point range; colour band kept");
      return;
    }
    out = static_cast<float>(rows[row].RandomHp[1]);
  };
  upper(1, cubeColorChangeVale1);
  upper(2, cubeColorChangeVale2);
  upper(3, cubeColorChangeVale3);
}
