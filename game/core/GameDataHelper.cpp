/*
 * Turns configuration rows and the shared battle state into numbers the game can use: hit points,
 * damage, speeds, prices, bosses and progress. Everything is read from or written to the static
 * fields of GameGlobalData, so its tables must be loaded first, and references returned here point
 * straight into them. A hit-point figure is built in layers: aircraft damage gives a dynamic rate,
 * a stage or boss rate scales it, and repeated failures may ease it. Some calls also change shared
 * state, such as the endless boss draw, the level advance and the scene buffs.
 */
#include "game/core/GameDataHelper.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/timer/Timers.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/Condition.h"
#include "game/core/GameDataLinks.h"
#include "game/core/GameGlobalData.h"
#include "game/core/Mediators.h"

namespace {

using G = GameGlobalData;

constexpr double kLongBuffSeconds = 315360000;  // ten years of 365 days

// Strict lookup with a zero-based index, for tables where a substitute row would hide a
// configuration error. Callers holding one-based ids subtract 1 first, so id 0 arrives as -1 and
// throws.
template <class T>
const T& RowOrThrow(const std::vector<T>& rows, int index, const char* table) {
  if (index < 0 || index >= static_cast<int>(rows.size())) {
    throw engine::OutOfRange(std::string(table) + ": no row " + std::to_string(index) + " (" +
                             std::to_string(rows.size()) + " rows)");
  }
  return rows[index];
}

}  // namespace

// Aircraft ids start at 1: id 1 is rows[0]. With 40 rows, id 41 gives the last row and id 0 the
// first. Only an empty table throws, as there is no row to fall back to.
const MergeTargetStruct& GameDataHelper::GetPlaneStruct(int id) {
  const auto& rows = G::mergeTargetJson;
  if (rows.empty()) throw engine::OutOfRange("GetPlaneStruct: the aircraft table is empty");
  if (id > static_cast<int>(rows.size())) {
    engine::Log::Warning("GetCurPlaneStruct plane id is null");
    return rows.back();
  }
  if (id < 1) {
    engine::Log::Warning("GetPlaneStruct: aircraft id " + std::to_string(id) + " read as 1");
    return rows.front();
  }
  return rows[id - 1];
}

// Keeps what follows the last underscore, so "a_b_12" gives "12"; a name without one is returned
// whole.
std::string GameDataHelper::GetPlaneResID(int id) {
  const std::string& name = GetPlaneStruct(id).PrefabeName;
  std::size_t cut = name.rfind('_');
  return cut == std::string::npos ? name : name.substr(cut + 1);
}

// Levels count from 0, unlike aircraft and item ids. Running past the end gives no warning because
// levelID normally gets there once the table is finished: with 300 rows, level 300 reads row 299.
const LevelStruct& GameDataHelper::GetLevelStruct(int level) {
  const auto& rows = G::levelJson;
  if (rows.empty()) throw engine::OutOfRange("GetLevelStruct: the level table is empty");
  if (level >= static_cast<int>(rows.size())) return rows.back();
  if (level < 0) {
    engine::Log::Warning("GetLevelStruct: level " + std::to_string(level) + " read as 0");
    return rows.front();
  }
  return rows[level];
}

const LevelStruct& GameDataHelper::GetCurLevelStruct() {
  return GetLevelStruct(G::levelID);
}

// True only when levelID is past the last row, not on it: with 300 rows, 299 is still an ordinary
// level and 300 is the maximum.
bool GameDataHelper::IsMaxCurLevel() {
  return G::levelID >= static_cast<int>(G::levelJson.size());
}

const std::vector<int>& GameDataHelper::GetSubLevelMod(int id) {
  return RowOrThrow(G::subLevelJson, id - 1, "Json/SubLevel").Levels;
}

// The row is returned for writing. A change made through it alters the shared table for every
// later reader until the tables are loaded again.
ItemStruct& GameDataHelper::GetItemStruct(int id) {
  auto& rows = G::itemJson;
  if (rows.empty()) throw engine::OutOfRange("GetItemStruct: the item table is empty");
  if (id - 1 >= static_cast<int>(rows.size())) {
    engine::Log::Warning("GetItemStruct Item id is null");
    return rows.back();
  }
  if (id < 1) {
    engine::Log::Warning("GetItemStruct: item id " + std::to_string(id) + " read as 1");
    return rows.front();
  }
  return rows[id - 1];
}

// Not a plain lookup in endless mode: each call moves the count on, so call it once per boss.
const BossConfigStruct& GameDataHelper::GetBossConfigStruct() {
  const auto& bosses = G::BossConfigJson;
  if (bosses.empty()) throw engine::OutOfRange("GetBossConfigStruct: the boss table is empty");
  const int count = static_cast<int>(bosses.size());
  if (G::gameType == LevelType::Endless) {
    // The count is reset to -1, so the first call reads row 0. With 10 bosses, calls 1 to 10 give
    // rows 0 to 9 in order, and later calls draw from rows 6 to 9.
    G::endlessBossCount += 1;
    if (G::endlessBossCount < count) return bosses[G::endlessBossCount];
    int first = std::max(0, count - 4);
    return bosses[engine::Random::Shared().Range(first, count)];
  }
  const LevelStruct* level = &GetCurLevelStruct();
  if (IsMaxCurLevel()) {
    // The last hundred rows repeat; a short table or a corrupt count must not reach
    // before the first row (GetLevelStruct clamps).
    int rows = static_cast<int>(G::levelJson.size());
    // The double remainder keeps the cycle within 0 to 99 even for a negative count: -1 becomes
    // 99. With 300 rows, a maxLevel of 7 or 107 picks row 207.
    int cycle = ((G::maxLevel % 100) + 100) % 100;
    level = &GetLevelStruct(rows + cycle - 100);
  }
  int index = level->BossID - 1;
  if (index < 0 || index >= count) {
    engine::Log::Warning("GetBossConfigStruct: level " + std::to_string(level->ID) + " has boss " +
                         std::to_string(level->BossID) + "; using the first");
    return bosses.front();
  }
  return bosses[index];
}

const BossSkillConfigStruct& GameDataHelper::GetBossSkillConfigById(int skillId) {
  const auto& skills = G::BossSkillConfigJson;
  if (skills.empty()) throw engine::OutOfRange("GetBossSkillConfigById: no skill rows");
  for (const auto& row : skills) {
    if (row.ID == skillId) return row;
  }
  return skills.front();
}

// Speed counts in full up to 50, where both terms are equal; beyond that each extra point adds
// only 0.75. Speed 90 counts as 80, so an Atk of 10 gives 800.
float GameDataHelper::GetPlaneDPS(int id) {
  const MergeTargetStruct& row = GetPlaneStruct(id);
  float atk = static_cast<float>(row.Atk);
  float speed = static_cast<float>(row.Speed);
  return atk * std::min(speed, speed * 0.75f + 12.5f);
}

// The damage is cut only when the aircraft is ahead of the level. For levelID 9 and aircraft 8 the
// exponent is 12 - 10 = 2, giving a factor of 1 / 1.21, about 0.83. At zero or below the factor
// stays 1.
float GameDataHelper::GetLevelDynamicRate(int levelID, int maxPlaneID) {
  float exponent = maxPlaneID * 1.5f - static_cast<float>(levelID + 1);
  return GetPlaneDPS(maxPlaneID) * std::min(1.0f, 1.0f / std::pow(1.1f, exponent));
}

// Aircraft up to 20 keep the full rate; above that each id takes off about one percent, so 30
// gives about 0.905.
float GameDataHelper::GetEndlessLevelDynamicRate(int maxPlaneID) {
  return GetPlaneDPS(maxPlaneID) *
         std::min(1.0f, std::pow(1.01f, static_cast<float>(20 - maxPlaneID)));
}

// No easing for 0 or 1 failures; 3 give 0.81, and from 6 on the floor of 0.6 applies, since 0.9 to
// the fifth is about 0.59.
float GameDataHelper::GetHpRateWithEasyGrade() {
  float factor = std::pow(0.9f, static_cast<float>(std::max(G::levelFailCount - 1, 0)));
  return std::max(factor, 0.6f);
}

// subLevel counts from 0, and values other than 1 and 2 use the first stage's rate.
float GameDataHelper::GetSubLevelHpRate(int levelID, int subLevel, float levelDynamicRate) {
  const LevelStruct& row = GetLevelStruct(levelID);
  double stage = subLevel == 1 ? row.Level2Rate : subLevel == 2 ? row.Level3Rate : row.Level1Rate;
  return static_cast<float>(stage) * levelDynamicRate * GetHpRateWithEasyGrade();
}

float GameDataHelper::GetSubLevelHpRateWithGoldLevel(float levelDynamicRate, int subLevel) {
  const GoldLevelStruct& row = RowOrThrow(G::goldLevelJson, 0, "Json/GoldLevel");
  double stage = subLevel == 1 ? row.Level2Rate : row.Level1Rate;
  return static_cast<float>(stage) * levelDynamicRate;
}

float GameDataHelper::GetSubLevelHpRateWithEndlessLevel(float levelDynamicRate, int subLevel) {
  return static_cast<float>(RowOrThrow(G::endlessJson, subLevel, "Json/EndlessLevel").HpRate) *
         levelDynamicRate;
}

// In a level, a rate of 100, a base of 5, a row rate of 2 and 3 failures give 100 * 5 * 2 * 0.81 =
// 810. Endless mode uses neither the row rate nor the easing.
float GameDataHelper::GetBossHp(float baseHp) {
  if (G::gameType == LevelType::Endless) return G::endlessLevelDynamicRate * baseHp;
  return G::levelDynamicRate * baseHp * GetBossLevelHpRate() * GetHpRateWithEasyGrade();
}

// Same as GetBossHp but without the failure easing, so the example there gives 1000.
float GameDataHelper::GetBossSkillCubeHp(float baseHp) {
  if (G::gameType == LevelType::Endless) return G::endlessLevelDynamicRate * baseHp;
  return G::levelDynamicRate * baseHp * GetBossLevelHpRate();
}

// Past the table's end this reads the last level row, even though the boss itself comes from the
// cycled row.
float GameDataHelper::GetBossLevelHpRate() {
  return static_cast<float>(GetCurLevelStruct().BossAndCubeHpRate);
}

float GameDataHelper::GetCubeTotalHp(float subRate, int count) {
  return static_cast<float>(count) * subRate * 0.5f;
}

// The id is a zero-based row index. One RandomHp value means a fixed draw, none means 1.
float GameDataHelper::GetCubeHp(float subRate, int id) {
  const CubeStruct& row = RowOrThrow(G::cubeJson, id, "Json/Cube");
  float low = row.RandomHp.size() > 0 ? static_cast<float>(row.RandomHp[0]) : 1.0f;
  float high = row.RandomHp.size() > 1 ? static_cast<float>(row.RandomHp[1]) : low;
  float r = engine::Random::Shared().Range(low, high);
  return std::max(1.0f, r * subRate);
}

// Grows 20 percent per unlocked step from unlockID 1. Earnings of 50, unlockID 3 and a multiple of
// 10 give 50 * 1.44 * 10 = 720. The result is 0 while the board reports no earnings.
double GameDataHelper::GetGamingGoldValue(double multiple) {
  const double earning = Port<GameDataLinks>::Get().EarningDuration();
  float power = std::pow(1.2f, static_cast<float>(G::unlockID - 1));
  return earning * power * multiple;
}

float GameDataHelper::GetPlaneCost(float cost) {
  return (1.0f - static_cast<float>(G::sceneBuffBuyCost) / 100.0f) * cost;
}

bool GameDataHelper::IsUnHurt() {
  return G::isShield || G::isSuper || G::isGoldLevelWin || G::isBattleWon;
}

// isDie alone does not block pickups; it does so only together with isGoldLevelWin.
bool GameDataHelper::IsCanGetItem() {
  return !(G::isDie && G::isGoldLevelWin) && !G::isResultOpen;
}

bool GameDataHelper::IsReverse() {
  int r = engine::Random::Shared().Range(0, 100);
  switch (G::gameType) {
    case LevelType::Level:
      return r > 50 && G::levelID > 30;
    case LevelType::Gold:
    case LevelType::Endless:
      return r > 50;
  }
  return false;
}

// Works on a copy so the grid passed in stays as configured; a row 1, 0, 2 becomes 2, 0, 1.
LevelModGrid GameDataHelper::GetReverseLevelMod(const LevelModGrid& grid) {
  LevelModGrid mirrored = grid;
  for (LevelModRow& row : mirrored) std::reverse(row.begin(), row.end());
  return mirrored;
}

// The limit is tested before adding. With 300 rows, 299 plus 1 gives levelID 300; the next call
// leaves levelID there and adds to maxLevel, which drives the boss cycle.
void GameDataHelper::AddLevel(int value) {
  if (IsMaxCurLevel()) {
    G::levelID = static_cast<int>(G::levelJson.size());
    engine::Log::Message("###" + std::to_string(value));
    G::maxLevel += value;
  } else {
    G::levelID += value;
  }
}

void GameDataHelper::AddLevelProgress(float value) {
  G::curlevelProgress += value;
  ApplicationFacade::Instance().SendNotification(Mediators::BATTLE_VIEW_PROGRESS);
}

// Modules of 11 and 9 rows add 10 + 8 = 18 units. Module ids start at 1, and an unknown one
// throws.
int GameDataHelper::GetLevelLength(int levelID) {
  const LevelStruct& row = GetLevelStruct(levelID);
  const auto& mods = LevelModConfig::configList();
  int total = 0;
  for (int sub : {row.Level1, row.Level2, row.Level3}) {
    for (int m : GetSubLevelMod(sub)) {
      total += static_cast<int>(RowOrThrow(mods, m - 1, "LevelModConfig").size()) - 1;
    }
  }
  return total;
}

void GameDataHelper::SetTotalLevelProgress(int levelID) {
  G::levelTotalProgress = GetLevelLength(levelID);
}

void GameDataHelper::SetTotalLevelProgress() {
  SetTotalLevelProgress(G::levelID);
}

// Reading also records: a current run beyond the stored best replaces it first.
float GameDataHelper::GetEndlessBestDistance() {
  if (G::curlevelProgress > G::endlessBestDistance) G::endlessBestDistance = G::curlevelProgress;
  return G::endlessBestDistance;
}

float GameDataHelper::NormalSpeed() {
  switch (G::gameType) {
    case LevelType::Gold:
      return Condition::CUBE_MOVE_SPEED_GOLD_LEVEL;
    case LevelType::Endless:
      return G::endlessSpeedOffset + Condition::ENDLESS_LEVEL_CUBE_MOVE;
    case LevelType::Level:
      break;
  }
  const auto& speeds = Condition::CUBE_MOVE_SPEEDS;
  int stage = G::levelProgress;
  return stage >= 0 && stage < static_cast<int>(speeds.size()) ? speeds[stage] : speeds[2];
}

// Set isSuper before calling, as it decides the branch. The timer works out the normal speed when
// it fires, so a stage reached during the rush counts; a delay of 5 fires after 4.5 seconds.
engine::Timer GameDataHelper::SetGamingSpeed(float delay) {
  if (!G::isSuper) {
    G::cubeMoveSpeed = NormalSpeed();
    return {};
  }
  G::cubeMoveSpeed = Condition::SUPER_ITEM_SPEED;
  return engine::Timers::Current().After(delay - 0.5f, [this] {
    Port<GameDataLinks>::Get().PlaySuperRushBlast(1.07f, G::gameType == LevelType::Gold ? 6 : 5, 0.01f);
    G::cubeMoveSpeed = NormalSpeed();
  });
}

// Adds the two default scenes to the owned list if absent, then applies buffs in table order. Run
// it once per table load, because item times are multiplied in place.
void GameDataHelper::SetSceneBuffs() {
  auto& bought = G::sceneBoughtIDs;
  for (int id : {Condition::SCENE_DEFAULT_MERGE_ID, Condition::SCENE_DEFAULT_BATTLE_ID}) {
    if (std::find(bought.begin(), bought.end(), id) == bought.end()) bought.push_back(id);
  }
  for (const SceneStruct& row : G::sceneJson) {
    if (std::find(bought.begin(), bought.end(), row.ID) != bought.end()) {
      SetSceneBuffWithOutEarning(row.ID);
    }
  }
}

void GameDataHelper::SetSceneBuffWithOutEarning(int id) {
  const auto& rows = G::sceneJson;
  // Scenes' earning buffs are the earning-buff manager's: it derives them at start from
  // the scenes owned.
  if (id >= 1 && id <= static_cast<int>(rows.size()) && rows[id - 1].EffectType == 1) return;
  SetSceneBuff(id);
}

// EffectValue is a percentage, and an unknown id is ignored. A value of 20 becomes a 0.2 earning
// buff, a price cut stored as 20, a battle gold factor of 1.2, or item times multiplied by 1.2.
void GameDataHelper::SetSceneBuff(int id) {
  const SceneStruct* row = nullptr;
  for (const SceneStruct& r : G::sceneJson) {
    if (r.ID == id) {
      row = &r;
      break;
    }
  }
  if (!row) return;
  const double v = row->EffectValue;
  switch (row->EffectType) {
    case 1:
      Port<GameDataLinks>::Get().AddListAndStartBuff(static_cast<float>(v / 100), kLongBuffSeconds);
      break;
    case 2:
      G::sceneBuffBuyCost = v;
      ApplicationFacade::Instance().SendNotification(Mediators::MAIN_VIEW_SET_COST);
      break;
    case 3:
      G::sceneBuffBattleGold = 1 + v / 100;
      break;
    case 4:
      for (ItemStruct& item : G::itemJson) {
        if (item.Time != 0) item.Time *= 1 + v / 100;
      }
      break;
    default:
      break;
  }
}
