/*
 * Checks the loaded configuration tables against each other and gathers what it finds as lines of
 * text instead of stopping at the first problem. Run hands one collector to each table check in
 * turn, so the report follows the call order. Shared helpers test the ids that point from one
 * table into another, comparing 1-based ids with row counts. The tables in GameGlobalData have to
 * be filled before Run, since an empty one is judged as it stands.
 */
#include "game/core/ConfigCheck.h"

#include <cmath>
#include <set>

#include "game/core/GameGlobalData.h"
#include "game/core/GameUtils.h"
#include "game/core/LevelModConfig.h"

namespace {

class Problems {
 public:
  // The row is the 0-based index, so in a table with ids from 1, "row 0" means the entry with ID
  // 1.
  void Add(const std::string& table, int row, const std::string& field, const std::string& what) {
    lines_.push_back(table + " row " + std::to_string(row) + " " + field + ": " + what);
  }
  void AddTable(const std::string& table, const std::string& what) {
    lines_.push_back(table + ": " + what);
  }
  // Moves the lines out instead of copying them, so call it last: the collector's contents are
  // unspecified afterwards.
  std::vector<std::string> Take() { return std::move(lines_); }

 private:
  std::vector<std::string> lines_;
};

// Accepts a non-negative number with at most one suffix character at the end. A text that is only
// a suffix reaches the parser as an empty view.
bool IsNumberText(const std::string& text) {
  if (text.empty()) return false;
  std::string_view number = text;
  // Starts at 1, so entry 0 of the suffix list is never compared. Only the first character of each
  // suffix counts, and the break keeps a second one from being stripped.
  for (std::size_t i = 1; i < GameUtils::Suffixes().size(); ++i) {
    if (number.back() == GameUtils::Suffixes()[i][0]) {
      number.remove_suffix(1);
      break;
    }
  }
  double value = 0;
  // The comparison also turns away NaN, for which value >= 0 is false.
  return GameUtils::TryParseDouble(number, value) && value >= 0;
}

// A sub-level's modules must exist and end with their closing row: the spawner moves on
// only when the closing row's border marker comes down.
void CheckSubLevelUse(Problems& p, const std::string& table, int row, const std::string& field,
                      int subLevelId) {
  const auto& subs = GameGlobalData::subLevelJson;
  // Only the id is tested here. The modules of each sub-level are checked once, in CheckSubLevels,
  // so a bad module is not reported again for each level that uses it.
  if (subLevelId < 1 || subLevelId > static_cast<int>(subs.size())) {
    p.Add(table, row, field,
          "sub-level " + std::to_string(subLevelId) + " is not a row of Json/SubLevel (1.." +
              std::to_string(subs.size()) + ")");
  }
}

void CheckRange(Problems& p, const std::string& table, int row, const std::string& field,
                const std::vector<int>& range, bool negativeLastAllowed) {
  // Must come before the reads of range[0] and range[1]; entries after the second are ignored.
  if (range.size() < 2) {
    p.Add(table, row, field, "needs [first, last]");
    return;
  }
  int last = range[1];
  // With 40 sub-levels, [5, -1] becomes 5..40. Where a negative last is not allowed it stays as it
  // is, so [5, -1] is reported as first after last.
  if (last < 0 && negativeLastAllowed) last = static_cast<int>(GameGlobalData::subLevelJson.size());
  if (range[0] > last) {
    p.Add(table, row, field, "first is after last");
    return;
  }
  // Each id outside the table adds its own line: [38, 42] with 40 sub-levels gives two, for 41 and
  // 42.
  for (int id = range[0]; id <= last; ++id) CheckSubLevelUse(p, table, row, field, id);
}

void CheckDrops(Problems& p, const std::string& table, int row, const std::string& idField,
                const std::vector<int>& ids, const std::vector<int>& weights,
                const std::string& weightField) {
  // Weights pair with ids by position, so each id needs one. Surplus weights pass, and so does an
  // empty id list.
  if (weights.size() < ids.size()) {
    p.Add(table, row, weightField, "has fewer weights than " + idField + " has ids");
  }
  for (int id : ids) {
    if (id < 1 || id > static_cast<int>(GameGlobalData::itemJson.size())) {
      p.Add(table, row, idField, "item " + std::to_string(id) + " is not a row of Json/Item");
    }
  }
}

void CheckAircraft(Problems& p) {
  const auto& rows = GameGlobalData::mergeTargetJson;
  if (static_cast<int>(rows.size()) != ConfigCheck::kAircraftLevels) {
    p.AddTable("Json/MergeTarget", "needs " + std::to_string(ConfigCheck::kAircraftLevels) +
                                       " rows, has " + std::to_string(rows.size()));
  }
  // The loop runs over the real row count, not kAircraftLevels, so a table of the wrong size still
  // has its rows checked without reading past the end.
  const int n = static_cast<int>(rows.size());
  for (int i = 0; i < n; ++i) {
    const MergeTargetStruct& r = rows[i];
    const std::string t = "Json/MergeTarget";
    if (r.ID != i + 1) p.Add(t, i, "ID", "must be " + std::to_string(i + 1));
    // Row i holds aircraft i + 1 and has to merge into i + 2: row 0 has ID 1 and MergeID 2. The
    // last row is left to the next test, where zero or a negative value passes.
    if (i + 1 < n && r.MergeID != i + 2) p.Add(t, i, "MergeID", "must be the next level");
    if (i + 1 == n && r.MergeID > 0) p.Add(t, i, "MergeID", "the top level merges into nothing");
    if (!IsNumberText(r.Earning)) p.Add(t, i, "Earning", "not a number text: " + r.Earning);
    if (!IsNumberText(r.GoldCost)) p.Add(t, i, "GoldCost", "not a number text: " + r.GoldCost);
    if (r.EarningDistance <= 0) p.Add(t, i, "EarningDistance", "must be positive");
    if (r.Atk <= 0 || r.Speed <= 0) p.Add(t, i, "Atk/Speed", "must be positive");
    if (r.PrefabeName.find('_') == std::string::npos) {
      p.Add(t, i, "PrefabeName", "needs a resource id after '_'");
    }
    // Pairs each value with its column name so that one test serves all four. With 50 rows, 49
    // passes because level 50 still exists, while 50 fails.
    for (auto [value, field] :
         {std::pair{r.AutoBagMinLevel, "AutoBagMinLevel"},
          std::pair{r.AirDropLevel, "AirDropLevel"}, std::pair{r.BattleMinLevel, "BattleMinLevel"},
          std::pair{r.GoldMaxLevel, "GoldMaxLevel"}}) {
      // A box holds this level or one more; it must stay an aircraft of the table.
      if (value < 1 || value + 1 > n) p.Add(t, i, field, "outside 1.." + std::to_string(n - 1));
    }
    // The cheapest-purchase search looks back at most eight levels.
    if (r.GoldMaxLevel < r.ID - 8) p.Add(t, i, "GoldMaxLevel", "more than 8 below the level");
  }
}

void CheckLevels(Problems& p) {
  const auto& levels = GameGlobalData::levelJson;
  const int bosses = static_cast<int>(GameGlobalData::BossConfigJson.size());
  if (static_cast<int>(levels.size()) < ConfigCheck::kMinLevelRows) {
    p.AddTable("Json/Level", "needs at least " + std::to_string(ConfigCheck::kMinLevelRows) +
                                 " rows for the cycle past the table, has " +
                                 std::to_string(levels.size()));
  }
  for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
    const LevelStruct& r = levels[i];
    const std::string t = "Json/Level";
    CheckSubLevelUse(p, t, i, "Level1", r.Level1);
    CheckSubLevelUse(p, t, i, "Level2", r.Level2);
    CheckSubLevelUse(p, t, i, "Level3", r.Level3);
    // BossID is the boss row plus 1 and 0 means no boss, so the count itself is still a valid id:
    // with 8 bosses, 0..8 pass.
    if (r.BossID < 0 || r.BossID > bosses) {
      p.Add(t, i, "BossID", std::to_string(r.BossID) + " is not a row of Json/BossConfig");
    }
    if (r.Level1Rate <= 0 || r.Level2Rate <= 0 || r.Level3Rate <= 0) {
      p.Add(t, i, "Level1Rate..Level3Rate", "must be positive");
    }
    // The rate is only required on levels that have a boss; a level with BossID 0 may leave it at
    // zero.
    if (r.BossID > 0 && r.BossAndCubeHpRate <= 0)
      p.Add(t, i, "BossAndCubeHpRate", "must be positive");
    CheckDrops(p, t, i, "Item1ID", r.Item1ID, r.Item1Weight, "Item1Weight");
    CheckDrops(p, t, i, "Item2ID", r.Item2ID, r.Item2Weight, "Item2Weight");
  }
}

void CheckSubLevels(Problems& p) {
  const auto& subs = GameGlobalData::subLevelJson;
  const auto& mods = LevelModConfig::configList();
  if (subs.empty()) p.AddTable("Json/SubLevel", "has no rows");
  for (int i = 0; i < static_cast<int>(subs.size()); ++i) {
    const std::string t = "Json/SubLevel";
    if (subs[i].ID != i + 1) p.Add(t, i, "ID", "must be " + std::to_string(i + 1));
    if (subs[i].Levels.empty()) p.Add(t, i, "Levels", "has no module");
    for (int m : subs[i].Levels) {
      // Module ids are 1-based, hence mods[m - 1] below. The range test must stay first, as it
      // keeps that index inside the list.
      if (m < 1 || m > static_cast<int>(mods.size())) {
        p.Add(t, i, "Levels", "module " + std::to_string(m) + " does not exist");
      } else if (!LevelModConfig::HasClosingRow(mods[m - 1])) {
        p.Add(t, i, "Levels", "module " + std::to_string(m) + " has no closing row");
      }
    }
  }
}

void CheckCubes(Problems& p) {
  const auto& cubes = GameGlobalData::cubeJson;
  if (static_cast<int>(cubes.size()) < ConfigCheck::kCubeRows) {
    p.AddTable("Json/Cube", "needs " + std::to_string(ConfigCheck::kCubeRows) +
                                " rows for the module cells, has " + std::to_string(cubes.size()));
  }
  for (int i = 0; i < static_cast<int>(cubes.size()); ++i) {
    const CubeStruct& r = cubes[i];
    // Rows 0..3 also give the colour thresholds of the numbered blocks.
    bool needsRange = r.HpType == 0 || r.HpType == 1 || i <= 3;
    // The size test guards the two reads after it. A row 10 with HpType 2 may leave RandomHp
    // empty, but a row 2 with the same type may not.
    if (needsRange && (r.RandomHp.size() < 2 || r.RandomHp[0] > r.RandomHp[1])) {
      p.Add("Json/Cube", i, "RandomHp", "needs [min, max] with min <= max");
    }
    if (r.PrefabeName.empty()) p.Add("Json/Cube", i, "PrefabeName", "is empty");
  }
}

void CheckBosses(Problems& p) {
  const auto& bosses = GameGlobalData::BossConfigJson;
  const auto& skills = GameGlobalData::BossSkillConfigJson;
  if (static_cast<int>(bosses.size()) < ConfigCheck::kMinBossRows) {
    p.AddTable("Json/BossConfig", "needs at least " + std::to_string(ConfigCheck::kMinBossRows) +
                                      " rows (endless bosses repeat the last four), has " +
                                      std::to_string(bosses.size()));
  }
  if (skills.empty()) p.AddTable("Json/BossSkillConfig", "has no rows");
  // BossBehavior names skills by their ID and not by row, so the ids are gathered first. A set
  // hides duplicates: two skill rows with one ID raise no problem here.
  std::set<int> skillIds;
  for (const auto& s : skills) skillIds.insert(s.ID);
  for (int i = 0; i < static_cast<int>(bosses.size()); ++i) {
    const BossConfigStruct& r = bosses[i];
    if (r.BossBehavior.empty()) p.Add("Json/BossConfig", i, "BossBehavior", "has no skill");
    for (int id : r.BossBehavior) {
      if (!skillIds.count(id)) {
        p.Add("Json/BossConfig", i, "BossBehavior", "skill " + std::to_string(id) + " has no row");
      }
    }
    if (r.BossHpRate <= 0) p.Add("Json/BossConfig", i, "BossHpRate", "must be positive");
    if (r.BossPrefabName.empty()) p.Add("Json/BossConfig", i, "BossPrefabName", "is empty");
  }
  for (int i = 0; i < static_cast<int>(skills.size()); ++i) {
    const BossSkillConfigStruct& s = skills[i];
    const std::string t = "Json/BossSkillConfig";
    if (s.SkillType < 1 || s.SkillType > 3) p.Add(t, i, "SkillType", "must be 1, 2 or 3");
    if (s.SkillType == 2) {
      if (s.CubeRow < 1) p.Add(t, i, "CubeRow", "must be at least 1");
      if (s.CubeNums < 1) p.Add(t, i, "CubeNums", "must be at least 1");
      // Both values must be at least 1 before the division below, or a CubeRow of 0 would divide
      // by zero. The bad value itself has already been reported.
      if (s.CubeRow >= 1 && s.CubeNums >= 1) {
        // Division rounded up: 7 blocks in 2 rows give (7 + 1) / 2 = 4 per row, while 12 in 2 rows
        // give 6, more than the five lanes.
        int perRow = (s.CubeNums + s.CubeRow - 1) / s.CubeRow;
        if (perRow > ConfigCheck::kLanes) {
          p.Add(t, i, "CubeNums",
                std::to_string(perRow) + " blocks per row need more than " +
                    std::to_string(ConfigCheck::kLanes) + " lanes");
        }
        // What remains for the last row once the others are full. Seven blocks in 2 rows leave 7 -
        // 4 = 3; four blocks in 3 rows take 2 per row and leave 4 - 2 * 2 = 0, which is reported.
        if (s.CubeNums - perRow * (s.CubeRow - 1) < 1) {
          p.Add(t, i, "CubeRow", "leaves the last row without a block");
        }
      }
    }
    if (s.SkillType == 3 && s.SprintSpeed <= 0) p.Add(t, i, "SprintSpeed", "must be positive");
  }
}

void CheckModes(Problems& p) {
  const auto& gold = GameGlobalData::goldLevelJson;
  if (gold.empty()) {
    p.AddTable("Json/GoldLevel", "has no rows");
  } else {
    // Only RandomLevel2 may use a negative last; RandomLevel1 needs a real one. Rows after row 0
    // are not looked at.
    CheckRange(p, "Json/GoldLevel", 0, "RandomLevel1", gold[0].RandomLevel1, false);
    CheckRange(p, "Json/GoldLevel", 0, "RandomLevel2", gold[0].RandomLevel2, true);
    CheckDrops(p, "Json/GoldLevel", 0, "ItemID", gold[0].ItemID, gold[0].ItemWeight, "ItemWeight");
  }
  const auto& endless = GameGlobalData::endlessJson;
  if (static_cast<int>(endless.size()) < ConfigCheck::kMinEndlessRows) {
    p.AddTable("Json/EndlessLevel", "needs at least " +
                                        std::to_string(ConfigCheck::kMinEndlessRows) +
                                        " rows, has " + std::to_string(endless.size()));
  }
  for (int i = 0; i < static_cast<int>(endless.size()); ++i) {
    const EndlessLevelStruct& r = endless[i];
    // The first draw of a run does not replace a negative last, so row 0 needs a real one.
    CheckRange(p, "Json/EndlessLevel", i, "RandomLevel", r.RandomLevel, i > 0);
    CheckDrops(p, "Json/EndlessLevel", i, "ItemIDs1", r.ItemIDs1, r.ItemWeight1, "ItemWeight1");
    CheckDrops(p, "Json/EndlessLevel", i, "ItemIDs2", r.ItemIDs2, r.ItemWeight2, "ItemWeight2");
  }
}

void CheckSmallTables(Problems& p) {
  if (static_cast<int>(GameGlobalData::itemJson.size()) < ConfigCheck::kItemRows) {
    p.AddTable("Json/Item", "needs " + std::to_string(ConfigCheck::kItemRows) + " rows, has " +
                                std::to_string(GameGlobalData::itemJson.size()));
  }
  const auto& gifts = GameGlobalData::mergeGiftJson;
  if (static_cast<int>(gifts.size()) < ConfigCheck::kGiftKinds) {
    p.AddTable("Json/MergeGift", "needs " + std::to_string(ConfigCheck::kGiftKinds) +
                                     " rows, has " + std::to_string(gifts.size()));
  }
  for (int i = 0; i < static_cast<int>(gifts.size()); ++i) {
    // Gift ids equal the row index and start at 0, unlike the aircraft, sub-level and scene ids,
    // which start at 1.
    if (gifts[i].ID != i) p.Add("Json/MergeGift", i, "ID", "must be " + std::to_string(i));
  }
  if (GameGlobalData::VipJson.empty()) p.AddTable("Json/Vip", "has no rows");
  const auto& scenes = GameGlobalData::sceneJson;
  for (int i = 0; i < static_cast<int>(scenes.size()); ++i) {
    // An empty scene table passes, as only the numbering is tested.
    if (scenes[i].ID != i + 1) p.Add("Json/Scene", i, "ID", "must be " + std::to_string(i + 1));
  }
  if (GameGlobalData::LanguageJson.empty()) p.AddTable("Json/Language", "has no rows");
  if (GameGlobalData::endlessBestJson.empty())
    p.AddTable("Json/EndlessBestDistance", "has no rows");
}

}  // namespace

std::vector<std::string> ConfigCheck::Run() {
  Problems p;
  CheckAircraft(p);
  CheckSubLevels(p);
  CheckLevels(p);
  CheckCubes(p);
  CheckBosses(p);
  CheckModes(p);
  CheckSmallTables(p);
  return p.Take();
}
