// Gun settings, volleys, the bullet pool and the aircraft's gun and steering.
#include <cmath>

#include "game/battle/shots/Bullet.h"
#include "game/battle/shots/Player.h"
#include "game/battle/shots/PlayerManager.h"
#include "game/battle/shots/Shooter.h"
#include "game/battle/shots/Wingman.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

using battle_test::BattleFixture;
using G = GameGlobalData;

// Follows a gun from its settings to the bullets in flight: the pause and bullets per volley
// worked out from a speed, the placing of a volley, the reuse of spent bullets and the aircraft
// that fires and steers. Gun() fills the settings that most tests pass to a shooter. Shooters made
// by hand are fired directly from a muzzle object, while the aircraft and the wingman fire as time
// passes. Their bullets land in the one pool of BulletManager, which is why counts there tell what
// was fired, spent or reused.
ShooterVO Gun(float speed, ShooterType type = ShooterType::Change) {
  ShooterVO vo;
  vo.FireBulletCount = speed;
  vo.FirePower = 10;
  vo.BulletMoveSpeed = 0.35f;
  vo.FireSpeedMax = PlayerManager::FireSpeedMaxFor(speed);
  vo.Type = type;
  return vo;
}

// Expected results for one gun. For speed 50 a bullet is due every 0.8 / 50 = 0.016 s; 0.0667 /
// 0.016 = 4.169 gives 4 bullets a volley and a carry of 0.169. The super gun with a factor of 2
// doubles that to 8.338. A negative carry means that it is not checked.
struct GunCase {
  float speed;
  ShooterType type;
  float bullettimes, addfirespeed;
  float pause;
  float perVolley;
  float carry;
};
class GunSettings : public ::testing::TestWithParam<GunCase> {
 protected:
  // These tests run without the battle fixture, so the globals they change are put back here;
  // otherwise a double attack would leak into later tests.
  ~GunSettings() override {
    G::Bullettimes = 1;
    G::Addfirespeed = 0;
  }
};

TEST_P(GunSettings, GiveThePauseBulletsAndCarry) {
  const GunCase& c = GetParam();
  G::Bullettimes = c.bullettimes;
  G::Addfirespeed = c.addfirespeed;
  // A null muzzle will do, because the shooter is only asked for its settings and never fires.
  auto shooter = Vorskel::ShooterManager::Instance().Spawn(Gun(c.speed, c.type), nullptr);
  ASSERT_NE(shooter, nullptr);
  EXPECT_NEAR(shooter->distance(), c.pause, 1e-4f);
  EXPECT_FLOAT_EQ(shooter->fireCountFrame(), c.perVolley);
  if (c.carry >= 0) {
    // The tolerance is wider than for the pause because the carries in the table are rounded to
    // three decimals.
    EXPECT_NEAR(shooter->fireOffset(), c.carry, 2e-3f);
  }
}
INSTANTIATE_TEST_SUITE_P(
    Speeds, GunSettings,
    ::testing::Values(GunCase{10, ShooterType::Change, 1, 0, 0.08f, 1, -1},
                      GunCase{19, ShooterType::Change, 1, 0, 0.0769f, 1, -1},
                      GunCase{50, ShooterType::Change, 1, 0, 0.0667f, 4, 0.169f},
                      GunCase{50, ShooterType::Super, 2, 50, 0.0667f, 8, 0.338f},
                      GunCase{10, ShooterType::Super, 2, 50, 0.0769f, 4, 0.806f},
                      GunCase{220, ShooterType::Change, 1, 0, 0.0357f, 9, 0.818f}));

// 219.9 and 220 stand on either side of a band's edge: the upper band starts at 220 itself.
TEST(GunBands, ByAircraftSpeed) {
  EXPECT_FLOAT_EQ(PlayerManager::FireSpeedMaxFor(50), 0.0667f);
  EXPECT_FLOAT_EQ(PlayerManager::FireSpeedMaxFor(219.9f), 0.04f);
  EXPECT_FLOAT_EQ(PlayerManager::FireSpeedMaxFor(220), 0.0357f);
}

TEST(GunTypes, OnlyChangeAndSuperMakeShooters) {
  for (ShooterType t : {ShooterType::Constant, ShooterType::GreenBall, ShooterType::Angle,
                        ShooterType::Laser, ShooterType::Follow, ShooterType::Thunder}) {
    EXPECT_EQ(Vorskel::ShooterManager::Instance().Spawn(Gun(50, t), nullptr), nullptr);
  }
  // A plain test has no fixture to clear the shooter manager, so it does so itself.
  Vorskel::ShooterManager::ResetForTests();
}

class Guns : public BattleFixture {};

TEST_F(Guns, CarryOfAHalfAddsABulletEveryOtherVolleyAfterTheSecond) {
  // natural pause 0.8 / 8 = 0.1; max pause 0.25: r = 2.5 -> 2 bullets, carry 0.5.
  ShooterVO vo = Gun(8);
  vo.FireSpeedMax = 0.25f;
  engine::GameObject& muzzle = app.GetScene().CreateObject("muzzle");
  Vorskel::ShooterChange shooter;
  shooter.Init(vo, &muzzle.GetTransform());
  std::vector<float> counts;
  for (int i = 0; i < 5; ++i) {
    shooter.Fire();
    counts.push_back(shooter.curfireCountFrame());
  }
  // The first volley leaves the carry alone. The second brings it to 0.5, the third to 1, which
  // becomes an extra bullet and starts the sum again; the fifth repeats this. The total is 2 + 2 +
  // 3 + 2 + 3 = 12.
  EXPECT_EQ(counts, (std::vector<float>{2, 2, 3, 2, 3}));
  EXPECT_EQ(BulletManager::Instance().FlyingCount(BulletType::SmallBullet), 12);
}

TEST_F(Guns, VolleyStandsSideBySideCentredOnTheMuzzle) {
  ShooterVO vo = Gun(50);  // 4 bullets a volley
  engine::GameObject& muzzle = app.GetScene().CreateObject("muzzle");
  muzzle.GetTransform().SetPosition({1, -5, 0});
  Vorskel::ShooterChange shooter;
  shooter.Init(vo, &muzzle.GetTransform());
  shooter.Fire();
  app.Step(10);  // past the 0.1 s spread
  auto bullets = BulletManager::Instance().Bullets(BulletType::SmallBullet);
  ASSERT_EQ(bullets.size(), 4u);
  const float w = dynamic_cast<SmallBullet*>(bullets[0])->wide();
  EXPECT_GT(w, 0);
  for (int i = 0; i < 4; ++i) {
    // Four bullets of width w span offsets from -1.5w to +1.5w, so their middle lies on the
    // muzzle's x of 1.
    EXPECT_NEAR(bullets[i]->tran()->Position().x, 1 - 1.5f * w + i * w, 1e-3f);
  }
}

TEST_F(Guns, PoolReusesTheFirstSpentBulletAndCleanSpendsAll) {
  engine::GameObject& muzzle = app.GetScene().CreateObject("muzzle");
  Vorskel::ShooterChange shooter;
  shooter.Init(Gun(10), &muzzle.GetTransform());
  for (int i = 0; i < 5; ++i) shooter.Fire();
  auto bullets = BulletManager::Instance().Bullets(BulletType::SmallBullet);
  ASSERT_EQ(bullets.size(), 5u);
  bullets[1]->Clean();
  bullets[3]->Clean();
  bullets[4]->Clean();
  shooter.Fire();
  // Of the spent bullets 1, 3 and 4, the lowest place in the pool is taken first.
  EXPECT_FALSE(bullets[1]->isDirty);
  EXPECT_TRUE(bullets[3]->isDirty);
  BulletManager::Instance().Clean();
  EXPECT_EQ(BulletManager::Instance().FlyingCount(BulletType::SmallBullet), 0);
  shooter.Fire();
  // After Clean() any bullet can be reused, so the new shot must not make a sixth.
  EXPECT_EQ(BulletManager::Instance().Count(BulletType::SmallBullet), 5);
}

TEST_F(Guns, PoolSkipsASpentBulletThatWasDestroyed) {
  engine::GameObject& muzzle = app.GetScene().CreateObject("muzzle");
  Vorskel::ShooterChange shooter;
  shooter.Init(Gun(10), &muzzle.GetTransform());
  for (int i = 0; i < 3; ++i) shooter.Fire();
  auto bullets = BulletManager::Instance().Bullets(BulletType::SmallBullet);
  ASSERT_EQ(bullets.size(), 3u);
  // The plain pointers in the vector do not notice a destroyed bullet; this reference does, and it
  // is checked before use below.
  engine::Ref<Bullet> second(bullets[1]);
  BulletManager::Instance().Clean();
  app.GetScene().Destroy(bullets[0]->GetGameObject());
  // The step lets the destruction take effect before the pool is searched.
  app.Step();
  shooter.Fire();
  ASSERT_TRUE(second);
  EXPECT_FALSE(second->isDirty) << "the first spent bullet still there";
  // The destroyed bullet has dropped out of the count, and reusing the second one added none.
  EXPECT_EQ(BulletManager::Instance().Count(BulletType::SmallBullet), 2);
  EXPECT_EQ(BulletManager::Instance().FlyingCount(BulletType::SmallBullet), 1);
}

TEST_F(Guns, BulletsReachTheTopAndAreSpent) {
  engine::GameObject& muzzle = app.GetScene().CreateObject("muzzle");
  Vorskel::ShooterChange shooter;
  shooter.Init(Gun(10), &muzzle.GetTransform());
  shooter.Fire();
  // The flight takes about 0.1 + 0.31 = 0.41 s; 40 frames are 0.67 s.
  app.Step(40);  // 0.1 s spread + (11 - 0) / 35 s flight
  EXPECT_EQ(BulletManager::Instance().FlyingCount(BulletType::SmallBullet), 0);
}

TEST_F(Guns, AircraftFiresAtItsShootersIntervalOnceTheBattleStarts) {
  G::unlockID = 1;  // Speed 10: a bullet every 0.08 s
  Send("GAME_START", LevelType::Level);
  Cubes().Pause();
  EXPECT_NEAR(Plane().waitSeconds(), 0.08f, 1e-4f);
  int fired = 0;
  auto count = [&] {
    int n = 0;
    for (Bullet* b : BulletManager::Instance().Bullets(BulletType::SmallBullet))
      n += b->isDirty ? 0 : 1;
    return n;
  };
  // 0.3 s: the first volley at once, then one every 0.08 s; none has ended its
  // 0.1 + 0.3 s flight yet.
  app.Step(18);
  fired = count();
  // Shots fall at 0, 0.08, 0.16 and 0.24 s, which makes four; a fifth is allowed for frame
  // rounding.
  EXPECT_GE(fired, 4);
  EXPECT_LE(fired, 5);
  Send("GAME_PAUSE");
  // A pause spends the bullets in flight as well as stopping the gun.
  EXPECT_EQ(count(), 0);
  EXPECT_FALSE(Plane().IsShooting());
}

TEST_F(Guns, SteeringFollowsTheFingersDisplacementInsideTheBorders) {
  Send("GAME_START", LevelType::Level);
  Cubes().Pause();
  const engine::Vector3 start = Plane().GetTransform().LocalPosition();
  const engine::Vector3 world = Plane().GetTransform().Position();
  // Finger positions are derived from the aircraft's world position, whereas the borders apply to
  // its local one, so both are kept.
  app.Down(Screen(world));
  app.Step();
  app.Move(Screen(world + engine::Vector3{2, 1, 0}));
  app.Step(3);
  EXPECT_NEAR(Plane().GetTransform().LocalPosition().x, start.x + 2, 0.05f);
  EXPECT_NEAR(Plane().GetTransform().LocalPosition().y, start.y + 1, 0.05f);
  // Far beyond both borders, so the aircraft must stop at the corner.
  app.Move(Screen(world + engine::Vector3{30, 30, 0}));
  app.Step(3);
  EXPECT_NEAR(Plane().GetTransform().LocalPosition().x, Player::BORDER_X, 0.05f);
  EXPECT_NEAR(Plane().GetTransform().LocalPosition().y, Player::BORDER_Y, 0.05f);
  // Back by the finger's displacement at once: the target was the clamped point.
  app.Move(Screen(world + engine::Vector3{29, 30, 0}));
  app.Step(3);
  // Had the target stayed at the finger's unclamped 30 units, one unit back would still lie
  // outside and the aircraft would not move.
  EXPECT_NEAR(Plane().GetTransform().LocalPosition().x, Player::BORDER_X - 1, 0.05f);
  app.Up(Screen(world));
  app.Step();
}

}  // namespace

namespace {

// The escort the player manager can hold (nothing in the game makes one): it keeps
// station beside the leader, fires its own gun, and the manager's escort calls reach it
// only while it is there.
TEST_F(Guns, AWingmanKeepsStationBesideTheLeaderAndAnswersTheEscortCalls) {
  PlayerManager& players = PlayerManager::Instance();
  // The empty slot has to be tried first, since the same slot is filled further down.
  players.WingmanPause();  // an empty slot: nothing happens
  players.WingmanOut();
  EXPECT_EQ(players.GetWingman(), nullptr);

  engine::GameObject& leader = app.GetScene().CreateObject("leader");
  leader.GetTransform().SetPosition({2, -4, 0});
  engine::GameObject& escort = app.GetScene().CreateObject("escort");
  auto& wingman = escort.AddComponent<Vorskel::Wingman>();
  wingman.Follow(&leader.GetTransform(), {-1, -1, 0});
  wingman.SetShooter(Gun(10), true);
  wingman.SetShooting(true);
  app.StepSeconds(1);
  // The station is the leader's position plus the offset: 2 - 1 = 1 across and -4 - 1 = -5 up.
  EXPECT_NEAR(escort.GetTransform().Position().x, 1, 1e-3f);
  EXPECT_NEAR(escort.GetTransform().Position().y, -5, 1e-3f);
  EXPECT_GT(BulletManager::Instance().FlyingCount(BulletType::SmallBullet), 0)
      << "it fires its own gun";

  players.SetWingman(&wingman);
  wingman.Follow(&leader.GetTransform(), {-1, -1, 0});
  players.WingmanPause();
  // The leader moves away during the pause, so an escort that still followed would leave x = 1.
  leader.GetTransform().SetPosition({-2, -4, 0});
  app.StepSeconds(0.5f);
  EXPECT_FALSE(wingman.IsShooting());
  EXPECT_NEAR(escort.GetTransform().Position().x, 1, 1e-3f) << "paused: it holds still";
  players.WingmanPlay();
  app.StepSeconds(1);
  EXPECT_TRUE(wingman.IsShooting());
  // Once released, it catches up with the leader's new place: -2 - 1 = -3.
  EXPECT_NEAR(escort.GetTransform().Position().x, -3, 1e-3f);
  players.WingmanOut();
  EXPECT_FALSE(wingman.IsShooting());
  // Sending the escort out also switches its whole object off, not just its gun.
  EXPECT_FALSE(escort.ActiveSelf());
}

}  // namespace
