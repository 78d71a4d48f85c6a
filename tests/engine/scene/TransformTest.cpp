/*
 * Checks transform arithmetic, parenting and sibling order, then the version number that tells
 * caches when the hierarchy has changed. The first fixture builds small trees with Make and
 * compares world and local values within a tolerance, because rotations bring in rounding. The
 * second part runs one change at a time on a parent and a child and asks whether
 * Scene::HierarchyVersion moved. Destruction is deferred, so its effects are checked after a step
 * or an explicit flush.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/base/Errors.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestApp.h"

namespace engine {
namespace {

class TransformTest : public ::testing::Test {
 protected:
  testing::TestApp app;
  Scene& scene = app.GetScene();
  // The returned reference belongs to the scene's object and lasts until that object is destroyed
  // or its transform replaced.
  Transform& Make(const char* name, Transform* parent = nullptr) {
    return scene.CreateObject(name, parent).GetTransform();
  }
};

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(TransformTest, SetParentKeepsTheWorldPlacement) {
  Transform& parent = Make("parent");
  parent.SetPosition({2, 3, 0});
  parent.SetLocalEulerAngles({0, 0, 90});
  parent.SetLocalScale({2, 2, 1});
  Transform& child = Make("child");
  child.SetPosition({5, 1, 0});
  child.SetLocalEulerAngles({0, 0, 30});

  child.SetParent(&parent);
  ExpectNear(child.Position(), {5, 1, 0});
  EXPECT_NEAR(child.EulerAngles().z, 30, 1e-4f);
  ExpectNear(child.LossyScale(), {1, 1, 1});
  // By hand: the offset from the parent is (3, -2), turning it back by 90 degrees gives (-2, -3),
  // and dividing by the scale of 2 gives (-1, -1.5).
  ExpectNear(child.LocalPosition(), parent.InverseTransformPoint({5, 1, 0}));

  parent.SetPosition({0, 0, 0});  // children follow their parent
  // The parent moved by (-2, -3), and so does the child: (5, 1) becomes (3, -2).
  ExpectNear(child.Position(), {3, -2, 0});

  child.SetParent(nullptr, false);  // the two-argument form keeps local values
  // Without a parent local and world positions are the same, so the child jumps to its kept local
  // values.
  ExpectNear(child.Position(), child.LocalPosition());
}

TEST_F(TransformTest, TransformPointRoundTrips) {
  Transform& a = Make("a");
  a.SetLocalPosition({1, -2, 0});
  a.SetLocalEulerAngles({0, 0, 45});
  // Uneven scale under a rotated child skews the space, so the inverse has to undo each level in
  // turn. One combined rotation and scale could not reproduce the point.
  a.SetLocalScale({0.5f, 3, 1});
  Transform& b = Make("b", &a);
  b.SetLocalPosition({4, 4, 0});
  b.SetLocalEulerAngles({0, 0, -120});
  for (Vector3 p : {Vector3{0, 0, 0}, Vector3{1, 2, 0}, Vector3{-7, 0.25f, 0}}) {
    ExpectNear(b.InverseTransformPoint(b.TransformPoint(p)), p);
  }
}

TEST_F(TransformTest, ParentCannotBecomeItsOwnDescendant) {
  Transform& a = Make("a");
  Transform& b = Make("b", &a);
  Transform& c = Make("c", &b);
  // Both this and the self-parenting below would close a loop. They are ignored without an
  // exception, and the chain a, b, c stays as it was.
  a.SetParent(&c);
  a.SetParent(&a);
  EXPECT_EQ(a.Parent(), nullptr);
  EXPECT_EQ(&c.Root(), &a);
}

TEST_F(TransformTest, ChildrenByIndexNameAndSiblingOrder) {
  Transform& root = Make("root");
  Transform& first = Make("first", &root);
  Transform& second = Make("second", &root);
  Make("leaf", &second);
  EXPECT_EQ(&root.GetChild(1), &second);
  // The path is relative to the transform it is called on, so "root" is not part of it.
  EXPECT_EQ(root.Find("second/leaf")->GetGameObject().Name(), "leaf");
  EXPECT_EQ(root.Find("missing"), nullptr);
  // Valid indices are 0 and 1 here; one past the end and a negative index both throw.
  EXPECT_THROW(root.GetChild(2), OutOfRange);
  EXPECT_THROW(root.GetChild(-1), OutOfRange);

  second.SetAsFirstSibling();
  EXPECT_EQ(second.SiblingIndex(), 0);
  EXPECT_EQ(first.SiblingIndex(), 1);
  // Moving first to index 0 pushes second back to 1.
  first.SetSiblingIndex(0);
  EXPECT_EQ(&root.GetChild(0), &first);
}

TEST_F(TransformTest, DestroyingAParentTakesItsChildren) {
  Transform& root = Make("root");
  Transform& child = Make("child", &root);
  Ref<GameObject> childObject(child.GetGameObject());
  Transform& other = Make("other");
  // Destroying a Transform takes its whole object along, and the child object with it.
  scene.Destroy(root);
  app.Step();
  EXPECT_FALSE(childObject);
  ASSERT_EQ(scene.Roots().size(), 1u);
  EXPECT_EQ(scene.Roots()[0], &other.GetGameObject());
}

TEST_F(TransformTest, ReplaceTransformKeepsHierarchyAndValues) {
  struct Wide : Transform {};
  Transform& parent = Make("parent");
  Transform& middle = Make("middle", &parent);
  Make("a", &parent);
  Transform& leaf = Make("leaf", &middle);
  middle.SetLocalPosition({1, 2, 3});
  GameObject& go = middle.GetGameObject();
  GameObject*& owner = detail::ConstructingOwner();
  // The slot names the owning object while Wide is being constructed, and is set back to null
  // right after, so that it covers this one construction only.
  owner = &go;
  auto wide = std::make_unique<Wide>();
  owner = nullptr;
  // Taken before the move, which leaves wide empty.
  Wide* replaced = wide.get();
  go.ReplaceTransform(std::move(wide));
  EXPECT_EQ(&go.GetTransform(), replaced);
  // The new transform takes over the sibling place: middle was created before "a", so it stays at
  // index 0. Below, the leaf's parent pointer follows as well.
  EXPECT_EQ(&parent.GetChild(0), replaced);
  EXPECT_EQ(leaf.Parent(), replaced);
  ExpectNear(replaced->LocalPosition(), {1, 2, 3});
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Has no behaviour of its own; it gives the cases something to add, disable and destroy.
class Plain : public Behaviour {};

// Caches over a subtree's components trust the hierarchy version: every change of what
// stands where must move it, and reading or moving transforms must not.
struct HierarchyChange {
  const char* name;
  std::function<void(Scene&, GameObject& parent, GameObject& child)> change;
  bool moves;
};

class HierarchyVersion : public ::testing::TestWithParam<HierarchyChange> {
 protected:
  testing::TestApp app;
};

TEST_P(HierarchyVersion, MovesExactlyWhenTheTreeOrItsComponentsChange) {
  const HierarchyChange& c = GetParam();
  Scene& scene = app.GetScene();
  GameObject& parent = scene.CreateObject("parent");
  GameObject& child = scene.CreateObject("child", &parent.GetTransform());
  child.AddComponent<Plain>();
  // Read after the setup, because creating the objects and the component moves the version too.
  const uint64_t before = scene.HierarchyVersion();
  c.change(scene, parent, child);
  // Compares for inequality only, so a change may move the version by more than one.
  EXPECT_EQ(scene.HierarchyVersion() != before, c.moves) << c.name;
}

// Disabling a behaviour counts as a change although nothing moves in the tree. Setting the parent
// that is already in place does not, so repeated SetParent calls leave caches valid.
INSTANTIATE_TEST_SUITE_P(
    Changes, HierarchyVersion,
    ::testing::Values(
        HierarchyChange{"object created",
                        [](Scene& s, GameObject&, GameObject&) { s.CreateObject("x"); }, true},
        HierarchyChange{
            "child reparented",
            [](Scene&, GameObject&, GameObject& c) { c.GetTransform().SetParent(nullptr); }, true},
        HierarchyChange{"component added",
                        [](Scene&, GameObject& p, GameObject&) { p.AddComponent<Plain>(); }, true},
        HierarchyChange{"component destroyed",
                        [](Scene& s, GameObject&, GameObject& c) {
                          s.Destroy(*c.GetComponent<Plain>());
                          // Destroy only queues the component; the flush carries out the removal
                          // before the version is read again.
                          s.FlushDestroyed();
                        },
                        true},
        HierarchyChange{"child destroyed",
                        [](Scene& s, GameObject&, GameObject& c) {
                          s.Destroy(c);
                          s.FlushDestroyed();
                        },
                        true},
        HierarchyChange{
            "behaviour disabled",
            [](Scene&, GameObject&, GameObject& c) { c.GetComponent<Plain>()->SetEnabled(false); },
            true},
        HierarchyChange{"child moved",
                        [](Scene&, GameObject&, GameObject& c) {
                          c.GetTransform().SetPosition({1, 2, 0});
                        },
                        false},
        HierarchyChange{"same parent again",
                        [](Scene&, GameObject& p, GameObject& c) {
                          c.GetTransform().SetParent(&p.GetTransform());
                        },
                        false}));

}  // namespace
}  // namespace engine
