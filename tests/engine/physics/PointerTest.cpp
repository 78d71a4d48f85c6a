/*
 * Checks how pointer events become down, drag and up messages on colliders. A Down picks the front
 * collider under the finger and captures that finger; later Move and Up events go to the captured
 * object wherever the finger is, until the Up frees it. HandlePointer's result tells whether the
 * event was taken, and the recorder log shows who heard it.
 */
#include "engine/physics/ColliderPointer.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::testing {
namespace {

class PointerTest : public PhysicsTest {
 protected:
  // 100 pixels per world unit, origin at the screen's top left, y up in the world.
  ColliderPointer pointer{physics, [](Vector2 s) { return Vector2{s.x / 100, -s.y / 100}; }};

  // Screen (100, 100) becomes world (1, -1), which is why the boxes below sit at negative y.
  bool Send(PointerPhase phase, Vector2 screen, int finger = 0) {
    return pointer.HandlePointer({phase, screen, finger});
  }
};

TEST_F(PointerTest, PressDragReleaseReachTheFrontMostCollider) {
  GameObject& place = Box("place", {1, -1});
  place.GetTransform().SetPosition({1, -1, 70});
  GameObject& plane = Box("plane", {1, -1}, {0.5f, 0.5f});
  // z 69 is lower than the place's 70, so the plane is in front.
  plane.GetTransform().SetPosition({1, -1, 69});
  EXPECT_TRUE(Send(PointerPhase::Down, {100, 100}));
  EXPECT_EQ(pointer.Pressed(), &plane);
  EXPECT_TRUE(Send(PointerPhase::Move, {300, 400}));  // far from any collider
  EXPECT_TRUE(Send(PointerPhase::Move, {310, 400}));
  EXPECT_TRUE(Send(PointerPhase::Up, {310, 400}));
  EXPECT_EQ(Take(), (Lines{"plane:down", "plane:drag", "plane:drag", "plane:up"}));
  EXPECT_EQ(pointer.Pressed(), nullptr);
}

TEST_F(PointerTest, PressOnNothingIsNotTaken) {
  Box("place", {1, -1});
  // This is world (5, -5), clear of the box. The Move that follows is over the box, yet a finger
  // that pressed nothing stays untaken.
  EXPECT_FALSE(Send(PointerPhase::Down, {500, 500}));
  EXPECT_FALSE(Send(PointerPhase::Move, {100, 100}));
  EXPECT_FALSE(Send(PointerPhase::Up, {100, 100}));
  EXPECT_TRUE(Take().empty());
}

TEST_F(PointerTest, BlockerInFrontCatchesThePress) {
  Box("place", {1, -1});
  GameObject& blocker = Box("blocker", {0, 0}, {60, 60}, false);
  blocker.GetTransform().SetPosition({0, 0, -50});
  Send(PointerPhase::Down, {100, 100});
  Send(PointerPhase::Up, {100, 100});
  EXPECT_EQ(Take(), (Lines{"blocker:down", "blocker:up"}));
  // An inactive object drops out of the pick, so the same point now reaches the box behind.
  blocker.SetActive(false);
  Send(PointerPhase::Down, {100, 100});
  EXPECT_EQ(Take(), (Lines{"place:down"}));
}

TEST_F(PointerTest, DestroyedDuringTheDragEndsQuietly) {
  GameObject& plane = Box("plane", {1, -1});
  Send(PointerPhase::Down, {100, 100});
  scene.DestroyImmediate(plane);
  // The finger remains captured after its object is gone: its events are still taken although
  // nobody hears them, and the Up frees it for the next press.
  EXPECT_TRUE(Send(PointerPhase::Move, {120, 100}));
  EXPECT_TRUE(Send(PointerPhase::Up, {120, 100}));
  EXPECT_EQ(Take(), (Lines{"plane:down"}));
  Box("next", {1, -1});
  EXPECT_TRUE(Send(PointerPhase::Down, {100, 100}));
}

TEST_F(PointerTest, OtherFingersWaitForTheFirstRelease) {
  Box("plane", {1, -1});
  EXPECT_TRUE(Send(PointerPhase::Down, {100, 100}, 0));
  EXPECT_FALSE(Send(PointerPhase::Down, {100, 100}, 1));
  // The second finger's Up must not release the press held by the first.
  EXPECT_FALSE(Send(PointerPhase::Up, {100, 100}, 1));
  EXPECT_TRUE(Send(PointerPhase::Up, {100, 100}, 0));
  EXPECT_EQ(Take(), (Lines{"plane:down", "plane:up"}));
}

// A press whose Up was lost (an ad screen took the finger) must not hold the colliders:
// the next press of that finger ends it where it was, then lands as usual.
TEST_F(PointerTest, PressAfterALostReleaseEndsTheOldOneAndLands) {
  Box("place", {1, -1});
  Box("plane", {3, -1});
  EXPECT_TRUE(Send(PointerPhase::Down, {100, 100}));
  EXPECT_TRUE(Send(PointerPhase::Move, {120, 100}));
  EXPECT_TRUE(Send(PointerPhase::Down, {300, 100}));
  EXPECT_TRUE(Send(PointerPhase::Move, {320, 100}));
  EXPECT_TRUE(Send(PointerPhase::Up, {320, 100}));
  EXPECT_EQ(Take(), (Lines{"place:down", "place:drag", "place:up", "plane:down", "plane:drag",
                           "plane:up"}));
  EXPECT_EQ(pointer.PressLayer({300, 100}).has_value(), true);
}

TEST_F(PointerTest, DisabledBehavioursHearNothing) {
  GameObject& plane = Box("plane", {1, -1});
  plane.GetComponent<Recorder>()->SetEnabled(false);
  // The collider still takes the press; just the disabled recorder is passed over.
  EXPECT_TRUE(Send(PointerPhase::Down, {100, 100}));
  EXPECT_TRUE(Take().empty());
}

}  // namespace
}  // namespace engine::testing
