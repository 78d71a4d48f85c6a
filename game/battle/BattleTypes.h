#pragma once
/// Records and small enumerations shared by the battle's blocks, spawners, pickups and
/// the aircraft: the argument a spawner hands a new block, the block palette, the gun
/// and aircraft settings and the argument of a pickup's show.
#include <any>
#include <array>
#include <string>
#include <vector>

#include "engine/base/Math.h"

/// What a spawner passes to a new block (copied by value).
struct CubeArg {
  float hp = 1;                // starting hit points (1 for markers that need none)
  int columnIndex = 0;         // lane 0..4 from the left
  int rowIndex = 0;            // row of the module, 0 nearest the screen
  bool isBossCreate_ = false;  // _isBossCreate: fades in, then falls at its own speed
  float offsetInitY_ = 0;      // _offsetInitY: added to the spawn height
  float moveSpeed_ = 0;        // _moveSpeed: own speed of a boss-created block
};

/// The block palette and the numbered block's colour-band thresholds.
struct CubeColor {
  /// Index 0..3: numbered block bands; 4 all-round bomb; 5 column bomb; 6 row bomb;
  /// 7 boss, moving and fixed block; 8 gift block; 9 gold block.
  static const std::array<engine::Color, 10> cubeColor;
  static const engine::Color fixedCubeColor;
  /// Upper bounds of the first three bands, in units of the current hit-point rate.
  static inline float cubeColorChangeVale1 = 0;
  static inline float cubeColorChangeVale2 = 0;
  static inline float cubeColorChangeVale3 = 0;
  /// The bounds from the upper RandomHp of block rows 1, 2 and 3 (0-based); a table
  /// too short logs an error and keeps the old bounds.
  static void SetCubeColorChangeVale();
};

enum class CommonCubeType : int {
  Common = 0,
  Green = 1,
  LightBlue = 2,
  DrakBlue = 3,
  Red = 4,
  RedMax = 5,
  Boss = 6,
  Gold = 7,
};

enum class ShooterType : int {
  Constant = 0,
  Change = 1,
  Super = 2,
  GreenBall = 3,
  Angle = 4,
  Laser = 5,
  Follow = 6,
  Thunder = 7,
};

/// The aircraft's gun settings.
struct ShooterVO {
  float FireBulletCount = 0;  // 0.8 / this is the natural pause between single bullets
  float FirePower = 0;        // damage of one bullet
  float FireSpeedMax = 0;     // shortest pause between volleys, seconds
  float BulletMoveSpeed = 0;  // hundreds of world units per second
  float FireScale = 0, NetScale = 0, FireDistance = 0, FireDistanceOffset = 0, Dir = 0;
  bool IsInterval = false;
  float MoveDistance = 0, AngleMin = 0, AngleMax = 0;
  ShooterType Type = ShooterType::Constant;
};

/// The battle aircraft's record.
struct PlayerVO {
  std::string name;  // layout path, "Plane/player_plane"
  std::vector<ShooterVO> weapons;
  ShooterVO shooter;
};

/// The argument of a pickup's show: its value (double gold, float diamonds or seconds,
/// or none) and the world position it starts at.
struct GameItemArg {
  std::any obj;
  engine::Vector2 pos;
};
