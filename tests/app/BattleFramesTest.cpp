// Rendered battle frames of every kind, asked what a player sees: the aircraft, a block
// with its hit points, a bullet and a pickup on screen and uncovered; the backdrop under
// the battle world, the HUD over it and the pause panel over everything. The frames are
// written as pictures when SKYMERGE_SHOTS names a folder (docs/ holds them).
#include <cstdlib>

#include "engine/render/FrameDraws.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "game/battle/BattleManagers.h"
#include "game/battle/BattlePhase.h"
#include "game/battle/blocks/CommonCube.h"
#include "game/battle/blocks/CubeManager.h"
#include "game/battle/pickups/GameItemMgr.h"
#include "game/battle/shots/Bullet.h"
#include "game/battle/shots/BulletManager.h"
#include "game/battle/shots/Player.h"
#include "game/battle/shots/PlayerManager.h"
#include "game/core/ui/UIViewManager.h"
#include "tests/app/BattlePlay.h"

namespace {

using battle_play::BattlePlay;

struct Kind {
  const char* name;
  battle_play::Start start;
  const char* hud;    // the kind's battle screen
  const char* pause;  // its pause button
};

class Frames : public BattlePlay, public ::testing::WithParamInterface<Kind> {
 protected:
  // Drawn draws of an object and its children: the top one's place in the order.
  static int TopIndex(const engine::FrameDraws& frame, const engine::GameObject& object) {
    const engine::DrawVisibility seen = frame.Visibility(object);
    return seen.Visible() ? seen.index : -1;
  }
  static engine::GameObject* View(const char* name) {
    UIView* view = UIViewManager::Instance().GetView(name);
    return view ? view->Root() : nullptr;
  }
};

TEST_P(Frames, ShowTheBattleWorldBetweenBackdropAndHud) {
  const Kind& kind = GetParam();
  Boot(kind.start);
  EnterBattle(kind.name);
  // Play until a bullet, a pickup and a numbered block are all on screen.
  bool ready = false;
  for (int i = 0; i < 60 * 40 && !ready; ++i) {
    if (!PilotUntil({"flyout", "continue", "result"}, 1.0f / 60)) {
      const auto visible = State()["battle"]["visible"];
      ready = visible["bullets"] > 0 && visible["pickups"] > 0 && visible["blocks"] > 0;
    } else {
      break;
    }
  }
  ASSERT_TRUE(ready) << kind.name << ": " << State()["battle"].dump();
  ASSERT_EQ(Phase(), "running");
  if (const char* dir = std::getenv("SKYMERGE_SHOTS")) {
    Screenshot(std::string(dir) + "/battle_" + kind.name + ".png");
  }

  const engine::FrameDraws frame = engine::FrameDraws::Build();
  engine::GameObject* plane = &PlayerManager::Instance().GetLeaderObj()->GetGameObject();
  const int planeAt = TopIndex(frame, *plane);
  EXPECT_GE(planeAt, 0) << "the aircraft is seen";

  int blockAt = -1;
  for (CubeObject* cube : BattleManagers::cubeMgr()->Cubes()) {
    auto* block = dynamic_cast<CommonCube*>(cube);
    if (!block || block->isDirty) continue;
    auto* number = block->GetGameObject().GetComponentInChildren<engine::TextMesh>();
    if (!number || !frame.Visibility(*number).Visible()) continue;
    blockAt = TopIndex(frame, block->GetGameObject());
    if (blockAt >= 0) break;
  }
  EXPECT_GE(blockAt, 0) << "a block and its hit points are seen";
  int bulletAt = -1;
  for (Bullet* bullet : BulletManager::Instance().Bullets(BulletType::SmallBullet)) {
    if (!bullet->isDirty && (bulletAt = TopIndex(frame, bullet->GetGameObject())) >= 0) break;
  }
  EXPECT_GE(bulletAt, 0) << "a bullet is seen";
  int pickupAt = -1;
  for (GameItem* item : BattleManagers::itemMgr()->Items()) {
    if ((pickupAt = TopIndex(frame, item->GetGameObject())) >= 0) break;
  }
  EXPECT_GE(pickupAt, 0) << "a pickup is seen";

  // The backdrop is drawn first of these, the HUD after all of them.
  const engine::DrawVisibility backdrop = frame.Visibility(*View("BackgroundView"));
  ASSERT_TRUE(backdrop.drawn);
  EXPECT_EQ(backdrop.layer, 20);
  const engine::DrawVisibility hud = frame.Visibility(*View(kind.hud));
  ASSERT_TRUE(hud.Visible());
  EXPECT_EQ(hud.layer, 100);
  for (int world : {planeAt, blockAt, bulletAt, pickupAt}) {
    EXPECT_LT(backdrop.index, world);
    EXPECT_GT(hud.index, world);
  }

  // The pause panel over everything, the battle still seen through its dimming.
  TapObject(kind.pause);
  ASSERT_EQ(Phase(), "paused");
  if (const char* dir = std::getenv("SKYMERGE_SHOTS")) {
    Screenshot(std::string(dir) + "/battle_" + kind.name + "_paused.png");
  }
  const engine::FrameDraws paused = engine::FrameDraws::Build();
  const engine::DrawVisibility panel = paused.Visibility(*View("PauseView"));
  ASSERT_TRUE(panel.Visible());
  EXPECT_EQ(panel.layer, 130);
  for (std::size_t i = 0; i < paused.Draws().size(); ++i) {
    const engine::FrameDraw& draw = paused.Draws()[i];
    if (draw.layer == 75 || draw.layer == 100) {
      EXPECT_LT(static_cast<int>(i), panel.index) << "the battle and the HUD are under the panel";
    }
  }
  EXPECT_TRUE(paused.Visibility(*plane).Visible()) << "the dimming lets the battle show";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Frames,
    ::testing::Values(Kind{"level", {.levelID = 0, .unlockID = 20}, "BattleView", "btnPause"},
                      Kind{"boss", {.levelID = 4, .unlockID = 24}, "BattleView", "btnPause"},
                      Kind{"gold",
                           {.levelID = 25, .unlockID = 30},
                           "BattleGoldView",
                           "MainCanvas/LayerUI_100/ui_battlegoldview/gaming/btnPause[0]"},
                      Kind{"endless",
                           {.levelID = 45, .unlockID = 40},
                           "BattleEndlessView",
                           "MainCanvas/LayerUI_100/ui_battleendless/gaming/btnPause[0]"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
