// Numbered blocks, markers and the block manager, on the real block layouts.
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRegistry.h"
#include "game/battle/blocks/CommonCube.h"
#include "game/battle/blocks/ItemCubes.h"
#include "game/battle/blocks/MarkerCubes.h"
#include "game/battle/pickups/Pickups.h"
#include "game/core/GameUtils.h"
#include "game/core/RegisterLayoutComponent.h"
#include "tests/game/FolderLayoutTypes.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

using battle_test::BattleFixture;
using G = GameGlobalData;

// Gives each test a running block manager with a level help that lays no rows of its own, so the
// list holds just what the test spawns. A test lays blocks through Spawn, calls Hit or moves them,
// then steps the app to let the manager move and remove them, and reads the outcome from the
// block, the manager's list and the static counters in G.
class Blocks : public BattleFixture {
 protected:
  Blocks() {
    // The stage rate that picks a block's colour band is derived from this: 20 * 0.5 = 10 for
    // level 0, stage 0. Changing it shifts the bands expected of the spawned blocks.
    G::levelDynamicRate = 20;
    Cubes().SetCubeHelp<battle_test::IdleLevelHelp>();
    Cubes().OnResume();
    Items().OnPlay();
  }
  // OnInit takes hit points, lane and row, and puts the block on the grid above the screen, so a
  // test that wants it elsewhere must move it after this returns. Lane 2 is the middle one of the
  // five, 0 to 4. The reference is good only until a step removes the block; hold an engine::Ref
  // to look at it later.
  CommonCube& Spawn(float hp, int lane = 2, int row = 0, const char* layout = "Cube/cube_common") {
    CommonCube* cube = Cubes().SpawnNewCube<CommonCube>(layout);
    EXPECT_NE(cube, nullptr);
    cube->OnInit({hp, lane, row});
    Cubes().AddCube(cube);
    return *cube;
  }
};

// The floor is applied to what is left after the hit, not to the damage: 5.7 - 2.2 = 3.5, shown as
// 3. The next hit of 3 then lands exactly on 0, which already counts as dead.
TEST_F(Blocks, HitFloorsHitPointsAndKillsAtZero) {
  CommonCube& cube = Spawn(5.7f);
  cube.Hit(2.2f);
  EXPECT_FLOAT_EQ(cube.hp(), 3);
  EXPECT_FALSE(cube.isDie());
  cube.Hit(3);
  EXPECT_TRUE(cube.isDie());
  EXPECT_TRUE(cube.isDirty);
  EXPECT_EQ(G::cubeKillCount, 1);
}

struct BandCase {
  float hp;
  int band;
};
class ColorBands : public BattleFixture, public ::testing::WithParamInterface<BandCase> {};

// The band comes from hit points divided by the rate, compared with the three thresholds. With a
// rate of 10, 19 gives 1.9, below 2, so band 1; 20 gives exactly 2 and is already band 2.
TEST_P(ColorBands, FollowHitPointsPerRate) {
  G::cubeHpSubRate = 10;
  CubeColor::cubeColorChangeVale1 = 2;
  CubeColor::cubeColorChangeVale2 = 4;
  CubeColor::cubeColorChangeVale3 = 8;
  EXPECT_EQ(CommonCube::ColorBand(GetParam().hp), GetParam().band);
}
// The pairs sit on both sides of a threshold: 7.9 stays in band 3 and 8.0 enters band 4, so a
// threshold value belongs to the band above it.
INSTANTIATE_TEST_SUITE_P(Thresholds, ColorBands,
                         ::testing::Values(BandCase{19, 1}, BandCase{20, 2}, BandCase{79, 3},
                                           BandCase{80, 4}));

TEST_F(Blocks, KeepsItsSpawnColourIndexAfterHits) {
  // The rate of level 0, stage 0 at dynamic rate 20 is 10 (Level1Rate 0.5).
  CubeColor::cubeColorChangeVale1 = 2;
  CubeColor::cubeColorChangeVale2 = 4;
  CubeColor::cubeColorChangeVale3 = 8;
  // 79 / 10 = 7.9 lies between 4 and 8, hence band 3. After the hit 9 points are left, 0.9 times
  // the rate, and the current band falls to 1.
  CommonCube& cube = Spawn(79);
  EXPECT_EQ(cube.hpIndex(), 3);
  cube.Hit(70);
  EXPECT_EQ(cube.hpIndex(), 1);
  // The origin index is one below the band the block spawned with, 3 here, and does not follow the
  // hits down to band 1.
  EXPECT_EQ(cube.originHpIndex(), 2);
}

// A block is placed by its centre. Lane 4 is four and a half widths from the left edge plus an
// offset of 0.075. Row 1 is one and a half heights above the top edge, half for the centre and one
// for the row, so nothing of the block shows at first.
TEST_F(Blocks, PlacedOnTheLaneGridJustAboveTheTop) {
  CommonCube& cube = Spawn(10, 4, 1);
  const float h = UIViewManager::Instance().screenHeightHalf();
  const float w = UIViewManager::Instance().screenWideHalf();
  const engine::Vector3 p = cube.GetTransform().LocalPosition();
  EXPECT_NEAR(p.x, 0.075f - w + cube.wide * 0.5f + cube.wide * 4, 1e-4f);
  EXPECT_NEAR(p.y, h + cube.height * 1.5f, 1e-4f);
  EXPECT_GT(cube.wide, 2.0f);  // five lanes fill the screen width
}

// Sixty steps make one second, so speed 3 moves the block 3 units; the tolerance of 0.1 allows two
// frames of 0.05. At speed 30 the next two seconds carry it 60 units, far past the bottom, where
// it leaves the list without counting as a kill.
TEST_F(Blocks, FallAtTheSharedSpeedAndLeaveAtTheBottom) {
  G::cubeMoveSpeed = 3;
  CommonCube& cube = Spawn(10);
  const float y0 = cube.GetTransform().LocalPosition().y;
  app.Step(60);
  EXPECT_NEAR(cube.GetTransform().LocalPosition().y, y0 - 3, 0.1f);
  G::cubeMoveSpeed = 30;
  app.Step(120);
  EXPECT_TRUE(Cubes().Cubes().empty());
  EXPECT_EQ(G::cubeKillCount, 0);
}

TEST_F(Blocks, PausedManagerNeitherSpawnsNorMoves) {
  G::cubeMoveSpeed = 3;
  CommonCube& cube = Spawn(10);
  const float y0 = cube.GetTransform().LocalPosition().y;
  // The block is already listed when the pause comes, so an unchanged height shows that the
  // manager holds back blocks it has, not just new ones.
  Cubes().Pause();
  app.Step(30);
  EXPECT_FLOAT_EQ(cube.GetTransform().LocalPosition().y, y0);
}

// OnStop counts its blocks as kills and empties the list within the call. Cancel is checked after
// a step and must leave the kill count alone.
TEST_F(Blocks, StopKillsWithDropsCancelDestroysWithout) {
  for (int lane = 0; lane < 3; ++lane) Spawn(10, lane);
  Cubes().OnStop();
  EXPECT_EQ(G::cubeKillCount, 3);
  EXPECT_TRUE(Cubes().Cubes().empty());

  // Back to 0 so that the second half measures Cancel alone and not the three kills from OnStop.
  G::cubeKillCount = 0;
  for (int lane = 0; lane < 3; ++lane) Spawn(10, lane);
  app.Step();
  Cubes().Cancel();
  app.Step();
  EXPECT_EQ(G::cubeKillCount, 0);
  EXPECT_TRUE(Cubes().Cubes().empty());
  // Cancel also leaves the manager paused, so it needs resuming before blocks move again.
  EXPECT_TRUE(Cubes().IsPause());
}

// A kill marks the block and queues its removal, so the list still holds it for the rest of the
// frame. Code that walks the list must therefore skip blocks whose isDirty is set.
TEST_F(Blocks, AClearedBlockStaysListedUntilTheNextStep) {
  CommonCube& cube = Spawn(10);
  cube.Hit(100);
  EXPECT_EQ(Cubes().Cubes().size(), 1u);
  app.Step();  // this frame's step applies the removal queued before it
  EXPECT_TRUE(Cubes().Cubes().empty());
}

// The number of coins varies, so the kill is repeated six times and each one must give 2 or 3. The
// drops are in the item list as soon as Hit returns, and no step runs in between, so coins can
// neither fall away nor be collected while they are counted.
TEST_F(Blocks, GoldBlockDropsTwoOrThreeCoins) {
  for (int i = 0; i < 6; ++i) {
    // Coins of earlier rounds stay in the list, so only the growth since this point belongs to the
    // block being killed.
    const std::size_t before = Items().Items().size();
    CommonCube& cube = Spawn(1, i % 5, 0, "Cube/cube_common_6");
    cube.Hit(5);
    const std::size_t coins = Items().Items().size() - before;
    EXPECT_TRUE(coins == 2 || coins == 3) << coins;
    for (GameItem* item : Items().Items()) EXPECT_NE(dynamic_cast<GoldItem*>(item), nullptr);
  }
}

TEST_F(Blocks, ShieldedPlaneTouchingABlockDoesNotFail) {
  Send("GAME_START", LevelType::Level);
  // Starting a level installs that level's own help, so the idle one has to be set again after
  // GAME_START, or real rows would join the block under test.
  Cubes().SetCubeHelp<battle_test::IdleLevelHelp>();
  G::isShield = true;
  // Mid-screen: at the aircraft's start the block is past the bottom edge and cleared.
  // Enough hit points that the gun's bullets do not kill it meanwhile.
  Plane().GetTransform().SetPosition({0, 0, 0});
  CommonCube& cube = Spawn(1000);
  cube.GetTransform().SetPosition(Plane().GetTransform().Position());
  // A destroyed block turns the Ref empty, so the check after the steps can ask whether it
  // survived without touching freed memory.
  engine::Ref<CommonCube> touching(&cube);
  app.Step(3);
  EXPECT_EQ(CountHeard("GAME_FAIL"), 0);
  ASSERT_TRUE(touching);
  EXPECT_FALSE(touching->isDirty);

  G::isShield = false;
  // The same contact with the shield down must send exactly one failure, although the touch lasts
  // several frames.
  CommonCube& other = Spawn(1000, 1);
  other.GetTransform().SetPosition(Plane().GetTransform().Position());
  app.Step(3);
  EXPECT_EQ(CountHeard("GAME_FAIL"), 1);
}

// With 1000 hit points the block could not die this fast from normal damage, so its death within
// three frames comes from the rush. The count must rise by exactly one, even if a bullet and the
// aircraft both reach it.
TEST_F(Blocks, SuperRushKillsWithAnyBulletAndRams) {
  Send("GAME_START", LevelType::Level);
  Cubes().SetCubeHelp<battle_test::IdleLevelHelp>();
  G::isSuper = true;
  CommonCube& rammed = Spawn(1000);
  rammed.GetTransform().SetPosition(Plane().GetTransform().Position());
  engine::Ref<CubeObject> ref(&rammed);
  // Taken after the start so that the check depends on the difference and not on what the counter
  // held.
  const int kills = G::cubeKillCount;
  app.Step(3);
  EXPECT_TRUE(battle_test::Gone(ref));
  EXPECT_EQ(G::cubeKillCount, kills + 1);
  EXPECT_EQ(CountHeard("GAME_FAIL"), 0);
  G::isSuper = false;
}

// Both markers are added in one call, the border one row above the progress marker. The border's
// effect is still awaited first and with the shorter limit, 2 against 5.
TEST_F(Blocks, BordersRaiseTheModuleIndexAndMarkersCountProgress) {
  G::cubeMoveSpeed = 10;
  auto* border = Cubes().SpawnNewCube<BorderCube>("Cube/cube_border");
  auto* progress = Cubes().SpawnNewCube<ProgressCube>("Cube/cube_progress");
  ASSERT_NE(border, nullptr);
  ASSERT_NE(progress, nullptr);
  border->OnInit({1, 2, 1});
  progress->OnInit({0, 2, 0});
  Cubes().AddCubes({border, progress});
  StepUntil([] { return G::subLevelProgress == 1; }, 2);
  EXPECT_EQ(G::subLevelProgress, 1);
  StepUntil([] { return G::curlevelProgress >= 1; }, 5);
  // The wait ends at 1 or more, while this asks for exactly 1, so a marker that counted twice in
  // one frame would show up here.
  EXPECT_FLOAT_EQ(G::curlevelProgress, 1);
  EXPECT_GE(CountHeard("BATTLE_VIEW_PROGRESS"), 1);
}

// Hit is called directly, so the marker needs neither the manager nor a real bullet: damage of
// 1000 must leave it unmarked for removal.
TEST_F(Blocks, BulletsPassMarkers) {
  auto* border = Cubes().SpawnNewCube<BorderCube>("Cube/cube_border");
  border->OnInit({1, 2, 0});
  border->Hit(1000);
  EXPECT_FALSE(border->isDirty);
}

}  // namespace

namespace {

using battle_test::BattleFixture;
using G = GameGlobalData;

// Unlike Blocks, this starts a real level, because pickup blocks need an aircraft to touch them.
// The idle help follows the start for the same reason as in the shield test.
class ItemBlocks : public BattleFixture {
 protected:
  ItemBlocks() {
    Send("GAME_START", LevelType::Level);
    Cubes().SetCubeHelp<battle_test::IdleLevelHelp>();
  }
  // T must match the component the layout carries, otherwise the spawn check fails. Blocks are
  // laid in row 0, above the screen, and tests move them where they need them.
  template <class T>
  T& Spawn(const char* layout, float hp, int lane) {
    T* cube = Cubes().SpawnNewCube<T>(layout);
    EXPECT_NE(cube, nullptr);
    cube->OnInit({hp, lane, 0});
    Cubes().AddCube(cube);
    return *cube;
  }
};

TEST_F(ItemBlocks, PickupBlockIsCollectedByTouchAndNeverFails) {
  auto& diamond = Spawn<ItemPickupCube>("Cube/cube_item_diamond", 1, 2);
  diamond.GetTransform().SetPosition(Plane().GetTransform().Position());
  // Collecting removes the block, so the reference from Spawn may not be used after the steps; the
  // Ref can be.
  engine::Ref<CubeObject> ref(&diamond);
  app.Step(3);
  EXPECT_TRUE(battle_test::Gone(ref));
  EXPECT_FLOAT_EQ(G::tempDiamond, 1);
  auto& gold = Spawn<ItemPickupCube>("Cube/cube_item_gold", 1, 1);
  gold.GetTransform().SetPosition(Plane().GetTransform().Position());
  app.Step(3);
  EXPECT_DOUBLE_EQ(G::tempGold, 1);  // one gold, not a coin's value
  EXPECT_EQ(CountHeard("GAME_FAIL"), 0);
}

TEST_F(ItemBlocks, BulletsPassPickupBlocksAndHitGiftBlocks) {
  auto& pickup = Spawn<ItemPickupCube>("Cube/cube_item_shield", 1, 2);
  pickup.Hit(1000);
  EXPECT_FALSE(pickup.isDirty);
  auto& gift = Spawn<ItemCube>("Cube/cube_itemcube", 5.5f, 3);
  gift.Hit(2);
  EXPECT_FLOAT_EQ(gift.hp(), 3);
  gift.Hit(3);
  EXPECT_TRUE(gift.isDie());
  EXPECT_EQ(G::cubeKillCount, 1);
  // Level rows drop from the gift list every time (Item2Rate 1): something was thrown.
  EXPECT_FALSE(Items().Items().empty());
}

TEST_F(ItemBlocks, MagnetPullsAPickupBlockEvenBelowTheBottom) {
  auto& pickup = Spawn<ItemPickupCube>("Cube/cube_item_gold", 1, 0);
  const engine::Vector3 plane = Plane().GetTransform().LocalPosition();
  // Half a unit under the aircraft is well inside the magnet radius of 4 set next.
  pickup.GetTransform().SetLocalPosition(plane + engine::Vector3{0, -0.5f, 0});
  PlayerManager::Instance().SetMagnetCollider(true, 4);
  engine::Ref<ItemPickupCube> ref(&pickup);
  app.Step(2);
  // Two frames may be enough to collect the block, so being gone or marked for removal passes as
  // well as being pulled.
  EXPECT_TRUE(!ref || ref->isMagnet() || ref->isDirty);
}

}  // namespace

// The widest hit-point and level texts the tables lead to fit inside their block or badge
// (a margin of 7% each side), for every kind of block that shows a number.
TEST_F(Blocks, WidestNumbersFitInsideTheirBlocks) {
  // One layout with the paths of its text and of the sprite that limits it, and the strings to try
  // in it.
  struct Case {
    std::string layout;
    const char* text;  // the TextMesh
    const char* box;   // the sprite it must fit inside
    std::vector<std::string> shown;
  };
  // A block's hit points run up to a few hundred thousand ("582.5K"); a boss's further.
  const std::vector<std::string> blockHp = {GameUtils::FloatToUnit(582512),
                                            GameUtils::FloatToUnit(888888),
                                            GameUtils::FloatToUnit(88888888)};
  const std::vector<std::string> bossHp = {GameUtils::FloatToUnit3(5825120),
                                           GameUtils::FloatToUnit3(888888880)};
  // The number of rows in the merge table stands for the highest level; "88" is tried too because
  // a wide pair of digits can take more room than a larger number.
  const std::string topLevel = std::to_string(G::mergeTargetJson.size());
  std::vector<Case> cases = {
      {"Cube/cube_common", "text", "sprite", blockHp},
      {"Cube/cube_common_6", "text", "sprite", blockHp},
      {"Cube/cube_bomb_row", "text", "sprite", blockHp},
      {"Cube/cube_bomb_columns", "text", "sprite", blockHp},
      {"Cube/cube_itemcube", "text", "sprite", blockHp},
      {"default_place", "level/txtLevel", "level", {topLevel, "88"}},
  };
  for (int boss = 1; boss <= 8; ++boss) {
    cases.push_back({"Boss/boss_" + std::to_string(boss), "text", "body/sprite", bossHp});
  }
  // Has to run before the loop, since default_place uses components that the loader can build only
  // once their types are registered.
  InstallLayoutTypes({&RegisterEconomyLayoutComponents});  // the place's
  for (const Case& c : cases) {
    engine::GameObject* root = engine::LayoutLoader::Instantiate(c.layout);
    // ASSERT leaves the test at once, so a missing layout, child or component is never
    // dereferenced below.
    ASSERT_NE(root, nullptr) << c.layout;
    engine::GameObject* textObject = engine::FindChild(*root, c.text);
    engine::GameObject* boxObject = engine::FindChild(*root, c.box);
    ASSERT_TRUE(textObject && boxObject) << c.layout;
    auto* text = textObject->GetComponent<engine::TextMesh>();
    auto* box = boxObject->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(text && box) << c.layout;
    const engine::Rect outer = box->Bounds();
    // The margin applies to the sides only; vertically the text just has to stay inside. For a box
    // 2 units wide it is 0.14 on each side, which leaves 1.72 for the text.
    const float margin = outer.width * 0.07f;
    for (const std::string& shown : c.shown) {
      text->SetText(shown);
      // The text's bounds change with its string, so they are read again after each SetText, while
      // the box is measured once.
      const engine::Rect r = text->Bounds();
      EXPECT_GE(r.x, outer.x + margin) << c.layout << ": \"" << shown << "\"";
      EXPECT_LE(r.XMax(), outer.XMax() - margin) << c.layout << ": \"" << shown << "\"";
      EXPECT_GE(r.y, outer.y) << c.layout << ": \"" << shown << "\"";
      EXPECT_LE(r.YMax(), outer.YMax()) << c.layout << ": \"" << shown << "\"";
    }
    // Each layout is released before the next, so fourteen of them do not pile up in the scene.
    engine::Destroy(*root);
  }
}
