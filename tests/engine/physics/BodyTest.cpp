/*
 * Checks how rigid bodies and transforms drive each other when the world advances in fixed steps
 * of 0.02 s. The tests place objects, call Steps, then compare positions, velocities, messages or
 * query results with values worked out by hand. Movement flows both ways: a step writes a body's
 * place to its transform, and a transform set by game code moves the colliders.
 */
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::testing {
namespace {

TEST_F(PhysicsTest, DynamicBodyFallsAndWritesBackToItsTransform) {
  GameObject& coin = Box("coin", {0, 0}, {0.5f, 0.5f});
  coin.GetTransform().SetPosition({0, 0, 75});
  coin.AddComponent<Rigidbody2D>();
  Steps(50);  // one second
  const Vector3 p = coin.GetTransform().Position();
  // Velocity is updated before position, so n steps fall g * dt * dt * n * (n + 1) / 2: here 9.81
  // * 0.0004 * 1275 = 5.003.
  EXPECT_NEAR(p.y, -9.81f * 0.02f * 0.02f * 50 * 51 / 2, 1e-2f);  // semi-implicit Euler
  EXPECT_NEAR(p.x, 0, 1e-5f);
  EXPECT_EQ(p.z, 75);  // z belongs to the transform
}

// A trigger moved around by game code, then given a rigidbody or a solid collider: the
// body starts where the transform is now.
TEST_F(PhysicsTest, TriggerMovedThenGivenABodyOrASolidShapeStartsWhereItIs) {
  GameObject& falling = Box("falling", {0, 0}, {0.5f, 0.5f});
  GameObject& wall = Box("wall", {20, 0}, {0.5f, 0.5f});
  Steps(2);
  falling.GetTransform().SetPosition({5, 3, 0});
  wall.GetTransform().SetPosition({-5, 3, 0});
  Steps(2);
  falling.AddComponent<Rigidbody2D>();
  Steps(1);
  EXPECT_NEAR(falling.GetTransform().Position().x, 5, 1e-4f);
  // One step of gravity drops it by 9.81 * 0.02 * 0.02 = 0.0039, inside the 0.01 allowed.
  EXPECT_NEAR(falling.GetTransform().Position().y, 3, 0.01f);
  wall.AddComponent<BoxCollider2D>(Vector2{1, 1});
  EXPECT_EQ(Physics2D::OverlapBoxAll({-5, 3}, {0.1f, 0.1f}, 0).size(), 2u)
      << "the trigger and the new solid box";
  EXPECT_TRUE(Physics2D::OverlapBoxAll({20, 0}, {0.1f, 0.1f}, 0).empty());
}

TEST_F(PhysicsTest, KinematicSwitchWithZeroVelocityStopsAFallingBody) {
  GameObject& coin = Box("coin", {0, 0});
  auto& body = coin.AddComponent<Rigidbody2D>();
  Steps(10);
  // Ten steps of gravity give about 9.81 * 0.2 = 1.96 downwards.
  EXPECT_LT(body.Velocity().y, -1);
  body.SetKinematic(true);
  EXPECT_LT(body.Velocity().y, -1);  // the switch alone keeps the velocity
  body.SetVelocity({});
  const float y = coin.GetTransform().Position().y;
  Steps(10);
  EXPECT_FLOAT_EQ(coin.GetTransform().Position().y, y);
  body.SetKinematic(false);
  Steps(1);
  EXPECT_LT(coin.GetTransform().Position().y, y);
}

struct ForceCase {
  const char* name;
  ForceMode mode;
  float mass;
  // Speed along x after one step: impulse / mass, or force * 0.02 / mass, as in 350 * 0.02 / 2 =
  // 3.5.
  float expectedVelocity;
};

class Forces : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(Forces, ChangeVelocityByMass) {
  const ForceCase& c = GetParam();
  GameObject& item = Box("item", {0, 0}, {0.3f, 0.3f});
  auto& body = item.AddComponent<Rigidbody2D>();
  body.SetGravityScale(0);
  body.SetMass(c.mass);
  body.AddForce({c.mode == ForceMode::Force ? 350.0f : 50.0f, 0}, c.mode);
  Steps(1);
  EXPECT_NEAR(body.Velocity().x, c.expectedVelocity, 1e-3f) << c.name;
  Steps(1);  // a force lasts one step; an impulse was at once
  EXPECT_NEAR(body.Velocity().x, c.expectedVelocity, 1e-3f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Rigidbody2D, Forces,
                         ::testing::Values(ForceCase{"force", ForceMode::Force, 1, 7},
                                           ForceCase{"force, mass 2", ForceMode::Force, 2, 3.5f},
                                           ForceCase{"impulse", ForceMode::Impulse, 1, 50},
                                           ForceCase{"impulse, mass 4", ForceMode::Impulse, 4,
                                                     12.5f}));

TEST_F(PhysicsTest, ForceBeforeTheBodyIsInTheWorldIsKept) {
  GameObject& item = scene.CreateObject("item");
  item.SetActive(false);
  item.AddComponent<BoxCollider2D>();
  auto& body = item.AddComponent<Rigidbody2D>();
  body.SetGravityScale(0);
  // The object is inactive, so the push has to wait for activation. With no mode given it acts as
  // a force: 50 * 0.02 / 1 = 1, where an impulse would give 50.
  body.AddForce({0, 50});
  item.SetActive(true);
  Steps(1);
  EXPECT_NEAR(body.Velocity().y, 1, 1e-3f);
}

TEST_F(PhysicsTest, SolidGroundStopsAFallingBody) {
  Box("ground", {0, -2}, {10, 1}, false);
  GameObject& crate = Box("crate", {0, 0}, {1, 1}, false);
  crate.AddComponent<Rigidbody2D>();
  Steps(100);
  // The ground's top is at -2 + 0.5 = -1.5 and the crate's half height is 0.5, so its centre rests
  // at -1.
  EXPECT_NEAR(crate.GetTransform().Position().y, -1, 0.05f);
}

TEST_F(PhysicsTest, KinematicBodyMovesByItsVelocity) {
  GameObject& wing = Box("wing", {0, 0});
  auto& body = wing.AddComponent<Rigidbody2D>(BodyType::Kinematic);
  body.SetVelocity({0, 5});
  Steps(10);
  // 5 * 0.02 * 10 = 1, with no share from gravity.
  EXPECT_NEAR(wing.GetTransform().Position().y, 1, 1e-4f);
  EXPECT_NEAR(body.Position().y, 1, 1e-4f);
}

TEST_F(PhysicsTest, NotSimulatedBodyLeavesContactsAndQueries) {
  GameObject& a = Box("a", {0, 0});
  GameObject& b = Box("b", {0.5f, 0});
  auto& body = b.AddComponent<Rigidbody2D>();
  body.SetGravityScale(0);
  Steps(1);
  // Drops the enter messages so that the exits alone are compared below.
  Take();
  body.SetSimulated(false);
  Steps(1);
  EXPECT_EQ(Take(), (Lines{"a:exit:b/Untagged", "b:exit:a/Untagged"}));
  // x = 0.8 lies in b (0 to 1) but beyond a (-0.5 to 0.5), so a hit could only be b.
  EXPECT_EQ(Physics2D::OverlapPointAll({0.8f, 0}).size(), 0u);
  (void)a;
}

TEST_F(PhysicsTest, ChildColliderFollowsItsParentAndScale) {
  GameObject& layer = scene.CreateObject("layer");
  layer.GetTransform().SetPosition({0, 0, 70});
  GameObject& mark = Box("mark", {0, 0});
  mark.GetTransform().SetParent(&layer.GetTransform(), false);
  mark.GetTransform().SetLocalScale({60, 60, 60});
  // The 1 x 1 box scaled by 60 spans -30 to 30; with the parent at x = 100 it spans 70 to 130. No
  // step runs in between, so the queries themselves must pick up the parent's move.
  EXPECT_NE(Physics2D::OverlapPoint({25, 25}), nullptr);
  layer.GetTransform().SetPosition({100, 0, 70});
  EXPECT_EQ(Physics2D::OverlapPoint({25, 25}), nullptr);
  EXPECT_NE(Physics2D::OverlapPoint({125, -25}), nullptr);
}

}  // namespace
}  // namespace engine::testing
