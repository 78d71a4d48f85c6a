// Pools of scene components: LIFO reuse, double returns, limits, destroyed items.
#include <gtest/gtest.h>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"
#include "game/core/BehviourObjectPoolMgr.h"
#include "game/core/ObjectPool.h"

namespace {

// A minimal pooled component. It stores the recycled flag the pool works with and counts its
// OnRecycle calls, so a test can tell an accepted return from a refused one.
class Coin : public engine::Behaviour, public IPoolBehaviour {
 public:
  bool isRecycled() const override { return recycled_; }
  void setRecycled(bool value) override { recycled_ = value; }
  void OnRecycle() override { ++recycles; }
  int recycles = 0;

 private:
  bool recycled_ = false;
};

// Gives each test an active scene and an empty pool registry. The registry is process-wide, so it
// is cleared on both sides of a test.
class Pools : public testing::Test {
 protected:
  void SetUp() override {
    engine::Scene::SetActive(&scene);
    BehviourObjectPoolMgr::ResetForTests();
  }
  void TearDown() override {
    // Registered pools hold factories that point back into this fixture, so they are dropped while
    // the scene and the counter still exist.
    BehviourObjectPoolMgr::ResetForTests();
    engine::Scene::SetActive(nullptr);
  }

  // Makes a new factory on each call, but they share one counter, so made shows whether an item
  // was created or reused. The lambda captures this, so the factory must not be used after the
  // fixture is gone.
  std::unique_ptr<IObjectFactory<Coin>> Factory() {
    return std::make_unique<CustomObjectFactory<Coin>>([this] {
      ++made;
      return &scene.CreateObject("coin", &parent.GetTransform()).AddComponent<Coin>();
    });
  }

  engine::Scene scene;
  // Must stay below scene, since members are initialised in declaration order and this one is
  // created by it.
  engine::GameObject& parent = scene.CreateObject("layer");
  int made = 0;
};

TEST_F(Pools, ReusesTheLastReturnedItemFirst) {
  BehviourObjectPool<Coin> pool(Factory());
  Coin* a = pool.Allocate();
  Coin* b = pool.Allocate();
  ASSERT_TRUE(a && b);
  EXPECT_EQ(&a->GetTransform().Parent()->GetGameObject(), &parent);
  EXPECT_TRUE(pool.Recycle(a));
  EXPECT_TRUE(pool.Recycle(b));
  EXPECT_EQ(pool.Count(), 2);
  // The returns went a, then b, so b comes out first and a second. made stays at 2 because neither
  // call had to create anything.
  EXPECT_EQ(pool.Allocate(), b);
  EXPECT_FALSE(b->isRecycled());
  EXPECT_EQ(pool.Allocate(), a);
  EXPECT_EQ(made, 2);
}

TEST_F(Pools, RefusesASecondReturn) {
  BehviourObjectPool<Coin> pool(Factory());
  Coin* a = pool.Allocate();
  EXPECT_TRUE(pool.Recycle(a));
  EXPECT_FALSE(pool.Recycle(a));
  EXPECT_FALSE(pool.Recycle(nullptr));
  EXPECT_EQ(pool.Count(), 1);
  // The refused second return did not run OnRecycle again.
  EXPECT_EQ(a->recycles, 1);
}

TEST_F(Pools, LimitStopsCreationUntilAReturn) {
  BehviourObjectPool<Coin> pool(Factory(), 2);
  Coin* a = pool.Allocate();
  Coin* b = pool.Allocate();
  EXPECT_TRUE(a && b);
  // With both permitted items handed out, the pool answers null instead of creating a third or
  // throwing. Returning a makes it available again.
  EXPECT_EQ(pool.Allocate(), nullptr);
  pool.Recycle(a);
  EXPECT_EQ(pool.Allocate(), a);
  EXPECT_FALSE(a->isRecycled());
  EXPECT_EQ(made, 2);
}

TEST_F(Pools, DestroyedItemIsSkippedNotReused) {
  BehviourObjectPool<Coin> pool(Factory());
  Coin* a = pool.Allocate();
  Coin* b = pool.Allocate();
  pool.Recycle(a);
  pool.Recycle(b);
  scene.DestroyImmediate(b->GetGameObject());  // e.g. its layer was cleared
  // b was on top of the stack. Its destruction leaves a as the one usable item, so the next
  // Allocate gives a and the one after that has to create a third coin.
  EXPECT_EQ(pool.Count(), 1);
  EXPECT_EQ(pool.Allocate(), a);
  Coin* fresh = pool.Allocate();
  EXPECT_NE(fresh, nullptr);
  EXPECT_EQ(made, 3);
}

TEST_F(Pools, SimplePoolMakesItsInitialItems) {
  int cleaned = 0;
  SimpleObjectPool<Coin> pool([this] { return &scene.CreateObject("c").AddComponent<Coin>(); },
                              [&](Coin*) { ++cleaned; }, 3);
  EXPECT_EQ(pool.Count(), 3);
  Coin* c = pool.Allocate();
  EXPECT_EQ(pool.Count(), 2);
  pool.Recycle(c);
  pool.Recycle(c);  // no double-return check here
  // Both returns of the same item ran the clean-up callback, so callers of this pool must
  // themselves return an item once.
  EXPECT_EQ(cleaned, 2);
}

// GetPool answers null for an unregistered type, while Get throws. A second registration for the
// same type leaves the first pool in place.
TEST_F(Pools, RegistryKeepsTheFirstPoolPerType) {
  BehviourObjectPoolMgr& mgr = BehviourObjectPoolMgr::Instance();
  EXPECT_EQ(mgr.GetPool<Coin>(), nullptr);
  EXPECT_THROW(mgr.Get<Coin>(), engine::NullReference);
  auto first = std::make_unique<BehviourObjectPool<Coin>>(Factory());
  // Taken before the move, which leaves first empty.
  BehviourObjectPool<Coin>* kept = first.get();
  mgr.RegisterPool(std::move(first));
  mgr.RegisterPool(std::make_unique<BehviourObjectPool<Coin>>(Factory()));
  EXPECT_EQ(mgr.GetPool<Coin>(), kept);
  Coin* c = mgr.Get<Coin>();
  EXPECT_TRUE(mgr.Push(c));
  EXPECT_FALSE(mgr.Push(c));
  EXPECT_EQ(kept->Count(), 1);
}

}  // namespace
