#pragma once
/// Small enumerations shared by every game folder.

/// Kind of the current or last battle.
enum class LevelType : int { Level = 0, Gold = 1, Endless = 2 };

/// Main-gun bullet kinds, the keys of the bullet pools. Only SmallBullet is fired.
enum class BulletType : int {
  SmallBullet = 0,
  EnhancedSmallBullet = 1,
  GreenBall = 2,
  FireBall = 3,
  Lase = 4,
  Rocket = 5,
  RocketBomb = 6,
  Thunder = 7,
  ThunderBomb = 8,
};
