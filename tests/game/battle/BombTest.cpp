// Bomb blocks and their blasts, chains included, on the real layouts and physics.
#include "game/battle/blocks/BombBullets.h"
#include "game/battle/blocks/BombCubes.h"
#include "game/battle/blocks/CommonCube.h"
#include "game/core/GameDataLinks.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

using battle_test::BattleFixture;
using battle_test::Gone;
using CubeRef = engine::Ref<CubeObject>;
using G = GameGlobalData;

// Lays a still grid of blocks on the visible screen, sets off one bomb with Hit and steps the app
// in short stretches to see which blocks the blast has reached by then. The blasts live in the
// bullet manager, so that must be playing as well as the block manager.
class Bombs : public BattleFixture {
 protected:
  Bombs() {
    G::levelDynamicRate = 10;
    G::cubeMoveSpeed = 0;  // blocks stand still where they are laid
    Cubes().SetCubeHelp<battle_test::IdleLevelHelp>();
    Cubes().OnResume();
    BattleManagers::bulletMgr()->OnPlay();
  }
  template <class T = CommonCube>
  T& At(int lane, int row, const char* layout = "Cube/cube_common", float hp = 50) {
    T* cube = Cubes().SpawnNewCube<T>(layout);
    EXPECT_NE(cube, nullptr);
    cube->OnInit({hp, lane, row});
    // Down into the screen, where the grid is fully visible.
    cube->GetTransform().SetLocalPosition(cube->GetTransform().LocalPosition() -
                                          engine::Vector3{0, 16, 0});
    Cubes().AddCube(cube);
    return *cube;
  }
  int Alive() {
    int n = 0;
    // Dead blocks stay listed until the next step, so they are left out by their flag.
    for (CubeObject* c : Cubes().Cubes()) n += c->isDirty ? 0 : 1;
    return n;
  }
};

TEST_F(Bombs, ColumnBlastClearsTheLaneNearestFirst) {
  auto& bomb = At<BombColumnCube>(2, 3, "Cube/cube_bomb_columns", 3);
  std::vector<CubeRef> up, down;
  // Both lists run outward from the bomb in row 3, so index 0 is its direct neighbour on that
  // side.
  for (int r : {4, 5, 6}) up.emplace_back(&At(2, r));
  for (int r : {2, 1}) down.emplace_back(&At(2, r));
  CubeRef aside(&At(1, 3));
  app.Step(2);  // the colliders join the physics world
  bomb.Hit(5);
  EXPECT_TRUE(bomb.isDie());
  // Nearest above and below at 0.1 s, the next at 0.2 s.
  app.StepSeconds(0.05f);
  EXPECT_FALSE(Gone(up[0]));
  EXPECT_TRUE(Gone(down[0]));  // hit at once
  app.StepSeconds(0.1f);
  EXPECT_TRUE(Gone(up[0]));
  EXPECT_TRUE(Gone(down[1]));
  EXPECT_FALSE(Gone(up[2]));
  app.StepSeconds(0.3f);
  EXPECT_TRUE(Gone(up[2]));
  EXPECT_FALSE(Gone(aside));
  // Three blocks above and two below; the bomb itself adds nothing.
  EXPECT_EQ(G::cubeKillCount, 5);
}

// The column blast from row 1 climbs lane 2 to the row bomb in row 3, whose own blast then clears
// lanes 0 and 4. The first bomb could not reach those two, so their deaths prove the chain.
TEST_F(Bombs, BlastsChainAndABombDiesOnce) {
  auto& first = At<BombColumnCube>(2, 1, "Cube/cube_bomb_columns", 3);
  CubeRef second(&At<BombRowCube>(2, 3, "Cube/cube_bomb_row", 3));
  CubeRef left(&At(0, 3));
  CubeRef right(&At(4, 3));
  app.Step(2);
  first.Hit(10);
  app.StepSeconds(1.0f);
  EXPECT_TRUE(Gone(second));
  EXPECT_TRUE(Gone(left));
  EXPECT_TRUE(Gone(right));
  EXPECT_EQ(G::cubeKillCount, 2);  // two numbered blocks; bombs are no kills
  app.StepSeconds(1.0f);
  EXPECT_EQ(BattleManagers::bulletMgr()->Count(), 0u);  // every blast recycled itself
}

// Around lane 2, row 2, the first size covers lanes and rows 1 to 3 and takes (1, 1) within the
// Hit call. The second covers 0 to 4 and takes (0, 0) later. Row 6 is four rows away, outside
// both.
TEST_F(Bombs, AllRoundBlastGrowsFromThreeByThreeToFiveByFive) {
  auto& bomb = At<BombAllCube>(2, 2, "Cube/cube_bomb_all", 3);
  CubeRef near(&At(1, 1));
  CubeRef far(&At(0, 0));
  CubeRef outside(&At(4, 6));
  app.Step(2);
  bomb.Hit(10);
  EXPECT_TRUE(Gone(near));
  EXPECT_FALSE(Gone(far));
  app.StepSeconds(0.25f);
  EXPECT_TRUE(Gone(far));
  EXPECT_FALSE(Gone(outside));
}

TEST_F(Bombs, ColumnBombShowsFlooredHitPoints) {
  // 3.7 - 1.2 = 2.5, floored to 2, the same rule as for a numbered block.
  auto& bomb = At<BombColumnCube>(2, 1, "Cube/cube_bomb_columns", 3.7f);
  bomb.Hit(1.2f);
  EXPECT_FLOAT_EQ(bomb.hp(), 2);
  EXPECT_FALSE(bomb.isDie());
}

TEST_F(Bombs, TheSuperRushEndsWithAScreenWideBlast) {
  // The diagonal puts one block in each lane and in each of five rows, so a blast limited to one
  // row or column would leave some alive.
  for (int lane = 0; lane < 5; ++lane) At(lane, lane);
  app.Step(2);
  Port<GameDataLinks>::Get().PlaySuperRushBlast(1.07f, 5, 0.01f);
  app.StepSeconds(0.2f);
  EXPECT_EQ(Alive(), 0);
}

}  // namespace
