/*
 * Rewrites the collision pairs among the five battle layers: it first clears each pairing, a layer
 * with itself included, then enables the four in meet.
 */
#include "game/battle/flow/BattleLayers.h"

#include <array>
#include <utility>

#include "engine/physics/Physics2D.h"

void BattleLayers::Apply(engine::Physics2D& physics) {
  constexpr std::array layers{CUBE, BULLET, PLANE, ITEM, WALL};
  constexpr std::array<std::pair<int, int>, 4> meet{
      {{BULLET, CUBE}, {PLANE, CUBE}, {PLANE, ITEM}, {ITEM, WALL}}};
  for (int a : layers) {
    for (int b : layers) physics.SetLayersCollide(a, b, false);
  }
  for (auto [a, b] : meet) physics.SetLayersCollide(a, b, true);
}
