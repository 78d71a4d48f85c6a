#pragma once
/// Gameplay constants, and the few values computed once at start-up.
#include <array>

#include "engine/base/Math.h"

struct Condition {
  static constexpr int UNLOCK_FREE_BAG = 6;
  static constexpr int SUPER_ITEM_SPEED = 30;
  static constexpr float MAGNET_VELOCITY = 800;  // units per second
  static constexpr float cubePosXOffset = 0.075f;
  static constexpr int SCENE_DEFAULT_MERGE_ID = 1;
  static constexpr int SCENE_DEFAULT_BATTLE_ID = 4;
  static constexpr int GOLD_LEVEL_FREE_COUNT = 3;
  static constexpr int GOLD_LEVEL_REFRESH_TIME = 28800;  // seconds per ticket
  static constexpr float CUBE_MOVE_SPEED_GOLD_LEVEL = 5;
  static constexpr int GOLD_LEVEL_TIME = 60;  // seconds on the gold level's clock
  static constexpr int GOLD_LEVEL_LOCK = 20;  // opens from level number 21
  static constexpr float CUBE_MOVE_SPEEDS_WITH_ENDLESS = 0.05f;
  static constexpr float CUBE_MOVE_SPEEDS_MAX_WITH_ENDLESS = 4.5f;
  static constexpr float ENDLESS_LEVEL_CUBE_MOVE = 3;
  /// An endless run's distance grows by one step each time the blocks scroll this far
  /// (outside a boss fight), a step of EndlessDistanceStep at the run's unlocked level.
  static constexpr float ENDLESS_MOVE_DISTANCE = 2.14f;
  static constexpr float EndlessDistanceStep(int unlockID) {
    return static_cast<float>(unlockID) / 10.0f + 1;
  }
  static constexpr int ENDLESS_LEVEL_FREE_COUNT = 3;
  static constexpr int ENDLESS_LEVEL_REFRESH_TIME = 0;  // hour of the daily refresh
  static constexpr int ENDLESS_LEVEL_LOCK = 30;
  static constexpr float ENDLESS_MIN_DISTANCE = 100;
  static constexpr int LUCK_DRAW_FREE_COUNT = 3;
  static constexpr int LUCK_DRAW_TIME = 21600;  // seconds per spin
  static constexpr float LEVEL_FAIL_PROGRESS = 0.6f;

  /// Normal-level block speeds by levelProgress.
  static constexpr std::array<float, 3> CUBE_MOVE_SPEEDS = {3, 4, 5};
  /// Where hidden pickups are parked.
  static inline const engine::Vector2 GAME_ITEM_HIDE_POS{5000, 5000};
  /// Set by start-up: (0, h * -6 / 9.6, 0), h = half the screen height in world units.
  static inline engine::Vector3 planeInitPos{};
  /// Tint of an aircraft being dragged on the board.
  static inline const engine::Color COLOR_WHITE_ALPHA_05{1, 1, 1, 0.5f};
};
