#include "tests/app/BattlePlay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/android/AdSdkSimulator.h"
#include "engine/android/AndroidPlatform.h"
#include "engine/app/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/BattleManagers.h"
#include "game/battle/BattlePhase.h"
#include "game/battle/BombCubes.h"
#include "game/battle/BossCube.h"
#include "game/battle/CubeManager.h"
#include "game/battle/ItemCubes.h"
#include "game/battle/MarkerCubes.h"
#include "game/battle/ObstacleCubes.h"
#include "game/battle/Player.h"
#include "game/battle/PlayerManager.h"
#include "game/battle/Shooter.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameUtils.h"
#include "game/core/ui/UIViewManager.h"
#include "tests/app/WholeGame.h"

namespace battle_play {
namespace {

constexpr float kLaneWidth = 2.16f;
constexpr engine::Vector2 kHold{540, 1500};  // below the HUD, over the battle

int LaneOf(float x) {
  return std::clamp(static_cast<int>(std::lround((x + 5.4f - kLaneWidth / 2) / kLaneWidth)), 0, 4);
}
float LaneX(int lane) {
  return -5.4f + kLaneWidth / 2 + kLaneWidth * static_cast<float>(lane);
}

}  // namespace

void BattlePlay::Boot(Start start) {
  app_ = std::make_unique<engine::testing::TestApp>(
      engine::testing::TestAppOptions{.seed = start.seed});
  engine::MemoryStore& store = app_->Store();
  store.SetInt("PlayerNewGuideIndex", -1);  // the tutorial is behind us
  store.SetInt("GameLevelID", start.levelID);
  store.SetInt("GameUnLockID", start.unlockID);
  store.SetInt("GameCurPlaneID", start.unlockID);
  store.SetString("MergeTargets", "[]");  // an empty board earns nothing meanwhile
  skymerge::BuildGameScene(app_->App());
  host_ = std::make_unique<engine::SceneScriptHost>(app_->App());
  app_->StepSeconds(1);
}

BattlePlay::~BattlePlay() {
  host_.reset();
  EndWholeGame();
}

nlohmann::json BattlePlay::State() {
  return nlohmann::json::parse(host_->StateJson());
}

engine::Vector2 BattlePlay::PointOf(const std::string& path) {
  auto point = host_->ScreenPointOf(path);
  EXPECT_TRUE(point.has_value()) << path;
  return point.value_or(engine::Vector2{-1, -1});
}

void BattlePlay::TapObject(const std::string& path) {
  app_->Tap(PointOf(path));
}

void BattlePlay::PressAndHold(const std::string& path) {
  finger_ = PointOf(path);
  app_->Down(finger_);
  app_->Step();
  holding_ = true;
}

void BattlePlay::Release() {
  if (!holding_) return;
  app_->Up(finger_);
  app_->Step();
  holding_ = false;
}

void BattlePlay::Pilot() {
  Player* plane = PlayerManager::Instance().GetLeaderObj();
  CubeManager* cubes = BattleManagers::cubeMgr.get();
  if (!plane || !cubes) {
    app_->Step();
    return;
  }
  if (!holding_) {
    finger_ = kHold;
    app_->Down(finger_);
    holding_ = true;
  }
  const engine::Vector3 at = plane->GetTransform().Position();
  const int current = LaneOf(at.x);
  // What the gun takes off a block per second (all bullets of a volley on it).
  float dps = 0;
  if (Shooter* gun = plane->shooter(); gun && gun->distance() > 0) {
    dps = gun->atk() * std::max(gun->fireCountFrame(), 1.0f) / gun->distance();
  }
  const float speed = std::max(GameGlobalData::cubeMoveSpeed, 0.5f);
  // Per lane: how far ahead the first thing the gun cannot clear in time is (fixed blocks
  // take bullets without breaking; bombs, missiles and moving blocks are dodged), and the
  // hit points to clear on the way.
  std::array<float, 5> nearest;
  nearest.fill(99);
  std::array<float, 5> work{};
  std::vector<std::pair<float, CubeObject*>> ahead;
  for (CubeObject* cube : cubes->Cubes()) {
    if (cube->isDirty || dynamic_cast<MarkerCube*>(cube) || dynamic_cast<ItemPickupCube*>(cube) ||
        dynamic_cast<BossCube*>(cube)) {  // the boss spans the lanes: shoot it
      continue;
    }
    const float dy = cube->GetTransform().Position().y - at.y;
    if (dy >= -1.6f && dy <= 14) ahead.emplace_back(dy, cube);
  }
  std::sort(ahead.begin(), ahead.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [dy, cube] : ahead) {
    const auto lane = static_cast<std::size_t>(LaneOf(cube->GetTransform().Position().x));
    const bool deadly = dynamic_cast<BombCube*>(cube) || dynamic_cast<MissileCube*>(cube) ||
                        dynamic_cast<FixedCube*>(cube) || dynamic_cast<MoveCube*>(cube);
    // The gun clears a numbered block in its lane if it has the time for it and for all
    // before it; a block beside the aircraft blocks the way across.
    const float time = (dy - 1.8f) / speed;
    work[lane] += std::max(cube->hp(), 1.0f);
    const bool cleared = !deadly && time > 0 && dps * time * 0.3f >= work[lane];
    if (!cleared) nearest[lane] = std::min(nearest[lane], dy);
  }
  int best = current;
  float bestScore = -1e9f;
  for (int lane = 0; lane < 5; ++lane) {
    // Crossing a lane means passing what is beside the aircraft there.
    bool reachable = true;
    for (int l = std::min(lane, current); l <= std::max(lane, current); ++l) {
      if (l != current && nearest[static_cast<std::size_t>(l)] < 2.4f) reachable = false;
    }
    if (!reachable) continue;
    const float score = std::min(nearest[static_cast<std::size_t>(lane)], 30.0f) * 1000 -
                        work[static_cast<std::size_t>(lane)] * 1e-3f -
                        30.0f * static_cast<float>(std::abs(lane - current));
    if (score > bestScore) {
      bestScore = score;
      best = lane;
    }
  }
  const float ppu = UIViewManager::Instance().mainCamera()->PixelsPerUnit();
  const float dx = std::clamp((LaneX(best) - at.x) * ppu, -45.0f, 45.0f);
  const float dy = std::clamp((-5.5f - at.y) * ppu * -1, -20.0f, 20.0f);
  finger_ = finger_ + engine::Vector2{dx, dy};
  if (finger_.x < 120 || finger_.x > 960 || finger_.y < 700 || finger_.y > 1850) {
    app_->Up(finger_);  // lift and take hold again in the middle
    app_->Step();
    finger_ = kHold;
    app_->Down(finger_);
  } else {
    app_->Move(finger_);
  }
  app_->Step();
}

bool BattlePlay::PilotUntil(std::initializer_list<const char*> phases, float seconds) {
  const int frames = static_cast<int>(seconds * 60);
  for (int i = 0; i < frames; ++i) {
    const std::string phase = std::string(BattlePhases::Name(BattlePhases::Current()));
    for (const char* p : phases) {
      if (phase == p) return true;
    }
    if (phase == "running") {
      Pilot();
    } else {
      app_->Step();
    }
  }
  return false;
}

bool BattlePlay::StepUntil(std::initializer_list<const char*> phases, float seconds) {
  const int frames = static_cast<int>(seconds * 60);
  for (int i = 0; i < frames; ++i) {
    const std::string phase = std::string(BattlePhases::Name(BattlePhases::Current()));
    for (const char* p : phases) {
      if (phase == p) return true;
    }
    app_->Step();
  }
  return false;
}

void BattlePlay::EnterBattle(const std::string& kind) {
  if (kind == "gold") {
    TapObject("eventHandlerStartGoldLevel");  // the first visit shows the introduction
    App().StepSeconds(0.5f);
    TapObject("btnEnter");
  } else if (kind == "endless") {
    TapObject("eventHandlerScene");
    App().StepSeconds(0.5f);
    TapObject("btnFirstEnter");  // the first run's introduction
  } else {
    PressAndHold("eventHandlerStart");
  }
}

bool BattlePlay::Screenshot(const std::string& file) {
  return host_->Screenshot(file);
}

void BattlePlay::Revive() {
  Release();
  app_->StepSeconds(0.6f);  // the pop-in
  NextVideoRewarded();
  TapObject("MainCanvas/LayerUI_100/ui_continueview/panel/btnContinue[0]");
  app_->StepSeconds(4);  // the video
}

void BattlePlay::NextVideoRewarded() {
  host_->SetNextVideo("reward");
}

BattlePlay::Claim BattlePlay::ClaimResult(int times) {
  Release();
  Claim claim;
  app_->StepSeconds(0.6f);  // the pop-in
  // No gold cell: the screen shows no gold.
  const auto text =
      host_->TextOf("MainCanvas/LayerUI_100/ui_resultview/panel/rewards/gold[0]/goldText");
  claim.shown = text ? GameUtils::UnitToFloat(*text) : 0;
  claim.before = GameGlobalData::gold;
  if (times == 1) {
    TapObject("btnReward");
  } else {
    // The x3 button shows once a video is loaded again (after the revive's).
    const std::string button = "MainCanvas/LayerUI_100/ui_resultview/panel/btnReward3[0]";
    for (int i = 0; i < 60 * 20 && !host_->ScreenPointOf(button); ++i) app_->Step();
    NextVideoRewarded();
    TapObject(button);
  }
  // The claim sends the coins off and goes home (after the video for x3); read the
  // wallet then, before the board's own earnings run again.
  StepUntil({"none"}, 10);
  claim.after = GameGlobalData::gold;
  return claim;
}

}  // namespace battle_play
