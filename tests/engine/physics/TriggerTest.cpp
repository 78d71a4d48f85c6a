/*
 * Checks the life of a trigger contact: one enter on the step that first finds the overlap, a stay
 * on each later step, and an exit when it ends. The recorders write what they hear to the
 * fixture's log, and Take empties it, so each comparison covers just what happened since the
 * previous one. Contacts are found during Step, while switching off or destroying a collider ends
 * its contacts at once. Later tests cover layers, changes made from inside messages, a service
 * that goes before its colliders, and pair counts in crowds.
 */
#include <ostream>

#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::testing {
namespace {

TEST_F(PhysicsTest, TriggerEnterOncePerContactThenStayThenExitOnSeparation) {
  Box("cube", {0, 0}, {1, 1}, true, "Cube");
  GameObject& bullet = Box("bullet", {-3, 0}, {0.2f, 0.2f}, true, "Bullet");
  bullet.AddComponent<Rigidbody2D>(BodyType::Kinematic);
  Steps(1);
  EXPECT_TRUE(Take().empty());
  // The bullet now spans -0.6 to -0.4 and the cube begins at -0.5, so they overlap by 0.1.
  bullet.GetTransform().SetPosition({-0.5f, 0, 0});  // moved by game code: touches now
  Steps(1);
  // Lines are compared in order: the object created first hears first here.
  EXPECT_EQ(Take(), (Lines{"cube:enter:bullet/Bullet", "bullet:enter:cube/Cube"}));
  Steps(1);
  EXPECT_EQ(Take(), (Lines{"cube:stay:bullet/Bullet", "bullet:stay:cube/Cube"}));
  bullet.GetTransform().SetPosition({0.3f, 0, 0});  // still inside
  Steps(1);
  EXPECT_EQ(Take(), (Lines{"cube:stay:bullet/Bullet", "bullet:stay:cube/Cube"}));
  bullet.GetTransform().SetPosition({3, 0, 0});
  Steps(1);
  EXPECT_EQ(Take(), (Lines{"cube:exit:bullet/Bullet", "bullet:exit:cube/Cube"}));
  Steps(2);
  EXPECT_TRUE(Take().empty());
}

TEST_F(PhysicsTest, TriggersMeetWhateverTheirBodies) {
  // Two static triggers, a trigger against a solid static collider, a moving body.
  Box("a", {0, 0});
  Box("b", {0.5f, 0});
  Box("solid", {10, 0}, {1, 1}, false);
  Box("c", {10.5f, 0});
  Steps(1);
  const Lines lines = Take();
  // Two pairs, a with b and solid with c, each tell both sides: 4 lines. The solid collider's
  // recorder hears its trigger as well.
  EXPECT_EQ(lines.size(), 4u);
  EXPECT_EQ(physics.TriggerPairCount(), 2u);
}

TEST_F(PhysicsTest, SolidCollidersAloneSendNoTriggerMessages) {
  Box("a", {0, 0}, {1, 1}, false);
  Box("b", {0.5f, 0}, {1, 1}, false);
  Steps(2);
  EXPECT_TRUE(Take().empty());
}

struct LeaveCase {
  const char* name;
  // A plain function pointer, so the lambdas below cannot capture and get the scene and object as
  // arguments.
  void (*leave)(Scene&, GameObject& object);
  // True when the leaving object's recorder is still active after the change, as when the collider
  // alone is disabled.
  bool leaverHearsExit;
};

class Leaving : public PhysicsTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(Leaving, EndsContactsWithExitMessages) {
  const LeaveCase& c = GetParam();
  Box("magnet", {0, 0}, {2, 2}, true, "Magnet");
  GameObject& coin = Box("coin", {0.5f, 0});
  Steps(1);
  Take();
  c.leave(scene, coin);
  Lines expected{"magnet:exit:coin/Untagged"};
  if (c.leaverHearsExit) expected.push_back("coin:exit:magnet/Magnet");
  // No step has run since the leave, so the exits must have been sent from within it. The step
  // after this must not repeat them.
  EXPECT_EQ(Take(), expected) << c.name;
  EXPECT_EQ(physics.TriggerPairCount(), 0u);
  Steps(1);
  EXPECT_TRUE(Take().empty()) << c.name;
  EXPECT_EQ(physics.ColliderCount(), 1u) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Collider, Leaving,
    ::testing::Values(
        LeaveCase{"destroyed",
                  [](Scene& s, GameObject& o) {
                    s.Destroy(o);
                    s.FlushDestroyed();
                  },
                  false},
        LeaveCase{"deactivated", [](Scene&, GameObject& o) { o.SetActive(false); }, false},
        LeaveCase{"collider disabled",
                  [](Scene&, GameObject& o) { o.GetComponent<Collider2D>()->SetEnabled(false); },
                  true},
        LeaveCase{"parent deactivated",
                  [](Scene& s, GameObject& o) {
                    GameObject& parent = s.CreateObject("parent");
                    // The coin itself stays switched on; it leaves because an ancestor is
                    // inactive.
                    o.GetTransform().SetParent(&parent.GetTransform());
                    parent.SetActive(false);
                  },
                  false}));

TEST_F(PhysicsTest, ReactivatedColliderEntersAgain) {
  Box("magnet", {0, 0}, {2, 2});
  GameObject& coin = Box("coin", {0.5f, 0});
  Steps(1);
  coin.SetActive(false);
  // Discards the first enter messages and the exit, so the enters below can only come from a new
  // contact. A contact that had survived would report stay instead.
  Take();
  coin.SetActive(true);
  Steps(1);
  EXPECT_EQ(Take(), (Lines{"magnet:enter:coin/Untagged", "coin:enter:magnet/Untagged"}));
}

// A pooled object's trigger, switched off and on again, keeps its place in the world
// meanwhile: out of every query and contact while off, and back where its object is now.
TEST_F(PhysicsTest, PooledTriggerIsOutOfSightWhileOffAndComesBackWhereItIsNow) {
  Box("magnet", {0, 0}, {2, 2}, true, "Magnet");
  GameObject& coin = Box("coin", {0.5f, 0});
  Collider2D& collider = *coin.GetComponent<Collider2D>();
  Steps(1);
  coin.SetActive(false);
  Take();
  EXPECT_FALSE(collider.IsInWorld());
  // The magnet spans -1 to 1, so it covers this point with or without the coin.
  EXPECT_EQ(Physics2D::OverlapPointAll({0.5f, 0}).size(), 1u) << "the magnet alone";
  // Moved while off: the new place must have no effect until the coin is active again.
  coin.GetTransform().SetPosition({10, 0, 0});
  Steps(2);
  EXPECT_TRUE(Take().empty());
  EXPECT_TRUE(Physics2D::OverlapPointAll({10, 0}).empty());
  coin.SetActive(true);
  EXPECT_TRUE(collider.IsInWorld());
  EXPECT_EQ(Physics2D::OverlapPoint({10, 0}), &collider) << "at once, before a step";
  Steps(1);
  EXPECT_TRUE(Take().empty());

  // Off again, back beside the magnet on a layer that does not meet it: no contact.
  collider.SetEnabled(false);
  // The coin was far from the magnet, so there is no contact to end; this just starts the next
  // part with an empty log.
  Take();
  coin.GetTransform().SetPosition({0.5f, 0, 0});
  coin.SetLayer(9);
  // The magnet was left on layer 0, so this pair of layers is the one that would meet.
  physics.SetLayersCollide(0, 9, false);
  collider.SetEnabled(true);
  Steps(1);
  EXPECT_TRUE(Take().empty());
  // Nothing moves here: the change of layer alone must make the next step look at this pair again.
  coin.SetLayer(0);
  Steps(1);
  EXPECT_EQ(Take(), (Lines{"magnet:enter:coin/Untagged", "coin:enter:magnet/Magnet"}));
  EXPECT_EQ(physics.ColliderCount(), 2u);
  scene.Destroy(coin);
  scene.FlushDestroyed();
  EXPECT_EQ(physics.ColliderCount(), 1u);
}

TEST_F(PhysicsTest, BodyWhoseTriggerIsOffStopsFallingWhenItsRigidbodyGoes) {
  GameObject& coin = Box("coin", {20, 0});
  Rigidbody2D& body = coin.AddComponent<Rigidbody2D>();
  Steps(5);
  const float fallen = coin.GetTransform().Position().y;
  ASSERT_LT(fallen, 0);
  // The collider goes off before the rigidbody, so the rigidbody leaves while its shape is out of
  // the world. The body must still stop being dynamic, or the coin would go on falling during the
  // next steps.
  coin.GetComponent<Collider2D>()->SetEnabled(false);
  body.SetEnabled(false);
  Steps(5);
  EXPECT_EQ(coin.GetTransform().Position().y, fallen);
  coin.GetComponent<Collider2D>()->SetEnabled(true);
  Steps(5);
  EXPECT_EQ(coin.GetTransform().Position().y, fallen) << "a static trigger now";
  // The trigger returns at the height the coin had fallen to, not at its starting point.
  EXPECT_EQ(Physics2D::OverlapPoint({20, fallen}), coin.GetComponent<Collider2D>());
}

TEST_F(PhysicsTest, BehavioursAddedOrRemovedDuringAContactHearOnlyWhileThere) {
  GameObject& a = scene.CreateObject("a");
  a.AddComponent<BoxCollider2D>(Vector2{1, 1}).SetTrigger(true);
  Box("b", {0.5f, 0});
  Steps(2);
  // a has a collider but no recorder yet, so b alone writes to the log although the contact has
  // two sides.
  EXPECT_EQ(Take(), (Lines{"b:enter:a/Untagged", "b:stay:a/Untagged"}));
  Recorder& late = a.AddComponent<Recorder>(log);
  Steps(1);
  // The contact began before the recorder was added, so its first message is a stay and it never
  // gets the enter.
  EXPECT_EQ(Take(), (Lines{"a:stay:b/Untagged", "b:stay:a/Untagged"}));
  // Destroys the recorder component alone; the object and its collider remain, so b goes on
  // hearing stay.
  scene.Destroy(late);
  scene.FlushDestroyed();
  Steps(1);
  EXPECT_EQ(Take(), (Lines{"b:stay:a/Untagged"}));
}

TEST_F(PhysicsTest, LayersThatDoNotCollideNeverMeet) {
  GameObject& a = Box("a", {0, 0});
  GameObject& b = Box("b", {0.5f, 0});
  a.SetLayer(8);
  b.SetLayer(9);
  physics.SetLayersCollide(8, 9, false);
  // Set as (8, 9) and read as (9, 8): the setting holds in both directions.
  EXPECT_FALSE(physics.LayersCollide(9, 8));
  Steps(1);
  EXPECT_TRUE(Take().empty());
  // Layer 10 was not switched off against layer 8, so the same overlap now counts.
  b.SetLayer(10);
  Steps(1);
  EXPECT_EQ(Take().size(), 2u);
}

TEST_F(PhysicsTest, RadiusGrownAtRunTimeTakesEffectNextStep) {
  GameObject& magnet = scene.CreateObject("magnet");
  auto& circle = magnet.AddComponent<CircleCollider2D>(1.0f);
  circle.SetTrigger(true);
  magnet.AddComponent<Recorder>(log);
  Box("coin", {5, 0}, {0.2f, 0.2f});
  Steps(1);
  EXPECT_TRUE(Take().empty());
  // The coin's near edge is at 5 - 0.1 = 4.9, beyond the first radius of 1 and well within 10.
  circle.SetRadius(10);
  Steps(1);
  EXPECT_EQ(Take().size(), 2u);
}

// The three boxes all overlap, so one step finds three pairs, and the callbacks then remove two of
// the objects while messages are being delivered. Delivery has to cope with colliders that vanish
// between one message and the next.
TEST_F(PhysicsTest, MessagesMayDestroyAndChangeBodies) {
  GameObject& plane = Box("plane", {0, 0}, {1, 1}, true, "Plane");
  GameObject& pickup = Box("pickup", {0.2f, 0});
  GameObject& other = Box("other", {-0.2f, 0});
  auto& body = pickup.AddComponent<Rigidbody2D>();
  // Collected on contact: the pickup deactivates itself and freezes its body.
  pickup.GetComponent<Recorder>()->onEnter = [&](Collider2D& col) {
    // The pickup also touches other, whose tag is Untagged; without this test that contact could
    // collect it as well.
    if (!col.CompareTag("Plane")) return;
    body.SetKinematic(true);
    body.SetVelocity({});
    pickup.SetActive(false);
  };
  plane.GetComponent<Recorder>()->onEnter = [&](Collider2D& col) {
    if (&col.GetGameObject() == &other) scene.DestroyImmediate(other);
  };
  Steps(3);
  EXPECT_FALSE(pickup.ActiveSelf());
  // The plane alone is left: other was destroyed and the pickup deactivated.
  EXPECT_EQ(physics.ColliderCount(), 1u);
  EXPECT_EQ(physics.TriggerPairCount(), 0u);
}

TEST_F(PhysicsTest, ServiceGoneBeforeColliders) {
  // Declared outside the block so that it outlives the service below, the reverse of the fixture's
  // order, where the scene goes first.
  auto scene2 = std::make_unique<Scene>();
  {
    Physics2D local;
    Physics2D::SetCurrent(&local);
    GameObject& o = scene2->CreateObject("o");
    o.AddComponent<BoxCollider2D>();
    o.AddComponent<Rigidbody2D>();
    EXPECT_EQ(local.ColliderCount(), 1u);
  }
  // The destroyed service must no longer be current, or later calls would reach a dead object.
  EXPECT_EQ(Physics2D::CurrentOrNull(), nullptr);
  scene2.reset();  // colliders and bodies delete without a world
  // Makes the fixture's own service current again, as its constructor had done.
  Physics2D::SetCurrent(&physics);
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

// Pairs of triggers are looked for from one side only (the layer with fewer triggers,
// the older trigger on one layer): whatever the counts, every overlapping pair that
// the layers allow is found once, and solid colliders are met from the trigger's side.
struct CrowdCase {
  const char* name;
  int onA, onB;  // triggers on layers 8 and 9, all overlapping at the origin
  int solidOnB;  // solid colliders on layer 9
  bool layersMeet;
  std::size_t pairs;  // expected trigger contacts
  // GoogleTest prints a parameter through this operator, so a failure shows the case's name
  // instead of raw bytes.
  friend std::ostream& operator<<(std::ostream& out, const CrowdCase& c) { return out << c.name; }
};

class Crowds : public PhysicsTest, public ::testing::WithParamInterface<CrowdCase> {};

TEST_P(Crowds, FindEveryAllowedPairOnce) {
  const CrowdCase& c = GetParam();
  physics.SetLayersCollide(8, 9, c.layersMeet);
  // Layer 8 never meets itself, so pairs come from 8 with 9 and from within 9. Two solid colliders
  // make no trigger contact.
  physics.SetLayersCollide(8, 8, false);
  for (int i = 0; i < c.onA; ++i) Box("a", {0.1f * i, 0}).SetLayer(8);
  for (int i = 0; i < c.onB; ++i) Box("b", {0, 0.1f * i}).SetLayer(9);
  for (int i = 0; i < c.solidOnB; ++i) Box("s", {0, -0.1f * i}, {1, 1}, false).SetLayer(9);
  Steps(1);
  EXPECT_EQ(physics.TriggerPairCount(), c.pairs) << c.name;
  // Each pair tells both sides once.
  EXPECT_EQ(Take().size(), 2 * c.pairs) << c.name;
}

// With A triggers on layer 8, B on layer 9 and S solids, the total is A * B + A * S + B * (B - 1)
// / 2 + B * S. For 1, 4 and 3 that is 4 + 3 + 6 + 12 = 25. With the layers apart the two terms
// with A drop out: 3 triggers and 2 solids leave 3 + 6 = 9.
INSTANTIATE_TEST_SUITE_P(
    Layers, Crowds,
    ::testing::Values(CrowdCase{"fewer on the first layer", 2, 5, 0, true, 10 + 10},
                      CrowdCase{"fewer on the second layer", 5, 2, 0, true, 10 + 1},
                      CrowdCase{"as many on both", 3, 3, 0, true, 9 + 3},
                      CrowdCase{"solids beside many triggers", 1, 4, 3, true, 4 + 3 + 6 + 12},
                      CrowdCase{"layers apart: only layer 9 meets itself", 3, 3, 2, false, 3 + 6}));

TEST_F(PhysicsTest, TriggerOnABodyOutOfTheSimulationMeetsNothingAndIsNotFound) {
  GameObject& coin = Box("coin", {0, 0});
  auto& body = coin.AddComponent<Rigidbody2D>(BodyType::Kinematic);
  Box("magnet", {0.2f, 0});
  body.SetSimulated(false);
  Steps(1);
  EXPECT_EQ(physics.TriggerPairCount(), 0u);
  // x = -0.4 lies in the coin (-0.5 to 0.5) but left of the magnet, which begins at -0.3, so a hit
  // could only be the coin.
  EXPECT_EQ(Physics2D::OverlapPointAll({-0.4f, 0}).size(), 0u);
  // Simulating again restores both the contact and the query hit, with the coin in the same place.
  body.SetSimulated(true);
  Steps(1);
  EXPECT_EQ(physics.TriggerPairCount(), 1u);
  EXPECT_EQ(Physics2D::OverlapPointAll({-0.4f, 0}).size(), 1u);
}

}  // namespace
}  // namespace engine::testing
