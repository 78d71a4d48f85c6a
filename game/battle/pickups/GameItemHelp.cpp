/*
 * Turns weight lists into cumulative percentages once and then draws from them with two rolls, one
 * for whether anything drops and one for which item. The level table builds its lists in OnInit
 * and reads the drop rate from the current level row at each draw.
 */
#include "game/battle/pickups/GameItemHelp.h"

#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/core/GameDataHelper.h"

std::vector<GameItemRate> IGameItemHelp::BuildRates(const std::vector<int>& ids,
                                                    const std::vector<int>& weights) {
  std::size_t n = ids.size();
  if (weights.size() < n) {
    engine::Log::Error("drop table: " + std::to_string(ids.size()) + " ids but only " +
                       std::to_string(weights.size()) + " weights");
    n = weights.size();
  }
  float sum = 0;
  for (std::size_t j = 0; j < n; ++j) sum += static_cast<float>(weights[j]);
  std::vector<GameItemRate> rates;
  // No usable weight gives an empty list, from which DrawRate returns -1.
  if (sum <= 0) return rates;
  int total = 0;
  for (std::size_t j = 0; j < n; ++j) {
    // Weights {1, 3} become totals 25 and 100. Rounding up keeps the last total from falling short
    // of the pick roll: {1, 1, 1} gives 34, 68 and 102, where rounding down would end at 99.
    total += static_cast<int>(std::ceil(static_cast<float>(weights[j]) * 100.0f / sum));
    rates.push_back({ids[j], total});
  }
  return rates;
}

int IGameItemHelp::DrawRate(const std::vector<GameItemRate>& rates, double rate) {
  engine::Random& random = engine::Random::Shared();
  const int chance = random.Range(0, 100);
  // The comparison is inclusive: a rate of 0.5 lets rolls 0 to 50 through.
  if (static_cast<int>(rate * 100) < chance) return -1;
  const int pick = random.Range(0, 100);
  for (const GameItemRate& entry : rates) {
    // Relies on the totals ascending in list order. With 25 and 100, a pick of 25 takes the first
    // entry and 26 the second.
    if (entry.weight >= pick) return entry.id;
  }
  return -1;
}

void GameItemHelp::OnInit() {
  const LevelStruct& row = GameDataHelper::Instance().GetCurLevelStruct();
  // The lists are kept until the next OnInit, so it has to run again when the level changes.
  _commonRates = BuildRates(row.Item1ID, row.Item1Weight);
  _giftRates = BuildRates(row.Item2ID, row.Item2Weight);
}

int GameItemHelp::GetDropID(int type) {
  const LevelStruct& row = GameDataHelper::Instance().GetCurLevelStruct();
  switch (type) {
    case 0:
      return DrawRate(_commonRates, row.Item1Rate);
    case 1:
      return DrawRate(_giftRates, row.Item2Rate);
    default:
      return -1;
  }
}
