// The normal-level spawner's modules: hit-point budgets, markers and mirroring.
#include <algorithm>
#include <cmath>

#include "game/battle/blocks/CommonCube.h"
#include "game/battle/blocks/ItemCubes.h"
#include "game/battle/blocks/MarkerCubes.h"
#include "game/battle/levels/CommonLevelHelp.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

using battle_test::BattleFixture;
using G = GameGlobalData;

class ModuleLayer : public CommonLevelHelp {
 public:
  using CommonLevelHelp::Gaming;
  void SetReverse(bool reverse) { _reverse = reverse; }
};

class Spawner : public BattleFixture {
 protected:
  Spawner() {
    G::levelID = 0;
    G::levelProgress = 0;
    G::levelDynamicRate = 20;  // stage 0 of level 0 (Level1Rate 0.5): rate 10
    Cubes().SetCubeHelp<battle_test::IdleLevelHelp>();
  }
  template <class T>
  std::vector<T*> Laid() {
    std::vector<T*> found;
    for (CubeObject* c : Cubes().Cubes()) {
      if (auto* t = dynamic_cast<T*>(c)) found.push_back(t);
    }
    return found;
  }
  ModuleLayer layer;
};

TEST_F(Spawner, FirstBlockOfARowCanUseTheWholeBudget) {
  G::cubeJson[0].RandomHp = {4, 8};  // module 1: five of block row 0 and the border
  layer.Gaming(0);
  std::vector<float> hps;
  for (CommonCube* c : Laid<CommonCube>()) hps.push_back(c->hp());
  ASSERT_EQ(hps.size(), 5u);
  std::sort(hps.begin(), hps.end());
  // Budget 5 x 10 x 0.5 = 25: the first block laid takes 40..80, the rest the minimum 5.
  EXPECT_GE(hps.back(), 40);
  EXPECT_LE(hps.back(), 80);
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(hps[i], 5);
  EXPECT_EQ(Laid<ProgressCube>().size(), 1u);
  EXPECT_EQ(Laid<BorderCube>().size(), 1u);
}

TEST_F(Spawner, SmallBlocksNeverExhaustTheBudget) {
  G::cubeJson[0].RandomHp = {0.2, 0.4};
  layer.Gaming(0);
  for (CommonCube* c : Laid<CommonCube>()) {
    EXPECT_GE(c->hp(), 2);
    EXPECT_LE(c->hp(), 4);
  }
}

TEST_F(Spawner, OneProgressMarkerPerRowButTheLast) {
  layer.Gaming(12);  // module 13: six rows
  EXPECT_EQ(Laid<ProgressCube>().size(), 5u);
  EXPECT_EQ(Laid<BorderCube>().size(), 1u);
  EXPECT_EQ(Laid<ItemCube>().size(), 1u);  // block row 23 is a gift block
}

TEST_F(Spawner, MirroredModuleSwapsTheLanes) {
  auto lanes = [this] {
    std::vector<int> used;
    for (CommonCube* c : Laid<CommonCube>()) {
      const float x = c->GetTransform().LocalPosition().x;
      used.push_back(static_cast<int>(std::lround(
          (x - 0.075f + UIViewManager::Instance().screenWideHalf() - c->wide * 0.5f) / c->wide)));
    }
    std::sort(used.begin(), used.end());
    return used;
  };
  layer.Gaming(4);  // module 5: {16, 5, 5, 16, -1}: numbered blocks in lanes 1 and 2
  EXPECT_EQ(lanes(), (std::vector<int>{1, 2}));
  Cubes().Cancel();
  app.Step();
  layer.SetReverse(true);
  layer.Gaming(4);
  EXPECT_EQ(lanes(), (std::vector<int>{2, 3}));
  // The diamond pickup blocks moved from lanes 0 and 3 to 4 and 1.
  EXPECT_EQ(Laid<ItemPickupCube>().size(), 2u);
}

TEST_F(Spawner, AfterTheLastStageTheFinishLineComesOnce) {
  CommonLevelHelp help;
  help.OnInit();
  G::levelProgress = 2;
  G::subLevelProgress = 99;  // the last stage's modules are used up
  for (int i = 0; i < 70; ++i) help.OnUpdate(1.0f / 60);
  EXPECT_EQ(G::levelProgress, 3);
  EXPECT_EQ(Laid<EndCube>().size(), 1u);
  for (int i = 0; i < 70; ++i) help.OnUpdate(1.0f / 60);
  EXPECT_EQ(Laid<EndCube>().size(), 1u);
}

TEST_F(Spawner, AStageEndPausesThreeSecondsBeforeTheNextStage) {
  CommonLevelHelp help;
  help.OnInit();
  G::subLevelProgress = 99;                               // stage 0 used up
  for (int i = 0; i < 65; ++i) help.OnUpdate(1.0f / 60);  // past the first wait of 1 s
  EXPECT_EQ(G::levelProgress, 1);
  EXPECT_FLOAT_EQ(help.duration(), 3);
  EXPECT_FLOAT_EQ(G::cubeMoveSpeed, Condition::CUBE_MOVE_SPEEDS[1]);
  EXPECT_TRUE(Cubes().Cubes().empty());
  for (int i = 0; i < 200; ++i) help.OnUpdate(1.0f / 60);
  EXPECT_FALSE(Cubes().Cubes().empty());
}

}  // namespace
