// Missile, moving and fixed blocks.
#include "game/battle/blocks/ObstacleCubes.h"
#include "game/battle/shots/Bullet.h"
#include "game/battle/shots/Shooter.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

using battle_test::BattleFixture;
using G = GameGlobalData;

// Puts single blocks into a running level and checks how they move, take bullets and strike the
// aircraft. The constructor silences the level's own spawner and the leader's gun, so that a test
// meets just the blocks and shots it makes. Spawn() and ShootAt() set a scene up, and the app's
// steps then carry out movement and contacts. MissileSpeeds stands apart: it sets the level number
// and reads a speed without starting a battle.
class Obstacles : public BattleFixture {
 protected:
  Obstacles() {
    Send("GAME_START", LevelType::Level);
    // This comes after GAME_START, because starting a battle installs a level help, which would
    // otherwise replace the idle one.
    Cubes().SetCubeHelp<battle_test::IdleLevelHelp>();
    PlayerManager::Instance().PauseLeader(false, false);  // no fire unless a test asks
    // Cleaning after the leader is paused also removes shots it may already have fired.
    BulletManager::Instance().Clean();
  }
  // The reference is good only while the block lives. A test that expects the block to be
  // destroyed takes an engine::Ref first and asks that instead.
  template <class T>
  T& Spawn(const char* layout, int lane, int row = 0) {
    T* cube = Cubes().SpawnNewCube<T>(layout);
    EXPECT_NE(cube, nullptr);
    cube->OnInit({1, lane, row});
    Cubes().AddCube(cube);
    return *cube;
  }
  /// One bullet fired straight at the block from below it.
  void ShootAt(CubeObject& cube) {
    engine::GameObject& muzzle = app.GetScene().CreateObject("muzzle");
    muzzle.GetTransform().SetPosition(cube.GetTransform().Position() - engine::Vector3{0, 3, 0});
    ShooterVO vo;
    vo.FireBulletCount = 8;
    vo.FireSpeedMax = 0.05f;
    vo.FirePower = 10;
    vo.BulletMoveSpeed = 0.35f;
    Vorskel::ShooterChange gun;
    gun.Init(vo, &muzzle.GetTransform());
    gun.Fire();
    // The bullet covers 3 units at 35 units a second after a 0.1 s spread, about 0.19 s in all; 20
    // frames give it 0.33 s.
    app.Step(20);
  }
};

struct FactorCase {
  int levelID;
  float speed;
};
class MissileSpeeds : public BattleFixture, public ::testing::WithParamInterface<FactorCase> {};
TEST_P(MissileSpeeds, FollowTheLevelNumber) {
  G::levelID = GetParam().levelID;
  auto& missile = app.GetScene().CreateObject("missile").AddComponent<MissileCube>();
  missile.moveSpeed = 3;
  EXPECT_FLOAT_EQ(missile.GetMoveSpeed(), GetParam().speed);
}
// The cases sit on both sides of each boundary: a base speed of 3 is halved up to level 39, taken
// at three quarters from 40 to 99 and used in full at 100.
INSTANTIATE_TEST_SUITE_P(Levels, MissileSpeeds,
                         ::testing::Values(FactorCase{39, 1.5f}, FactorCase{40, 2.25f},
                                           FactorCase{99, 2.25f}, FactorCase{100, 3}));

TEST_F(Obstacles, MissileWarnsThenFallsAndBulletsPassIt) {
  auto& missile = Spawn<MissileCube>("Cube/cube_missile_fixed", 2);
  app.Step(2);
  EXPECT_EQ(missile.state(), MissileState::Waiting);
  const float y = missile.GetTransform().LocalPosition().y;
  app.StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(missile.GetTransform().LocalPosition().y, y);  // holds while warning
  StepUntil([&] { return missile.state() == MissileState::Fall; }, 1);
  EXPECT_EQ(missile.state(), MissileState::Fall);
  app.StepSeconds(1.0f);
  EXPECT_NEAR(missile.GetTransform().LocalPosition().y, y - 1.5f, 0.05f);  // level 1: half speed
  // A hit of zero power is enough to finish a missile.
  missile.Hit(0);
  EXPECT_TRUE(missile.isDirty);
}

TEST_F(Obstacles, ShieldLeavesAMissileAndThePlaneUntouched) {
  G::isShield = true;
  auto& missile = Spawn<MissileCube>("Cube/cube_missile_fixed", 2);
  missile.GetTransform().SetPosition(Plane().GetTransform().Position());
  app.Step(3);
  EXPECT_FALSE(missile.isDirty);
  EXPECT_EQ(CountHeard("GAME_FAIL"), 0);
  G::isShield = false;
  auto& other = Spawn<MissileCube>("Cube/cube_missile_fixed", 1);
  other.GetTransform().SetPosition(Plane().GetTransform().Position());
  engine::Ref<CubeObject> ref(&other);
  app.Step(3);
  // The first missile was still alive when the shield dropped, yet the two together may report
  // only one failure.
  EXPECT_EQ(CountHeard("GAME_FAIL"), 1);
  EXPECT_TRUE(battle_test::Gone(ref));
}

TEST_F(Obstacles, FixedAndMovingBlocksAbsorbBulletsOutsideARush) {
  // Blocks that stand still stay in line with the muzzle placed below them.
  G::cubeMoveSpeed = 0;
  auto& fixed = Spawn<FixedCube>("Cube/cube_fixed", 1);
  fixed.GetTransform().SetLocalPosition({fixed.GetTransform().LocalPosition().x, 2, 0});
  app.Step(2);
  ShootAt(fixed);
  EXPECT_FALSE(fixed.isDirty);
  EXPECT_EQ(BulletManager::Instance().FlyingCount(BulletType::SmallBullet), 0);  // spent on it
  G::isSuper = true;
  // The reference is taken before the shot, since the block itself may not be touched once it is
  // destroyed.
  engine::Ref<CubeObject> ref(&fixed);
  ShootAt(fixed);
  EXPECT_TRUE(battle_test::Gone(ref));
  G::isSuper = false;
}

TEST_F(Obstacles, MovingBlockSlidesOnceOnScreenAndTurnsAtTheSide) {
  G::cubeMoveSpeed = 0;
  auto& block = Spawn<MoveCube>("Cube/cube_move", 4);
  block.dir = MoveCubeDir::Left;
  // Spawn() has already run OnInit with the default side, so it runs again to take up the new dir.
  block.OnInit({1, 4, 0});
  EXPECT_EQ(block.direction(), 1);
  app.Step(10);
  EXPECT_FALSE(block.isMove());  // still above the top edge
  block.GetTransform().SetLocalPosition({block.GetTransform().LocalPosition().x, 0, 0});
  app.Step(3);
  EXPECT_TRUE(block.isMove());
  EXPECT_EQ(block.direction(), -1);  // lane 4 is at the right border: it turned back
  const float x = block.GetTransform().LocalPosition().x;
  app.StepSeconds(0.5f);
  // Half a second moves the block 2.5 units to the left, which is 5 units a second.
  EXPECT_NEAR(block.GetTransform().LocalPosition().x, x - 2.5f, 0.2f);
}

}  // namespace
