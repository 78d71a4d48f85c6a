// Boss levels: the boss phase, the boss's skills and its death.
#include "game/battle/blocks/BossCube.h"
#include "game/battle/blocks/MarkerCubes.h"
#include "game/battle/levels/BossLevelHelp.h"
#include "game/battle/pickups/Pickups.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

using battle_test::BattleFixture;
using G = GameGlobalData;

struct RowsCase {
  int rows, total;
  std::vector<int> counts;
};
// Blocks are split as evenly as possible and the earlier rows take the extra ones: 7 over 2 rows
// gives 4 and 3, 5 over 3 gives 2, 2 and 1. Zero rows gives an empty list, whatever the total.
class BossRows : public ::testing::TestWithParam<RowsCase> {};
TEST_P(BossRows, SplitTheBlocksOverTheRows) {
  EXPECT_EQ(BossCreateCubeState::RowCounts(GetParam().rows, GetParam().total), GetParam().counts);
}
INSTANTIATE_TEST_SUITE_P(Skills, BossRows,
                         ::testing::Values(RowsCase{2, 7, {4, 3}}, RowsCase{3, 5, {2, 2, 1}},
                                           RowsCase{1, 4, {4}}, RowsCase{0, 4, {}}));

// Helpers for finding a level with a boss and the live blocks of one type. The tests either run a
// whole boss level through its help, or spawn a boss by hand with a chosen list of skills.
class Boss : public BattleFixture {
 protected:
  template <class T>
  std::vector<T*> Live() {
    std::vector<T*> found;
    for (CubeObject* c : Cubes().Cubes()) {
      if (auto* t = dynamic_cast<T*>(c); t && !c->isDirty) found.push_back(t);
    }
    return found;
  }
  // Gives the first level whose row names a boss, or -1 when there is none, which callers must
  // check before using it as an index.
  int BossLevel() {
    for (int i = 0; i < static_cast<int>(G::levelJson.size()); ++i) {
      if (G::levelJson[i].BossID >= 1) return i;
    }
    return -1;
  }
};

TEST_F(Boss, BossLevelWarnsBringsTheBossAndFinishesOnlyAfterItDies) {
  // Must be set before the start, which picks the level help from the level's row.
  G::levelID = BossLevel();
  ASSERT_GE(G::levelID, 0);
  Send("GAME_START", LevelType::Level);
  auto* help = Cubes().GetLevelHelp<BossLevelHelp>();
  ASSERT_NE(help, nullptr);
  G::isShield = true;
  G::levelProgress = 2;
  // Past the last stage, so the boss phase begins without playing the rows. The boss is not
  // attacking after 1.1 s but is by 6.1 s, which leaves room for the warning between.
  G::subLevelProgress = 99;  // the stages are over
  app.StepSeconds(1.1f);
  EXPECT_FALSE(G::isBossAttack);
  app.StepSeconds(5.0f);
  ASSERT_NE(help->bossCube(), nullptr);
  EXPECT_TRUE(G::isBossAttack);
  // No finish line may exist while the boss lives; it is laid only after the death below.
  EXPECT_TRUE(Live<EndCube>().empty());
  BossCube& boss = *help->bossCube();
  EXPECT_GT(boss.hp(), 100);
  app.StepSeconds(1.2f);  // slid in: the skills run
  EXPECT_NEAR(boss.GetTransform().LocalPosition().y, boss.StartInitY, 0.05f);
  EXPECT_NE(boss.skillType(), BossCube::CurSkillType::None);

  boss.Hit(boss.hp() + 100);
  EXPECT_TRUE(help->isBossDie());
  EXPECT_FALSE(G::isBossAttack);
  // The drops are counted before any step, while they still lie in the list and the aircraft
  // cannot have collected them.
  int diamonds = 0, boxes = 0;
  for (GameItem* item : Items().Items()) {
    diamonds += dynamic_cast<DiamondItem*>(item) ? 1 : 0;
    boxes += dynamic_cast<PlaneItem*>(item) ? 1 : 0;
  }
  EXPECT_GE(diamonds, 2);
  EXPECT_LE(diamonds, 4);
  EXPECT_GE(boxes, 1);
  EXPECT_LE(boxes, 3);
  app.Step(3);
  EXPECT_EQ(Live<EndCube>().size(), 1u);
  StepUntil([this] { return HeardAny("GAME_SUCCESS"); }, 10);
  EXPECT_TRUE(HeardAny("GAME_SUCCESS"));
}

TEST_F(Boss, SkillsRunInTheirRowsOrderAndRepeat) {
  Send("GAME_START", LevelType::Level);
  Cubes().SetCubeHelp<battle_test::IdleLevelHelp>();
  G::isShield = true;
  auto* boss = Cubes().SpawnNewCube<BossCube>("Boss/boss_1");
  ASSERT_NE(boss, nullptr);
  // A copy, so that changing the skills leaves the shared table as it was for other tests.
  BossConfigStruct row = G::BossConfigJson[0];
  row.BossBehavior = {3, 1};  // sprint, then sway
  boss->SetBossConfig(row);
  boss->OnInit({1e7f});  // the aircraft's fire must not end the test early
  Cubes().AddCube(boss);
  app.StepSeconds(1.1f);
  EXPECT_EQ(boss->skillType(), BossCube::CurSkillType::Sprint);
  StepUntil([&] { return boss->skillType() == BossCube::CurSkillType::Move; }, 8);
  EXPECT_EQ(boss->skillType(), BossCube::CurSkillType::Move);
  // The sprint has to bring the boss back to its resting height before the sway begins; the wider
  // tolerance allows for movement in the frame of the change.
  EXPECT_NEAR(boss->GetTransform().LocalPosition().y, boss->StartInitY, 0.5f);
  StepUntil([&] { return boss->skillType() == BossCube::CurSkillType::Sprint; }, 8);
  EXPECT_EQ(boss->skillType(), BossCube::CurSkillType::Sprint);
}

TEST_F(Boss, BlockSkillLaysFadingRowsThatTheBossDeathKills) {
  Send("GAME_START", LevelType::Level);
  Cubes().SetCubeHelp<battle_test::IdleLevelHelp>();
  G::isShield = true;
  auto* boss = Cubes().SpawnNewCube<BossCube>("Boss/boss_1");
  BossConfigStruct row = G::BossConfigJson[0];
  // With a single skill in the list, the blocks found after the slide-in are the ones this skill
  // laid.
  row.BossBehavior = {2};
  boss->SetBossConfig(row);
  boss->OnInit({500});
  Cubes().AddCube(boss);
  app.StepSeconds(1.1f);
  std::vector<CommonCube*> laid;
  for (CommonCube* c : Live<CommonCube>()) {
    // The boss is a CommonCube itself and has to be left out, or it would be taken for a laid
    // block.
    if (c != boss) laid.push_back(c);
  }
  ASSERT_FALSE(laid.empty());
  EXPECT_TRUE(laid[0]->isShowing());  // still fading in: untouchable
  const int before = G::cubeKillCount;
  boss->Hit(1000);
  // The raw pointers are still good here because no step has run since the boss died: the blocks
  // are marked but not yet removed.
  for (CommonCube* c : laid) EXPECT_TRUE(c->isDirty);
  EXPECT_GE(G::cubeKillCount, before + static_cast<int>(laid.size()));
}

// A numbered block with 1000 hit points dies at once in a rush, but a boss overrides both rush
// reactions. Neither call takes anything, and only the 10 from Hit is lost: 500 - 10 = 490.
TEST_F(Boss, SuperRushTakesOnlyTheBulletsDamage) {
  Send("GAME_START", LevelType::Level);
  Cubes().SetCubeHelp<battle_test::IdleLevelHelp>();
  auto* boss = Cubes().SpawnNewCube<BossCube>("Boss/boss_1");
  boss->SetBossConfig(G::BossConfigJson[0]);
  boss->OnInit({500});
  G::isSuper = true;
  boss->IsSuperTriggerBullet();
  boss->Hit(10);
  EXPECT_FLOAT_EQ(boss->hp(), 490);
  boss->IsSuperHit();
  EXPECT_FLOAT_EQ(boss->hp(), 490);
  G::isSuper = false;
}

}  // namespace
