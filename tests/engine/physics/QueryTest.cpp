/*
 * Checks the overlap queries against a known grid of blocks and a few single boxes. The static
 * functions act on the service that the fixture made current, and a layer mask narrows what
 * counts. Forms given a buffer return a count, the All forms a list, and the single forms one
 * collider or null.
 */
#include <array>

#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::testing {
namespace {

class Grid : public PhysicsTest {
 protected:
  // Blocks of 1 x 1 on a 6 x 5 grid, lanes at x = 0..4, rows at y = 0..5, layer 8.
  void SetUp() override {
    for (int row = 0; row < 6; ++row) {
      for (int lane = 0; lane < 5; ++lane) {
        GameObject& o =
            Box("block", {static_cast<float>(lane), static_cast<float>(row)}, {0.9f, 0.9f});
        o.SetLayer(8);
      }
    }
    // It overlaps the block at (2, 2) but is on another layer, so a mask that is ignored changes
    // the counts.
    Box("plane", {2, 2}, {0.3f, 0.3f});  // layer 0
  }
};

TEST_F(Grid, OverlapBoxReturnsAtMostTheBufferSize) {
  std::array<Collider2D*, 25> results{};
  // All 30 blocks match, but the array has 25 slots, so the count stops there.
  EXPECT_EQ(Physics2D::OverlapBox({2, 2.5f}, {10, 10}, 0, results, 1u << 8), 25);
  for (Collider2D* c : results) EXPECT_EQ(c->GetGameObject().Layer(), 8);
  EXPECT_EQ(Physics2D::OverlapBoxAll({2, 2.5f}, {10, 10}, 0, 1u << 8).size(), 30u);
  // Without a mask the plane is found too: 30 + 1.
  EXPECT_EQ(Physics2D::OverlapBoxAll({2, 2.5f}, {10, 10}, 0).size(), 31u);
}

struct AreaCase {
  const char* name;
  Vector2 center;
  Vector2 size;
  float angle;
  std::size_t expected;
};

class BoxAreas : public Grid, public ::testing::WithParamInterface<AreaCase> {};

TEST_P(BoxAreas, FindTheBlocksInside) {
  const AreaCase& c = GetParam();
  EXPECT_EQ(Physics2D::OverlapBoxAll(c.center, c.size, c.angle, 1u << 8).size(), c.expected)
      << c.name;
}

// Blocks reach 0.45 from their centres, leaving gaps of 0.1. The 3 x 3 square spans 0.5 to 3.5: it
// takes in centres 1 to 3 and misses the neighbours, which end at 0.45 and begin at 3.55. The tiny
// box spans 0.475 to 0.525, inside a gap.
INSTANTIATE_TEST_SUITE_P(
    Physics2D, BoxAreas,
    ::testing::Values(AreaCase{"one lane up and down", {2, 2.5f}, {0.5f, 13}, 0, 6},
                      AreaCase{"one row", {2, 3}, {13, 0.5f}, 0, 5},
                      AreaCase{"3 x 3 square", {2, 2}, {3, 3}, 0, 9},
                      AreaCase{"square turned 90", {2, 3}, {0.5f, 13}, 90, 5},
                      AreaCase{"between the blocks", {0.5f, 0.5f}, {0.05f, 0.05f}, 0, 0},
                      AreaCase{"outside", {20, 20}, {1, 1}, 0, 0}));

TEST_F(Grid, OverlapCircleCountsShapesNotBoxes) {
  EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 0.2f, 1u << 8).size(), 1u);
  // Reaches (1, 0) and (0, 1) but not the corner of (1, 1) at distance 0.78.
  EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 0.7f, 1u << 8).size(), 3u);
  std::array<Collider2D*, 2> two{};
  // Three blocks match, as above, but the array holds two.
  EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.7f, two, 1u << 8), 2);
}

TEST_F(PhysicsTest, SingleQueriesReturnTheLowestZ) {
  GameObject& board = Box("board", {0, 0}, {2, 2});
  board.GetTransform().SetPosition({0, 0, 70});
  GameObject& blocker = Box("blocker", {0, 0}, {4, 4});
  blocker.GetTransform().SetPosition({0, 0, 20});
  EXPECT_EQ(&Physics2D::OverlapPoint({0.5f, 0.5f})->GetGameObject(), &blocker);
  EXPECT_EQ(&Physics2D::OverlapCircle({0, 0}, 0.1f)->GetGameObject(), &blocker);
  blocker.SetActive(false);
  EXPECT_EQ(&Physics2D::OverlapBox({0, 0}, {0.1f, 0.1f}, 0)->GetGameObject(), &board);
  // The point is within the blocker's half size of 2 but outside the board's 1, so null shows that
  // the inactive blocker is skipped.
  EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 1.5f}), nullptr);
}

TEST_F(PhysicsTest, QueriesSeeTransformsMovedSinceTheStep) {
  GameObject& block = Box("block", {0, 0});
  Steps(1);
  block.GetTransform().SetPosition({5, 0, 0});
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
  EXPECT_NE(Physics2D::OverlapPoint({5, 0}), nullptr);
  EXPECT_TRUE(block.GetComponent<Collider2D>()->OverlapPoint({5.4f, 0.4f}));
  const Rect bounds = block.GetComponent<Collider2D>()->Bounds();
  EXPECT_NEAR(bounds.Center().x, 5, 1e-3f);
}

TEST(PhysicsNoService, QueriesThrowWithoutAService) {
  // A plain TEST has no fixture to provide a service.
  Physics2D::SetCurrent(nullptr);
  EXPECT_THROW(Physics2D::OverlapPoint({0, 0}), NullReference);
}

}  // namespace
}  // namespace engine::testing
