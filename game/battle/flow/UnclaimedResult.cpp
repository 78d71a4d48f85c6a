#include "game/battle/flow/UnclaimedResult.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/timer/Timers.h"
#include "game/battle/levels/EndLessLevelHelp.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/Condition.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameUtils.h"
#include "game/core/LevelModConfig.h"
#include "game/core/Mediators.h"
#include "game/core/SaveScope.h"
#include "game/core/SavedKeys.h"
#include "game/core/startup/GameManager.h"
#include "game/core/ui/UIViewManager.h"

namespace {

using G = GameGlobalData;

const std::string kKind = "BattleResultKind";
const std::string kPassed = "BattleResultPassed";
const std::string kGold = "BattleResultGold";
const std::string kDiamonds = "BattleResultDiamonds";
const std::string kBoxes = "BattleResultBoxes";
const std::string kDistance = "BattleResultDistance";
const std::string kBest = "EndlessBestDistance";
const std::string* const kKeys[] = {&kKind, &kPassed, &kGold, &kDiamonds, &kBoxes, &kDistance};

// After the home screen is up and the offline check has run (0.2 s after a return).
constexpr float kOfferDelaySeconds = 0.3f;

engine::KeyValueStore& Store() {
  return engine::KeyValueStore::Shared();
}

// --- What a battle can gather at most ------------------------------------------------------
// Counted from the tables, never below an honest result: every block counts as killed and
// as dropping the richest pickup its kind can drop. Where only time ends a battle (a boss
// fight, the gold level's clock that time pickups wind on) it is taken as half an hour.
constexpr double kLongestFightSeconds = 1800;
// Rows are laid one after another; a row is about 2.05 high: half that counts them twice.
constexpr double kLeastRowHeight = 1.0;
// Rows laid ahead of the aircraft when a run ends: a module and the screen, and more.
constexpr double kRowsAhead = 100;
constexpr double kLanes = 5;
constexpr int kEmptyMarker = 18;
constexpr int kItemCube = 7, kHeavyItemCube = 23;
// A boss's own drop (BossCube::Drop): up to 4 diamonds and 3 boxes.
constexpr double kBossDiamonds = 4, kBossBoxes = 3;
// One drop's gold: a heap is five coins, a gold block three; doubled by the power-up.
constexpr double kCoinsPerDrop = 5, kDoubleGold = 2;

struct Tally {
  double blocks = 0;  // every block but the markers
  double itemCubes = 0;
};

Tally OfSubLevel(int id) {
  Tally tally;
  const auto& subLevels = G::subLevelJson;
  if (id < 1 || id > static_cast<int>(subLevels.size())) return tally;
  const auto& modules = LevelModConfig::configList();
  for (int mod : subLevels[static_cast<std::size_t>(id - 1)].Levels) {
    if (mod < 1 || mod > static_cast<int>(modules.size())) continue;
    for (const LevelModRow& row : modules[static_cast<std::size_t>(mod - 1)]) {
      for (int cell : row) {
        if (cell < 1 || cell == LevelModConfig::kBorderType || cell == kEmptyMarker) continue;
        ++tally.blocks;
        if (cell == kItemCube || cell == kHeavyItemCube) ++tally.itemCubes;
      }
    }
  }
  return tally;
}

bool Holds(const std::vector<int>& ids, int id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Blocks a boss lays in one fight: its richest create-cube skill cast as often as its
// delay allows.
double BossCubesPerFight() {
  double perSecond = 0;
  for (const BossSkillConfigStruct& skill : G::BossSkillConfigJson) {
    if (skill.SkillType != 2 || skill.CubeRow < 1 || skill.CubeNums < 1) continue;
    const double cubes = std::min(skill.CubeNums, skill.CubeRow * static_cast<int>(kLanes));
    perSecond = std::max(perSecond, cubes / std::max(skill.CubeDelay, 0.25));
  }
  return perSecond * kLongestFightSeconds;
}

// The most one block can give in gold: the richest pickup of the best aircraft on every
// place of the board (GetGamingGoldValue), doubled, with the richest battle scene; a gold
// pickup block gives 1.
double GoldPerBlock() {
  const auto& table = G::mergeTargetJson;
  const int unlocked = std::clamp(G::unlockID, 1, std::max(1, static_cast<int>(table.size())));
  double earning = 0;
  for (std::size_t i = 0; i < table.size() && i < static_cast<std::size_t>(unlocked); ++i) {
    earning = std::max(earning, GameUtils::NumberOrUnit(table[i].Earning));
  }
  const double places = savedkeys::Row("MergePlaceCount").max;
  double scene = 0;
  for (const SceneStruct& row : G::sceneJson) {
    if (row.EffectType == 3) scene = std::max(scene, row.EffectValue);
  }
  const double pickup = places * earning * std::pow(1.2, unlocked - 1);
  return std::max(kCoinsPerDrop * pickup, 1.0) * kDoubleGold * (1 + scene / 100);
}

struct Most {
  double gold = 0;
  double diamonds = 0;
  double boxes = 0;
  std::string battle;  // which, for the log
};

// Blocks killed (each one drop of its list), item cubes (one drop of the gift list) and
// bosses of a battle.
Most FromBlocks(double blocks, double itemCubes, double bosses, bool blocksDropBoxes,
                bool itemCubesDropBoxes) {
  Most most;
  const double killed = blocks + bosses * BossCubesPerFight();
  most.gold = killed * GoldPerBlock();
  most.diamonds = killed + bosses * kBossDiamonds;
  most.boxes =
      (blocksDropBoxes ? killed : 0) + (itemCubesDropBoxes ? itemCubes : 0) + bosses * kBossBoxes;
  return most;
}

Most MostOfLevel(bool isPass) {
  const auto& rows = G::levelJson;
  const int count = static_cast<int>(rows.size());
  // The level played is the one before the saved index after a pass, the saved one after
  // a failure: the more of the two bounds it (a flag read wrong cannot cut it). Past the
  // table, the more of its last hundred rows, which repeat.
  const bool past = G::levelID >= count;
  const int first = past ? std::max(0, count - 100) : std::clamp(G::levelID - 1, 0, count - 1);
  const int last = past ? count - 1 : std::clamp(G::levelID, 0, count - 1);
  Most most;
  for (int i = first; i <= last; ++i) {
    const LevelStruct& row = rows[static_cast<std::size_t>(i)];
    Tally tally;
    for (int id : {row.Level1, row.Level2, row.Level3}) {
      const Tally stage = OfSubLevel(id);
      tally.blocks += stage.blocks;
      tally.itemCubes += stage.itemCubes;
    }
    const Most one = FromBlocks(tally.blocks, tally.itemCubes, row.BossID >= 1 ? 1 : 0,
                                Holds(row.Item1ID, 4), Holds(row.Item2ID, 4));
    most.gold = std::max(most.gold, one.gold);
    most.diamonds = std::max(most.diamonds, one.diamonds);
    most.boxes = std::max(most.boxes, one.boxes);
  }
  const int played = std::clamp(isPass ? G::levelID - 1 : G::levelID, 0, count - 1);
  int number = isPass ? G::levelID : G::levelID + 1;
  if (past) number += G::maxLevel;
  const bool boss = !past && rows[static_cast<std::size_t>(played)].BossID >= 1;
  most.battle = "level " + std::to_string(number) + (boss ? " (boss)" : past ? "" : " (normal)");
  return most;
}

// The clock starts at a minute and each time pickup adds 15 s: taken as the longest fight,
// the blocks falling at the super rush's speed all along.
Most MostOfGoldLevel() {
  const double rows = kLongestFightSeconds * Condition::SUPER_ITEM_SPEED / kLeastRowHeight;
  const double blocks = rows * kLanes;
  bool dropsBoxes = false;
  for (const GoldLevelStruct& row : G::goldLevelJson)
    dropsBoxes = dropsBoxes || Holds(row.ItemID, 4);
  // Its blocks drop nothing of their own; its item cubes draw from its table.
  Most most = FromBlocks(blocks, dropsBoxes ? blocks : 0, 0, false, dropsBoxes);
  most.battle = "the gold level";
  return most;
}

// The distance grows by at least 1 per EndLessLevelHelp::MOVE_DISTANCE the blocks fall,
// but not in a boss fight, one at most per BOSS_PROGRESS + 1 sub-levels.
Most MostOfEndless(float distance) {
  const double rows =
      (distance + 1.0) * EndLessLevelHelp::MOVE_DISTANCE / kLeastRowHeight + kRowsAhead;
  double leastRows = 1;
  const auto& modules = LevelModConfig::configList();
  for (std::size_t i = 0; i < G::subLevelJson.size(); ++i) {
    double length = 0;
    for (int mod : G::subLevelJson[i].Levels) {
      if (mod >= 1 && mod <= static_cast<int>(modules.size())) {
        length += static_cast<double>(modules[static_cast<std::size_t>(mod - 1)].size());
      }
    }
    if (i == 0 || length < leastRows) leastRows = std::max(1.0, length);
  }
  const double subLevels = rows / leastRows + 2;
  const double bosses = std::floor(subLevels / (EndLessLevelHelp::BOSS_PROGRESS + 1)) + 1;
  bool blocksDropBoxes = false, itemCubesDropBoxes = false;
  for (const EndlessLevelStruct& row : G::endlessJson) {
    blocksDropBoxes = blocksDropBoxes || Holds(row.ItemIDs1, 4);
    itemCubesDropBoxes = itemCubesDropBoxes || Holds(row.ItemIDs2, 4);
  }
  const double blocks = rows * kLanes;
  Most most = FromBlocks(blocks, blocks, bosses, blocksDropBoxes, itemCubesDropBoxes);
  most.battle = "an endless run of " + GameUtils::RoundTripText(distance) + " km";
  return most;
}

Most MostOf(const UnclaimedResult& result) {
  // An empty table sets no bound (the start stops on one first).
  if (G::levelJson.empty() || G::subLevelJson.empty() || G::mergeTargetJson.empty()) {
    const double none = std::numeric_limits<double>::infinity();
    return {none, none, none, "a battle"};
  }
  switch (result.kind) {
    case LevelType::Gold:
      return MostOfGoldLevel();
    case LevelType::Endless:
      return MostOfEndless(result.distance);
    case LevelType::Level:
      break;
  }
  return MostOfLevel(result.isPass);
}

// A value past what the battle can gather is damage: one line naming the key.
template <class T>
void Bound(const std::string& key, T& value, double most, bool cut, const Most& battle) {
  if (static_cast<double>(value) <= most) return;
  const double read = cut ? std::floor(most) : 0;
  engine::Log::Error("UnclaimedResult: saved \"" + key + "\" " +
                     GameUtils::RoundTripText(static_cast<double>(value)) + " is more than " +
                     battle.battle + " can gather (" + GameUtils::RoundTripText(std::floor(most)) +
                     "); reading " + GameUtils::RoundTripText(read));
  value = static_cast<T>(read);
}

}  // namespace

UnclaimedResult UnclaimedResult::OfBattle(bool isPass) {
  UnclaimedResult out;
  out.kind = G::gameType;
  out.isPass = isPass;
  out.gold = std::max(0.0, G::tempGold);
  if (isPass) {
    out.diamonds = std::max(0.0f, static_cast<float>(G::tempDiamond));
    out.boxes = static_cast<int>(G::tempPlaneGift.size());
  }
  out.distance = G::curlevelProgress;
  return out;
}

void UnclaimedResult::SaveOpen() const {
  SaveScope scope;
  // The run's end raises the best to its distance, saved with the result below.
  if (kind == LevelType::Endless && distance > G::endlessBestDistance) {
    G::endlessBestDistance = distance;
    G::endlessNewBest = true;
  }
  engine::KeyValueStore& store = Store();
  store.SetInt(kKind, static_cast<int>(kind));
  store.SetInt(kPassed, isPass ? 1 : 0);
  store.SetString(kGold, GameUtils::RoundTripText(gold));
  store.SetFloat(kDiamonds, diamonds);
  store.SetInt(kBoxes, boxes);
  store.SetFloat(kDistance, distance);
  if (GameManager* manager = GameManager::Find()) manager->SaveProgress();
}

std::optional<UnclaimedResult> UnclaimedResult::ReadSaved() {
  engine::KeyValueStore& store = Store();
  if (std::none_of(std::begin(kKeys), std::end(kKeys),
                   [&store](const std::string* key) { return store.HasKey(*key); })) {
    return std::nullopt;
  }
  UnclaimedResult out;
  out.isPass = savedkeys::ReadBool(kPassed);
  out.gold = savedkeys::ReadNumberText(kGold);
  out.diamonds = savedkeys::ReadFloat(kDiamonds);
  out.boxes = savedkeys::ReadInt(kBoxes);
  out.distance = savedkeys::ReadFloat(kDistance);
  if (!store.HasKey(kKind)) {
    engine::Log::Error("UnclaimedResult: a saved result without \"" + kKind +
                       "\"; no result offered");
    return std::nullopt;
  }
  const int kind = store.GetInt(kKind, -1);
  if (!savedkeys::IsValid(kKind, kind)) {
    engine::Log::Error("UnclaimedResult: saved \"" + kKind + "\" " + std::to_string(kind) +
                       " is no battle kind; no result offered");
    return std::nullopt;
  }
  out.kind = static_cast<LevelType>(kind);
  // A run's end saves the best with it: a farther distance is damage, read as the best
  // (and the amounts bounded by that run).
  if (out.kind == LevelType::Endless) {
    const float best = savedkeys::ReadFloat(kBest);
    if (out.distance > best) {
      engine::Log::Error(
          "UnclaimedResult: saved \"" + kDistance + "\" " + GameUtils::RoundTripText(out.distance) +
          " is more than the best endless distance saved (" + GameUtils::RoundTripText(best) +
          "); reading " + GameUtils::RoundTripText(best));
      out.distance = best;
    }
  }
  // Gold and diamonds past the bound read 0: the bound is many battles' worth, no
  // estimate of this one. Boxes are cut to it, about one battle's item cubes.
  const Most most = MostOf(out);
  Bound(kGold, out.gold, most.gold, false, most);
  Bound(kDiamonds, out.diamonds, most.diamonds, false, most);
  Bound(kBoxes, out.boxes, most.boxes, true, most);
  return out;
}

void UnclaimedResult::ClearSaved() {
  engine::KeyValueStore& store = Store();
  for (const std::string* key : kKeys) store.DeleteKey(*key);
}

void UnclaimedResult::OfferSavedAtStart() {
  engine::Timers::Current().After(kOfferDelaySeconds, [] {
    // A battle started meanwhile has its own result to come.
    if (G::inGame) return;
    const std::optional<UnclaimedResult> saved = ReadSaved();
    if (!saved) return;
    // Nothing to pay (a failure pays only its gold): nothing to offer.
    if (saved->gold <= 0 && !(saved->isPass && (saved->diamonds > 0 || saved->boxes > 0))) return;
    G::gameType = saved->kind;
    G::tempGold = saved->gold;
    G::tempDiamond = saved->diamonds;
    G::tempPlaneGift.assign(static_cast<std::size_t>(saved->boxes), 0);
    G::curlevelProgress = saved->distance;
    UIViewManager::Instance().ShowViewNamed("ResultView", nullptr);
    ApplicationFacade::Instance().SendNotification(Mediators::RESULT_VIEW_INIT, saved->isPass);
  });
}
