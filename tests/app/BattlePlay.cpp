#include "tests/app/BattlePlay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/android/AdSdkSimulator.h"
#include "engine/android/AndroidPlatform.h"
#include "engine/app/Application.h"
#include "engine/render/WindowLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/BattleManagers.h"
#include "game/battle/BattlePhase.h"
#include "game/battle/blocks/BombCubes.h"
#include "game/battle/blocks/BossCube.h"
#include "game/battle/blocks/CubeManager.h"
#include "game/battle/blocks/ItemCubes.h"
#include "game/battle/blocks/MarkerCubes.h"
#include "game/battle/blocks/ObstacleCubes.h"
#include "game/battle/shots/Player.h"
#include "game/battle/shots/PlayerManager.h"
#include "game/battle/shots/Shooter.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameUtils.h"
#include "game/core/ui/UIViewManager.h"
#include "tests/app/WholeGame.h"

namespace battle_play {
namespace {

constexpr engine::Vector2 kHold{540, 1500};  // below the HUD, over the battle
constexpr float kCellSize = 2.13f;           // a block's sprite, the lane grid's pitch
constexpr float kPlaneHalfHeight = 0.6f;     // the aircraft's contact box
constexpr float kFlyY = -8.2f;               // low, for more time to shoot
constexpr float kBulletEndY = 11;            // bullets fly no higher
constexpr float kNever = 1e6f;

float LaneX(int lane) {
  return CubeObject::GridPosition(kCellSize, kCellSize, lane, 0).x;
}
int LaneOf(float x) {
  return std::clamp(static_cast<int>(std::lround((x - LaneX(0)) / kCellSize)), 0, 4);
}

// What a block in a lane means to the aircraft below it.
enum class Ahead { Shoot, Wall, Pickup, Rush };

struct Block {
  float bottom;  // lower edge of its box
  float top;
  float hp;
  Ahead kind;
};

// The places play has opened at an unlocked level: levels 4, 6, ..., 14 each open one.
int PlacesAt(int unlocked) {
  int places = 6;
  for (int level = 4; level <= std::min(unlocked, 14); level += 2) ++places;
  return places;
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
  store.SetInt("MergePlaceCount", start.places > 0 ? start.places : PlacesAt(start.unlockID));
  store.SetInt("MergeLockPlaceCount", start.lockedPlaces);
  store.SetString("MergeTargets", start.aircraft);
  game_ = std::make_unique<skymerge::WiredGame>(app_->App());
  host_ = std::make_unique<engine::SceneScriptHost>(app_->App());
  app_->StepSeconds(1);
}

BattlePlay::~BattlePlay() {
  host_.reset();
  EndWholeGame(game_);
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
  CubeManager* cubes = BattleManagers::cubeMgr();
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
  // What the gun takes off a block per second, all bullets of a volley on it.
  float dps = 0;
  if (Shooter* gun = plane->shooter(); gun && gun->distance() > 0) {
    dps = gun->atk() * (gun->fireCountFrame() + gun->fireOffset()) / gun->distance();
  }
  dps *= 0.85f;  // bullets still flying to a block that already broke
  const float speed = std::max(GameGlobalData::cubeMoveSpeed, 0.5f);
  const float planeTop = at.y + kPlaneHalfHeight;
  const float planeBottom = at.y - kPlaneHalfHeight;

  // The blocks of each lane, lowest first. Fixed, moving and missile blocks take no
  // damage: walls. Pickup blocks are flown into. The boss spans the lanes: shoot it.
  std::array<std::vector<Block>, 5> lanes;
  for (CubeObject* cube : cubes->Cubes()) {
    if (cube->isDirty || dynamic_cast<MarkerCube*>(cube) || dynamic_cast<BossCube*>(cube)) continue;
    const engine::Vector3 p = cube->GetTransform().Position();
    Ahead kind = Ahead::Shoot;
    if (dynamic_cast<FixedCube*>(cube) || dynamic_cast<MoveCube*>(cube) ||
        dynamic_cast<MissileCube*>(cube)) {
      kind = Ahead::Wall;
    } else if (auto* pickup = dynamic_cast<ItemPickupCube*>(cube)) {
      // A super rush rams whatever follows; a shield lets it pass.
      const bool protects = pickup->kind == ItemPickupCube::Kind::Super ||
                            pickup->kind == ItemPickupCube::Kind::Shield;
      kind = protects ? Ahead::Rush : Ahead::Pickup;
    }
    const Block block{p.y - cube->heightHalf(), p.y + cube->heightHalf(),
                      std::max(cube->hp(), 1.0f), kind};
    const int lane = LaneOf(p.x);
    lanes[static_cast<std::size_t>(lane)].push_back(block);
    // A moving block slides across: it closes the lanes beside it too.
    if (dynamic_cast<MoveCube*>(cube)) {
      if (lane > 0) lanes[static_cast<std::size_t>(lane - 1)].push_back(block);
      if (lane < 4) lanes[static_cast<std::size_t>(lane + 1)].push_back(block);
    }
  }
  for (auto& lane : lanes) {
    std::sort(lane.begin(), lane.end(),
              [](const Block& a, const Block& b) { return a.bottom < b.bottom; });
  }

  // Held from `arrive` seconds on, when does a lane's first block the gun cannot break in
  // time reach the aircraft (kNever: none does)? `slack` is the closest call on the way
  // and `pickups` the pickups flown into.
  struct Plan {
    float death = kNever;
    float slack = kNever;
    int pickups = 0;
    bool later = false;  // needs a slide into another lane on the way
  };
  auto evaluate = [&](int laneIndex, float arrive) {
    Plan plan;
    float gunFree = arrive;
    for (const Block& b : lanes[static_cast<std::size_t>(laneIndex)]) {
      if (b.top - speed * arrive < planeBottom) continue;  // passed by then
      const float contact = std::max(0.0f, (b.bottom - planeTop) / speed);
      if (b.kind == Ahead::Pickup) {
        ++plan.pickups;
        continue;
      }
      if (b.kind == Ahead::Rush) {
        plan.pickups += 3;
        break;  // safe from here on
      }
      if (b.kind == Ahead::Wall) {
        plan.death = contact;
        break;
      }
      const float inRange = std::max(0.0f, (b.bottom - kBulletEndY) / speed);
      const float flight = std::max(0.0f, b.bottom - speed * gunFree - at.y) / 35.0f + 0.1f;
      const float broken = std::max(gunFree, inRange) + (dps > 0 ? b.hp / dps : kNever) + flight;
      if (broken > contact) {
        plan.death = contact;
        break;
      }
      plan.slack = std::min(plan.slack, contact - broken);
      gunFree = broken - flight;
    }
    return plan;
  };

  // Sliding across a lane from `from` seconds on means passing what stands beside the
  // aircraft there until `to`.
  auto besideIn = [&](int laneIndex, float from, float to) {
    for (const Block& b : lanes[static_cast<std::size_t>(laneIndex)]) {
      if (b.kind == Ahead::Pickup || b.kind == Ahead::Rush) continue;
      if (b.bottom - speed * to < planeTop + 0.05f && b.top - speed * from > planeBottom - 0.05f) {
        return true;
      }
    }
    return false;
  };
  auto slideClear = [&](int from, int to, float start, float end) {
    for (int l = std::min(from, to); l <= std::max(from, to); ++l) {
      if (l != from && besideIn(l, start, end)) return false;
    }
    return true;
  };
  constexpr float kSlidePerLane = 0.06f;  // a quick swipe: 90 pixels a frame
  // Holding a lane, and once it would close, sliding into another one through a gap.
  auto withSwitch = [&](int laneIndex, float arrive) {
    Plan plan = evaluate(laneIndex, arrive);
    if (plan.death >= kNever) return plan;
    Plan best = plan;
    for (float when = arrive; when < plan.death; when += 0.05f) {
      for (int other = 0; other < 5; ++other) {
        if (other == laneIndex) continue;
        const float slide = kSlidePerLane * static_cast<float>(std::abs(other - laneIndex));
        if (!slideClear(laneIndex, other, when, when + slide + 0.05f)) continue;
        Plan next = evaluate(other, when + slide);
        next.later = true;
        if (next.death > best.death || (next.death == best.death && next.slack > best.slack)) {
          best = next;
        }
      }
      if (best.death >= kNever) break;
    }
    return best;
  };

  int best = current;
  float bestScore = -1e18f;
  const bool rushing = GameGlobalData::isSuper;
  for (int lane = 0; lane < 5; ++lane) {
    const int steps = std::abs(lane - current);
    const float arrive = kSlidePerLane * static_cast<float>(steps);
    if (!slideClear(current, lane, 0, arrive + 0.1f)) continue;
    const Plan plan = withSwitch(lane, arrive);
    // Live longest; then the widest margin, pickups on the way, and the least sliding.
    float score = std::min(plan.death, 60.0f) * 1e4f + std::min(plan.slack, 5.0f) * 100 +
                  static_cast<float>(plan.pickups) * 150 - static_cast<float>(steps) * 20 -
                  (plan.later ? 300.0f : 0.0f);  // slide now rather than at the last moment
    if (lane == current) score += 40;            // no dithering between equal lanes
    if (rushing) score = lane == current ? 1 : 0;
    if (score > bestScore) {
      bestScore = score;
      best = lane;
    }
  }
  SteerTowards(at, LaneX(best), kFlyY);
}

void BattlePlay::HoldLane(int lane) {
  Player* plane = PlayerManager::Instance().GetLeaderObj();
  if (!plane) {
    app_->Step();
    return;
  }
  if (!holding_) {
    finger_ = kHold;
    app_->Down(finger_);
    holding_ = true;
  }
  const engine::Vector3 at = plane->GetTransform().Position();
  SteerTowards(at, LaneX(lane), at.y);
}

int BattlePlay::AircraftLane() {
  Player* plane = PlayerManager::Instance().GetLeaderObj();
  return plane ? LaneOf(plane->GetTransform().Position().x) : -1;
}

void BattlePlay::SteerTowards(const engine::Vector3& at, float x, float y) {
  const float ppu = UIViewManager::Instance().mainCamera()->PixelsPerUnit();
  const float dx = std::clamp((x - at.x) * ppu, -90.0f, 90.0f);
  const float dy = std::clamp((y - at.y) * ppu * -1, -20.0f, 20.0f);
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
  return engine::SavePicture(app_->App().GetRenderWorld(), file);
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
