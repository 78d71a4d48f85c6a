// Whole-game frames, no drawing: the home screen with 0, 6 or 12 aircraft; a battle at
// full load (100 blocks, 150 bullets in flight, 30 pickups, the HUD), and at that load
// multiplied to see the cost grow with it; and the frames
// after a level that ended with its bullets in the air. One game is booted for the
// program; each case brings it to its state first.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/GameWiring.h"
#include "engine/base/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Transform.h"
#include "engine/testing/TestApp.h"
#include "game/battle/BattleManagers.h"
#include "game/battle/blocks/CommonCube.h"
#include "game/battle/blocks/CubeManager.h"
#include "game/battle/pickups/GameItemMgr.h"
#include "game/battle/pickups/Pickups.h"
#include "game/battle/shots/Bullet.h"
#include "game/battle/shots/BulletManager.h"
#include "game/battle/shots/Player.h"
#include "game/battle/shots/PlayerManager.h"
#include "game/battle/shots/Shooter.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/GameGlobalData.h"
#include "game/core/ui/UIViewManager.h"
#include "game/economy/MergeGift.h"
#include "game/economy/MergeGiftMgr.h"
#include "game/economy/MergePlace.h"
#include "game/economy/MergeSystem.h"
#include "game/economy/MergeTarget.h"
#include "game/economy/MergeTargetMgr.h"
#include "tests/game/battle/IdleLevelHelp.h"

namespace {

using G = GameGlobalData;

constexpr int kBlocks = 100;
constexpr int kBullets = 150;
constexpr int kVolley = 9;  // bullets a volley of the gun below fires, about
constexpr int kPickups = 30;

class Game {
 public:
  Game() {
    engine::Log::SetEcho(false);
    engine::KeyValueStore& store = app.Store();
    store.SetInt("PlayerNewGuideIndex", -1);  // past the tutorial
    store.SetInt("MergePlaceCount", 12);
    store.SetInt("MergeLockPlaceCount", 0);
    store.SetString("MergeTargets", "[]");
    store.SetInt("GameUnLockID", 12);  // the gift timers run, as in a long game
    store.SetString("MergeOffline", "0");
    game_ = std::make_unique<skymerge::WiredGame>(app.App());
    app.Step(60);
  }

  void Send(const std::string& name, std::any body = {}) {
    ApplicationFacade::Instance().SendNotification(name, std::move(body));
  }

  void Home() {
    if (G::inGame) {
      Send("GAME_MAIN");
      app.Step(60);
    }
  }

  // The board holds exactly `n` aircraft of levels 1..6 and no gift box.
  void Board(int n) {
    Home();
    MergeSystem& board = MergeSystem::Instance();
    for (MergeTarget* t : board.targetMgr()->GetList()) board.Remove(*t);
    for (MergePlace* place : board.GetAllPlaces()) {
      if (auto* gift = place->GetTarget<MergeGift>()) board.giftMgr()->OnDestroy(*gift);
    }
    app.Step(2);
    std::vector<MergePlace*> places = board.GetAllPlaces();
    for (int k = 0; k < n && k < static_cast<int>(places.size()); ++k) {
      board.SpawnNewTarget(k % 6 + 1, *places[std::size_t(k)]);
    }
    app.Step(120);  // placing animations, the gold-per-second update
  }

  // A normal level with standing blocks that no bullet kills, the guns quiet: the
  // frame's loads, `load` times the full load, are set by Keep().
  void FullLoad(int load = 1) {
    Home();
    Send("GAME_START", LevelType::Level);
    app.Step(2);
    BattleManagers::cubeMgr()->SetCubeHelp<battle_test::IdleLevelHelp>();
    BattleManagers::cubeMgr()->OnResume();
    G::isShield = true;
    PlayerManager::Instance().GetLeaderObj()->SetShooting(false);
    const UIViewManager& views = UIViewManager::Instance();
    // Twenty rows on the lane grid from the middle of the screen up: nine in sight, the
    // rest queued above the top edge as the spawner lays them.
    for (int i = 0; i < kBlocks * load; ++i) {
      auto* cube = BattleManagers::cubeMgr()->SpawnNewCube<CommonCube>("Cube/cube_common");
      cube->OnInit({1e9f, i % 5, i / 5, false, -views.screenHeightHalf()});
      BattleManagers::cubeMgr()->AddCube(cube);
    }
    engine::Transform* leader = PlayerManager::Instance().GetLeader();
    muzzle = leader;
    ShooterVO vo;
    vo.FireBulletCount = 220;
    vo.FirePower = 1;
    vo.BulletMoveSpeed = 0.35f;
    vo.FireSpeedMax = PlayerManager::FireSpeedMaxFor(220);
    vo.Type = ShooterType::Change;
    gun.Init(vo, leader);
    for (int i = 0; i < 120; ++i) {
      Keep(load);
      app.Step();
    }
  }

  // Up to two volleys a frame (nine bullets each) while fewer than kBullets fly: a
  // steady stream into the lowest blocks, about 150 in the air; the pickups topped up.
  // At `load` times that, as many more volleys, bullets and pickups.
  void Keep(int load = 1) {
    G::cubeMoveSpeed = 0;
    // Counted once a frame, a volley adding about nine: counting the pool for each volley
    // would cost the frame more than the game's own work at high loads.
    int flying = BulletManager::Instance().FlyingCount(BulletType::SmallBullet);
    for (int volley = 0; volley < 2 * load && flying < kBullets * load; ++volley) {
      gun.Fire();
      flying += kVolley;
    }
    int items = static_cast<int>(BattleManagers::itemMgr()->Items().size());
    for (; items < kPickups * load; ++items) {
      if (auto* item = BattleManagers::itemMgr()->Spawn<GoldItem>()) {
        item->OnShow({1.0, {-2.0f + static_cast<float>(items % 5), 2.0f}});
      }
    }
  }

  // The level won with its bullets in the air; the blocks gone; the result screen up.
  void AfterLevel() {
    FullLoad();
    BattleManagers::cubeMgr()->Cancel();
    Send("GAME_SUCCESS");
    app.Step(240);
  }

  engine::testing::TestApp app;
  std::unique_ptr<skymerge::WiredGame> game_;
  engine::Transform* muzzle = nullptr;
  Vorskel::ShooterChange gun;
};

// Booted once, never torn down: the game's singletons live for the program.
Game& TheGame() {
  static Game* game = new Game;
  return *game;
}

void Counters(benchmark::State& state) {
  const engine::Physics2D& physics = engine::Physics2D::Current();
  state.counters["colliders"] = static_cast<double>(physics.ColliderCount());
  state.counters["pairs"] = static_cast<double>(physics.TriggerPairCount());
}

// The board's gift timers drop boxes now and then (they open into aircraft): the board
// is put back, off the clock, when it no longer holds what the case asks for.
bool BoardIs(int n) {
  MergeSystem& board = MergeSystem::Instance();
  if (static_cast<int>(board.targetMgr()->GetList().size()) != n) return false;
  for (MergePlace* place : board.GetAllPlaces()) {
    if (place->GetTarget<MergeGift>()) return false;
  }
  return true;
}

void BM_HomeFrame(benchmark::State& state) {
  Game& game = TheGame();
  const int n = static_cast<int>(state.range(0));
  game.Board(n);
  int frame = 0;
  for (auto _ : state) {
    game.app.Step();
    if (++frame % 60 == 0 && !BoardIs(n)) {
      state.PauseTiming();
      game.Board(n);
      state.ResumeTiming();
    }
  }
  state.counters["aircraft"] =
      static_cast<double>(MergeSystem::Instance().targetMgr()->GetList().size());
  Counters(state);
}
BENCHMARK(BM_HomeFrame)->Arg(0)->Arg(6)->Arg(12)->Unit(benchmark::kMicrosecond);

// The argument multiplies the full load: the frame's cost should grow with it linearly.
void BM_BattleFrameFullLoad(benchmark::State& state) {
  Game& game = TheGame();
  const int load = static_cast<int>(state.range(0));
  game.FullLoad(load);
  for (auto _ : state) {
    game.Keep(load);
    game.app.Step();
  }
  state.counters["blocks"] = static_cast<double>(BattleManagers::cubeMgr()->Cubes().size());
  state.counters["bullets"] =
      static_cast<double>(BulletManager::Instance().FlyingCount(BulletType::SmallBullet));
  state.counters["pickups"] = static_cast<double>(BattleManagers::itemMgr()->Items().size());
  Counters(state);
}
BENCHMARK(BM_BattleFrameFullLoad)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond);

void BM_BattleFrameAfterLevel(benchmark::State& state) {
  Game& game = TheGame();
  game.AfterLevel();
  for (auto _ : state) game.app.Step();
  state.counters["pooled_bullets"] =
      static_cast<double>(BulletManager::Instance().Count(BulletType::SmallBullet));
  Counters(state);
}
BENCHMARK(BM_BattleFrameAfterLevel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
