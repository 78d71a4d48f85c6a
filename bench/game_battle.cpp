// Whole-game frames, no drawing: the home screen with 0, 6 or 12 aircraft; a battle at
// full load (100 blocks, 150 bullets in flight, 30 pickups, the HUD), and at that load
// multiplied to see the cost grow with it; and the frames
// after a level that ended with its bullets in the air. One game is booted for the
// program; each case brings it to its state first.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/GameWiring.h"
#include "engine/app/SceneScriptHost.h"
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
#include "game/core/Mediators.h"
#include "game/core/ui/UIViewManager.h"
#include "game/economy/MergeGift.h"
#include "game/economy/MergeGiftMgr.h"
#include "game/economy/MergePlace.h"
#include "game/economy/MergeSystem.h"
#include "game/economy/MergeTarget.h"
#include "game/economy/MergeTargetMgr.h"
#include "game/economy/gift/PlaneMGiftHelper.h"
#include "game/rewards/AirdropManager.h"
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
    // The gift timers run, as in a long game; 14 is the level that opens the twelfth
    // place (each level opens what MergeTarget.json's UnLockPlace says: at 12, 11 places).
    store.SetInt("GameUnLockID", 14);
    store.SetString("MergeOffline", "0");
    game_ = std::make_unique<skymerge::WiredGame>(app.App());
    app.Step(60);
    // The world the cases find: the pools as a level at full load leaves them (the
    // blocks, bullets and effects they keep cost every later frame; the heavier loads
    // grow them further), and the home the one a level returns to (the first, at
    // start-up, still has the battle layer on under it).
    FullLoad();
    Home();
    HoldVisitors();
    app.Step(2);
    homeScreens_ = engine::SceneScriptHost(app.App()).OpenScreens();
  }

  void Send(const std::string& name, std::any body = {}) {
    ApplicationFacade::Instance().SendNotification(name, std::move(body));
  }

  // Home as a player goes there: a result screen left by its claim button (which hides
  // it and sends "GAME_MAIN"), any other battle screen by "GAME_MAIN".
  void Home() {
    if (!G::inGame) return;
    engine::SceneScriptHost host(app.App());
    const std::vector<std::string> open = host.OpenScreens();
    if (std::find(open.begin(), open.end(), "ResultView") != open.end()) {
      if (const auto claim = host.ScreenPointOf("btnReward")) app.Tap(*claim);
    }
    if (G::inGame) Send("GAME_MAIN");
    app.Step(60);
  }

  // "" when the open screens are those the home showed after set-up, else the open ones.
  std::string HomeScreens() {
    const std::vector<std::string> open = engine::SceneScriptHost(app.App()).OpenScreens();
    if (open == homeScreens_) return "";
    std::string names;
    for (const std::string& name : open) names += " " + name;
    return "open screens:" + names;
  }

  // The board holds exactly `n` aircraft of levels 1..6 on its first free places, no gift
  // box, and none waiting to drop; what is wrong when it cannot ("" when it does).
  std::string Board(int n) {
    Home();
    MergeSystem& board = MergeSystem::Instance();
    for (MergeTarget* t : board.targetMgr()->GetList()) board.Remove(*t);
    for (MergePlace* place : board.GetAllPlaces()) {
      if (auto* gift = place->GetTarget<MergeGift>()) board.giftMgr()->OnDestroy(*gift);
    }
    // Boxes queued by the cases before (a level's rewards, a full board's timers) would
    // drop onto the free places.
    if (PlaneMGiftHelper* gifts = PlaneMGiftHelper::OfBoard()) {
      gifts->cacheList.clear();
      gifts->planeUpIds.clear();
      gifts->isAdsCache = gifts->isCommonCache = false;
    }
    HoldVisitors();
    app.Step(2);
    int placed = 0;
    for (MergePlace* place : board.GetAllPlaces()) {
      if (placed == n) break;
      if (place->IsEmptyAndNotLock() && board.SpawnNewTarget(placed % 6 + 1, *place)) ++placed;
    }
    if (placed < n) {
      return "the board took " + std::to_string(placed) + " of " + std::to_string(n) +
             " aircraft (" + std::to_string(board.GetAllPlaces().size()) + " places)";
    }
    app.Step(120);  // placing animations, the gold-per-second update
    return HomeHolds(n);
  }

  // What visits the home now and then held off, so that each frame shows the same
  // screen: an airdrop's crate (closed, none scheduled) and the gift timers (a box every
  // 30 s, an ads crate), put back to their start more often than they fire.
  void HoldVisitors() {
    Send(Mediators::AirDrop_Obj_CLOSE);
    AirdropManager::Instance().timer.Cancel();
    if (PlaneMGiftHelper* gifts = PlaneMGiftHelper::OfBoard()) {
      gifts->commonTime = gifts->adsTime = 0;
    }
  }

  // "" when the home shows its screens and the board `n` aircraft and no gift box, else
  // what differs.
  std::string HomeHolds(int n) {
    if (std::string screens = HomeScreens(); !screens.empty()) return screens;
    return BoardHolds(n);
  }

  // "" when the board holds `n` aircraft and no gift box, else what it holds.
  static std::string BoardHolds(int n) {
    MergeSystem& board = MergeSystem::Instance();
    const int aircraft = static_cast<int>(board.targetMgr()->GetList().size());
    int boxes = 0;
    for (MergePlace* place : board.GetAllPlaces()) boxes += place->GetTarget<MergeGift>() ? 1 : 0;
    if (aircraft == n && boxes == 0) return "";
    return "the board holds " + std::to_string(aircraft) + " aircraft and " +
           std::to_string(boxes) + " gift boxes, not " + std::to_string(n) + " aircraft";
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

 private:
  std::vector<std::string> homeScreens_;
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

// Frames at home with the board as Board() set it. Checked off the clock every 600 frames
// (10 s, a third of the first gift timer's wait), the visitors held off again then, and
// after the last: nothing but a box or a crate's reward adds to the board, nor anything
// but a finger takes from it, so a home that still holds its aircraft held them in every
// frame between.
void BM_HomeFrame(benchmark::State& state) {
  Game& game = TheGame();
  const int n = static_cast<int>(state.range(0));
  if (const std::string wrong = game.Board(n); !wrong.empty()) {
    state.SkipWithError(("set-up: " + wrong).c_str());
    return;
  }
  int frame = 0;
  std::string wrong;
  for (auto _ : state) {
    game.app.Step();
    if (++frame % 600 == 0) {
      state.PauseTiming();
      wrong = game.HomeHolds(n);
      game.HoldVisitors();
      state.ResumeTiming();
      if (!wrong.empty()) break;
    }
  }
  if (wrong.empty()) wrong = game.HomeHolds(n);
  if (!wrong.empty()) {
    state.SkipWithError(("after " + std::to_string(frame) + " frames: " + wrong).c_str());
    return;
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
