// The battle's physics: which layout objects meet, and spent bullets out of the world.
#include <ostream>
#include <string>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/LayoutLoader.h"
#include "game/battle/blocks/CommonCube.h"
#include "game/battle/flow/BattleLayers.h"
#include "game/battle/pickups/Pickups.h"
#include "game/battle/shots/Bullet.h"
#include "game/battle/shots/Shooter.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

using battle_test::BattleFixture;
using G = GameGlobalData;

// Checks on real layouts which battle objects can touch, and that pooled bullets and pickups stay
// out of the physics world while they wait. The matrix cases name two objects each; LayerOf()
// turns the names into layers, and nothing has to move or overlap. The PooledObjects tests do run
// the world: they fire or show objects, retire them and look at colliders and trigger pairs. A
// step comes between retiring an object and looking at its collider.
struct MeetCase {
  const char* a;  // layout path, or "Wall"
  const char* b;
  bool meet;
  // GoogleTest finds this operator through the argument's type and prints the two names for a case
  // instead of its raw bytes.
  friend std::ostream& operator<<(std::ostream& out, const MeetCase& c) {
    return out << c.a << " / " << c.b;
  }
};

class BattleLayerMatrix : public BattleFixture, public ::testing::WithParamInterface<MeetCase> {
 protected:
  // The magnet has no layout of its own here: it is the child of the aircraft tagged "Magnet". For
  // other layouts the layer of the root object counts. A failed lookup records a failure and gives
  // -1.
  int LayerOf(const char* what) {
    if (std::string(what) == "Wall") return BattleLayers::WALL;
    if (std::string(what) == "Magnet") {
      engine::GameObject* plane = engine::LayoutLoader::Instantiate("Plane/player_plane", nullptr);
      EXPECT_NE(plane, nullptr);
      // EXPECT_NE does not leave the function, so the loop tests plane again and a missing layout
      // ends in the failure below.
      for (int i = 0; plane && i < plane->ChildObjectCount(); ++i) {
        if (plane->ChildObject(i).CompareTag("Magnet")) return plane->ChildObject(i).Layer();
      }
      ADD_FAILURE() << "no magnet";
      return -1;
    }
    engine::GameObject* object = engine::LayoutLoader::Instantiate(what, nullptr);
    EXPECT_NE(object, nullptr) << what;
    return object ? object->Layer() : -1;
  }
};

// The real layouts on the matrix the battle sets: every pair a handler listens for meets,
// bullets never meet bullets or pickups.
TEST_P(BattleLayerMatrix, LayoutObjectsMeetOnlyWhereAHandlerListens) {
  const MeetCase& c = GetParam();
  const engine::Physics2D& physics = engine::Physics2D::Current();
  EXPECT_EQ(physics.LayersCollide(LayerOf(c.a), LayerOf(c.b)), c.meet) << c.a << " / " << c.b;
}
// Nine pairs must meet and five must not. A gun's bullet must ignore the aircraft it starts from,
// and neighbouring blocks must ignore each other.
INSTANTIATE_TEST_SUITE_P(
    Pairs, BattleLayerMatrix,
    ::testing::Values(MeetCase{"Bullet/bullet_main1", "Cube/cube_common", true},
                      MeetCase{"Bullet/bullet_main1", "Cube/cube_itemcube", true},
                      MeetCase{"Bullet/bullet_main1", "Boss/boss_1", true},
                      MeetCase{"Plane/player_plane", "Cube/cube_common", true},
                      MeetCase{"Plane/player_plane", "Cube/cube_end", true},
                      MeetCase{"Magnet", "Cube/cube_item_gold", true},
                      MeetCase{"Plane/player_plane", "GameItem/item_gold", true},
                      MeetCase{"Magnet", "GameItem/item_diamond", true},
                      MeetCase{"GameItem/item_time", "Wall", true},
                      MeetCase{"Bullet/bullet_main1", "Bullet/bullet_main1", false},
                      MeetCase{"Bullet/bullet_main1", "GameItem/item_gold", false},
                      MeetCase{"Bullet/bullet_main1", "Plane/player_plane", false},
                      MeetCase{"Cube/cube_common", "Cube/cube_common", false},
                      MeetCase{"GameItem/item_gold", "GameItem/item_goldx5", false}));

ShooterVO Gun() {
  ShooterVO vo;
  vo.FireBulletCount = 50;  // four bullets a volley, side by side and touching
  vo.FirePower = 10;
  vo.BulletMoveSpeed = 0.35f;
  vo.FireSpeedMax = PlayerManager::FireSpeedMaxFor(50);
  vo.Type = ShooterType::Change;
  return vo;
}

class PooledObjects : public BattleFixture {
 protected:
  PooledObjects() {
    Cubes().SetCubeHelp<battle_test::IdleLevelHelp>();
    // No battle is started here, so the block manager is set running by hand.
    Cubes().OnResume();
    muzzle = &app.GetScene().CreateObject("muzzle");
    muzzle->GetTransform().SetPosition({0, -5, 0});
    shooter.Init(Gun(), &muzzle->GetTransform());
  }
  std::vector<Bullet*> Pool() { return BulletManager::Instance().Bullets(BulletType::SmallBullet); }

  engine::GameObject* muzzle = nullptr;
  Vorskel::ShooterChange shooter;
};

TEST_F(PooledObjects, SpentBulletsLeaveTheWorldAndTouchNothingWhileParked) {
  // Ten volleys of four make at least 40 bullets, and the carry adds one now and then. Ten frames
  // are about 0.17 s, too short for a bullet to finish its flight and be reused.
  for (int i = 0; i < 10; ++i) {
    shooter.Fire();
    app.Step();
  }
  ASSERT_GE(Pool().size(), 40u);
  // Forty-odd bullets in flight, in touching rows: none pairs with another.
  EXPECT_EQ(engine::Physics2D::Current().TriggerPairCount(), 0u);
  BulletManager::Instance().Clean();
  app.Step();
  const engine::Physics2D& physics = engine::Physics2D::Current();
  EXPECT_EQ(physics.TriggerPairCount(), 0u);
  for (Bullet* b : Pool()) {
    // A parked bullet keeps its object and its collider; only the collider's place in the world is
    // given up.
    EXPECT_FALSE(b->GetComponent<engine::Collider2D>()->IsInWorld());
  }
}

TEST_F(PooledObjects, ReusedBulletHitsABlockAgain) {
  // This volley only fills the pool: its four bullets are spent and parked before the block
  // exists.
  shooter.Fire();
  BulletManager::Instance().Clean();
  app.Step();
  CommonCube* cube = Cubes().SpawnNewCube<CommonCube>("Cube/cube_common");
  ASSERT_NE(cube, nullptr);
  cube->OnInit({1000, 2, 0});
  Cubes().AddCube(cube);
  G::cubeMoveSpeed = 0;
  // The block stands 3 units above the muzzle, in the path of the volley.
  cube->GetTransform().SetPosition({0, -2, 0});
  const float hp = cube->hp();
  // The next volley reuses the four parked bullets and flies into the block.
  shooter.Fire();
  ASSERT_EQ(Pool().size(), 4u);
  StepUntil([&] { return cube->hp() < hp; }, 1);
  // StepUntil stops at the first loss of hit points, so the four bullets of the row must all land
  // in that same frame: 4 x 10 = 40.
  EXPECT_FLOAT_EQ(cube->hp(), hp - 4 * 10);
  EXPECT_EQ(Pool().size(), 4u);
}

// Pooled pickups wait in their pool out of the world and come back into it when shown.
TEST_F(PooledObjects, RecycledPickupsLeaveTheWorldUntilShownAgain) {
  Items().OnPlay();
  GoldItem* gold = Items().Spawn<GoldItem>();
  ASSERT_NE(gold, nullptr);
  gold->OnShow({1.0, {0, 2}});
  app.Step();
  auto* collider = gold->GetComponent<engine::Collider2D>();
  ASSERT_NE(collider, nullptr);
  EXPECT_TRUE(collider->IsInWorld());
  // Counted while the pickup is shown, so that recycling must lower the total by exactly its one
  // collider.
  const std::size_t inWorld = engine::Physics2D::Current().ColliderCount();
  ASSERT_TRUE(Items().Recycle(gold));
  app.Step();
  EXPECT_FALSE(collider->IsInWorld());
  EXPECT_EQ(engine::Physics2D::Current().ColliderCount(), inWorld - 1);
  GoldItem* again = Items().Spawn<GoldItem>();
  // Getting the same object back shows that the pool was used, and it keeps the collider pointer
  // from above valid for the last check.
  ASSERT_EQ(again, gold);
  again->OnShow({1.0, {0, 2}});
  app.Step();
  EXPECT_TRUE(collider->IsInWorld());
}

}  // namespace
