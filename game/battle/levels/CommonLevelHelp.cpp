/*
 * Runs a level as up to three stages, each a list of block modules, and lays the modules row by
 * row as cubes. OnUpdate waits out the current pause, asks GetModsData for the stage's list and
 * lays the module at G::subLevelProgress, once for each new value of it. When no stage is left,
 * GameFinish lays the end cube. MaxLevelHelp plays levels past the table by picking a row from its
 * end.
 */
#include "game/battle/levels/CommonLevelHelp.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/battle/BattleManagers.h"
#include "game/battle/blocks/CubeManager.h"
#include "game/battle/blocks/MarkerCubes.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/Condition.h"
#include "game/core/GameDataHelper.h"
#include "game/core/GameGlobalData.h"
#include "game/core/Mediators.h"

using G = GameGlobalData;

void CommonLevelHelp::OnInit() {
  // No real progress equals -1, so the first module counts as new.
  _subPreLevelProgress = -1;
  _duration = 1;
  _curTime = 0;
  GameDataHelper& data = GameDataHelper::Instance();
  data.SetGamingSpeed(0);
  data.SetTotalLevelProgress(G::levelID);
  ApplicationFacade::Instance().SendNotification(Mediators::BATTLE_VIEW_PROGRESS);
  _reverse = data.IsReverse();
}

const LevelStruct& CommonLevelHelp::GetLevelStruct() {
  return GameDataHelper::Instance().GetCurLevelStruct();
}

void CommonLevelHelp::OnUpdate(float time) {
  // The update that fills the wait also returns; with _duration 1 and steps of 0.5, the third
  // update is the first to lay anything.
  if (_curTime < _duration) {
    _curTime += time;
    return;
  }
  if (_subPreLevelProgress == G::subLevelProgress) return;
  const std::vector<int>* mods = GetModsData(GetLevelStruct());
  if (!mods) {
    GameFinish();
    _subPreLevelProgress = G::subLevelProgress;
    return;
  }
  // A stage pause just began: it runs first.
  if (_curTime == 0) return;
  // The lists number modules from 1, the config list from 0: module 5 is index 4.
  Gaming((*mods)[G::subLevelProgress] - 1);
  _subPreLevelProgress = G::subLevelProgress;
}

const std::vector<int>* CommonLevelHelp::GetModsData(const LevelStruct& level) {
  GameDataHelper& data = GameDataHelper::Instance();
  // Moves past finished stages until one still has a module to lay; an empty stage is passed over
  // the same way. The loop ends because levelProgress grows each time and anything past 2 returns
  // null.
  for (;;) {
    int subLevel = 0;
    switch (G::levelProgress) {
      case 0:
        subLevel = level.Level1;
        break;
      case 1:
        subLevel = level.Level2;
        break;
      case 2:
        subLevel = level.Level3;
        break;
      default:
        return nullptr;
    }
    const std::vector<int>& ids = data.GetSubLevelMod(subLevel);
    if (G::subLevelProgress < static_cast<int>(ids.size())) return &ids;
    ++G::levelProgress;
    // A new stage opens with speed 0 and a pause of 3, except during a super rush, when its first
    // module follows at once.
    if (!G::isSuper) {
      if (G::levelProgress < static_cast<int>(Condition::CUBE_MOVE_SPEEDS.size())) {
        data.SetGamingSpeed(0);
        _duration = 3;
        _curTime = 0;
      }
    }
    // After a stage of one module the last handled progress is 0, the same as the new start;
    // without this reset the next stage would never be laid.
    _subPreLevelProgress = -1;
    G::subLevelProgress = 0;
  }
}

void CommonLevelHelp::Gaming(int modIndex) {
  const float rate = GameDataHelper::Instance().GetSubLevelHpRate(G::levelID, G::levelProgress,
                                                                  G::levelDynamicRate);
  LayModule(modIndex, _reverse, rate, {});
}

void CommonLevelHelp::LayModule(int modIndex, bool reverse, float rate,
                                const ModuleOptions& options) {
  const auto& configs = LevelModConfig::configList();
  if (modIndex < 0 || modIndex >= static_cast<int>(configs.size())) {
    engine::Log::Error("CommonLevelHelp: no block module " + std::to_string(modIndex + 1));
    return;
  }
  CubeManager* manager = BattleManagers::cubeMgr();
  if (!manager) return;
  GameDataHelper& data = GameDataHelper::Instance();
  const LevelModGrid grid =
      reverse ? data.GetReverseLevelMod(configs[modIndex]) : configs[modIndex];
  engine::Random& random = engine::Random::Shared();
  std::vector<CubeObject*> cubes;
  std::vector<int> lanes;
  const int rows = static_cast<int>(grid.size());
  for (int r = 0; r < rows; ++r) {
    // One marker a row, in the middle lane, but none on the last row.
    if (options.progressMarkers && r != rows - 1) {
      if (auto* marker = manager->SpawnNewCube<ProgressCube>("Cube/cube_progress")) {
        marker->OnInit({0, 2, r});
        cubes.push_back(marker);
      }
    }
    const LevelModRow& row = grid[r];
    int n = 0;
    for (int cell : row) {
      const int b = cell - 1;
      if (b >= 0 && b < static_cast<int>(G::cubeJson.size()) && G::cubeJson[b].HpType == 0) ++n;
    }
    // Lanes are drawn at random without repeats, so the pool below doesn't favour one side. Each
    // pick is erased before any continue, so the list is empty again when the next row refills it.
    for (int lane = 0; lane < 5; ++lane) lanes.push_back(lane);
    // Health shared by the row's HpType 0 blocks. With 3 blocks, rate 10 and factor 1 the pool is
    // 30: if the first two draw 20 and 15 it falls to -5, and the third gets the fallback of 5.
    float pool = static_cast<float>(n) * rate * options.poolFactor;
    for (int k = 0; k < 5; ++k) {
      const int pick = random.Range(0, static_cast<int>(lanes.size()));
      const int lane = lanes[pick];
      lanes.erase(lanes.begin() + pick);
      const int b = row[lane] - 1;
      if (b < 0) continue;
      if (b >= static_cast<int>(G::cubeJson.size())) {
        engine::Log::Error("CommonLevelHelp: no block row " + std::to_string(b + 1));
        continue;
      }
      const CubeStruct& cubeRow = G::cubeJson[b];
      const std::string layout =
          options.lowRowLayout && b <= 5 ? std::string(options.lowRowLayout) : cubeRow.PrefabeName;
      CubeObject* cube = manager->SpawnNewCube<CubeObject>(layout);
      if (!cube) continue;
      float hp = 1;
      if (cubeRow.HpType == 1) {
        hp = data.GetCubeHp(rate, b);
      } else if (cubeRow.HpType != 0) {
        hp = 1;
      } else if (n > 0 && pool > 1) {
        hp = data.GetCubeHp(rate, b);
        pool -= hp;
        --n;
      } else {
        // Once the pool is used up, a block gets half the rate but at least 1: a rate of 1.5 gives
        // 1, not 0.75.
        hp = std::max(1.0f, rate * 0.5f);
      }
      cube->OnInit({hp, lane, r});
      cubes.push_back(cube);
    }
  }
  manager->AddCubes(cubes);
}

void CommonLevelHelp::GameFinish() {
  CubeManager* manager = BattleManagers::cubeMgr();
  if (!manager) return;
  if (auto* end = manager->SpawnNewCube<EndCube>("Cube/cube_end")) {
    end->OnInit({1, 0, 2});
    manager->AddCube(end);
  }
}

void MaxLevelHelp::OnInit() {
  CommonLevelHelp::OnInit();
  // Cycles through the table's last hundred rows: with 300 rows, a maxLevel of 205 gives 300 + 5 -
  // 100 = row 205, and 299 gives the last, 299. The table needs at least 100 rows for this to stay
  // in range.
  _tempLevel = static_cast<int>(G::levelJson.size()) + (G::maxLevel % 100) - 100;
  // Must follow the base OnInit, which has just set the total from G::levelID.
  GameDataHelper::Instance().SetTotalLevelProgress(_tempLevel);
}

const LevelStruct& MaxLevelHelp::GetLevelStruct() {
  return GameDataHelper::Instance().GetLevelStruct(_tempLevel);
}
