#pragma once
/// The battle's physics layers and which of them meet. Blocks (and the boss) are on
/// CUBE, main-gun bullets on BULLET, the aircraft and its magnet on PLANE, pickups on
/// ITEM, the side walls on WALL. Only the pairs some handler listens for meet: bullets
/// and blocks, the aircraft and blocks, the aircraft and pickups, pickups and walls.
/// Layer 0 (the board, everything else) keeps meeting every layer.
namespace engine {
class Physics2D;
}

struct BattleLayers {
  static constexpr int CUBE = 8;
  static constexpr int BULLET = 9;
  static constexpr int PLANE = 10;
  static constexpr int ITEM = 11;
  static constexpr int WALL = 12;

  /// Sets the battle layers' rows of the collision matrix.
  static void Apply(engine::Physics2D& physics);
};
