/*
 * Answers the board's questions about prices, buy states and box contents from the aircraft table
 * and the shared unlock level. Ids count from 1 while rows count from 0, so RowAt(id) is the next
 * level's row and RowAt(id - 1) the aircraft's own. Apart from the airdrop branch of GetID4Gift,
 * which consumes a queue entry, the methods change no game data.
 */
#include "game/economy/GameMergeRule.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/core/GameDataHelper.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GamePrefsHelper.h"
#include "game/core/GameUtils.h"

namespace {
using G = GameGlobalData;

// The table row at a 0-based index, or nullptr past either end.
const MergeTargetStruct* RowAt(int index) {
  if (index < 0 || index >= static_cast<int>(G::mergeTargetJson.size())) return nullptr;
  return &G::mergeTargetJson[static_cast<std::size_t>(index)];
}

// Rolls 51 to 99 give the bonus, 49 of 100 outcomes.
int Bonus() {
  return engine::Random::Shared().Range(0, 100) > 50 ? 1 : 0;
}
}  // namespace

int GameMergeRule::GetID4Gift(int type) {
  const MergeTargetStruct& row = GameDataHelper::Instance().GetPlaneStruct(G::unlockID);
  switch (static_cast<GiftType>(type)) {
    case GiftType::Gaming:
      return std::max(1, row.BattleMinLevel + Bonus());
    // Not a plain query: each call takes the front entry off the queue and saves the rest, so call
    // it once per box.
    case GiftType::AirDrop: {
      if (G::planeAirdropGift.empty()) {
        engine::Log::Error("空投掉落的飞机错误");
        return 1;
      }
      const int id = G::planeAirdropGift.front();
      G::planeAirdropGift.erase(G::planeAirdropGift.begin());
      // The list stands for the queued airdrop boxes: saved with the board that takes one.
      GamePrefsHelper::Instance().SetPlaneAirdropGift(G::planeAirdropGift);
      return id;
    }
    case GiftType::Supply:
      return row.AirDropLevel;
    case GiftType::PlaneUp:
      return G::tempPlaneUpId;
    case GiftType::Common:
    default:
      return row.AutoBagMinLevel + Bonus();
  }
}

double GameMergeRule::GetOfflineEarning(double totalEarning, int earningDistance, int offlineTime) {
  // Whole division drops the unfinished round: 100 / 30 is 3, so a totalEarning of 50 pays 150.
  // The guard prevents a division by zero.
  if (earningDistance == 0) return 0;
  return static_cast<double>(offlineTime / earningDistance) * totalEarning;
}

float GameMergeRule::GetBuyCost(int id, float earning) {
  const MergeTargetStruct* next = RowAt(id);
  const float g = next ? static_cast<float>(next->GoldDistance) : 0;
  return g == 0 ? earning : earning * g;
}

float GameMergeRule::GetBuyCostByDiamond(int id, float earning) {
  const MergeTargetStruct* next = RowAt(id);
  const float g = next ? static_cast<float>(next->DiamondDistance) : 0;
  return g == 0 ? earning : earning * g;
}

// The order of the tests decides ties. With unlockID 10 and diamond, video and gold maxima of 8, 7
// and 6, id 11 is Lock, 9 is Lock2, 8 is BuyDiamond, 7 is BuyAds and 6 or less is BuyGold. The
// newest aircraft is locked unless it is id 1, below which there is nothing to buy.
int GameMergeRule::GetBuyState(int id, int unlockID) {
  const MergeTargetStruct& r = GameDataHelper::Instance().GetPlaneStruct(unlockID);
  BuyState state;
  if (id == unlockID) {
    state =
        id == 1 ? BuyState::BuyGold : (id == r.UnLockBuyLevel ? BuyState::Lock : BuyState::Lock2);
  } else if (id > unlockID) {
    state = BuyState::Lock;
  } else if (id == r.DiamondMaxLevel) {
    state = BuyState::BuyDiamond;
  } else if (id == r.VideoMaxLevel) {
    state = BuyState::BuyAds;
  } else if (id > r.GoldMaxLevel) {
    state = BuyState::Lock2;
  } else {
    state = BuyState::BuyGold;
  }
  return static_cast<int>(state);
}

int GameMergeRule::GetRecommendBuy(int maxUnLockID) {
  // The halves meet without a jump: 12 gives 3 and 13 gives 4. Below 4 the result is 0, which is
  // no aircraft's id.
  return maxUnLockID < 13 ? maxUnLockID / 4 : maxUnLockID - 9;
}

double GameMergeRule::GetSaleCost(int id) {
  // The table the board's aircraft are built from, as the rule's other prices read it.
  const std::vector<MergeTargetStruct>& rows = G::mergeTargetJson;
  if (rows.empty()) return 0;
  // In a table of 30 rows, id 1 reads index 1, the second row, and id 30 is clamped to index 29,
  // its own.
  const int index = std::clamp(id, 0, static_cast<int>(rows.size()) - 1);
  return GameUtils::NumberOrUnit(rows[static_cast<std::size_t>(index)].GoldCost) / 3;
}

std::vector<int> GameMergeRule::GetBuyIdByGold() {
  std::vector<int> ids;
  for (const MergeTargetStruct& row : G::mergeTargetJson) {
    if (GetBuyState(row.ID, G::unlockID) == static_cast<int>(BuyState::BuyGold)) {
      ids.push_back(row.ID);
    }
  }
  return ids;
}

int GameMergeRule::GetOpenBuyLevel(int id) {
  const MergeTargetStruct* next = RowAt(id);
  return next ? next->UnLockBuyLevel : 0;
}

int GameMergeRule::GetMinBuyID() {
  return std::max(0, G::unlockID - 9) + 1;
}

float GameMergeRule::GetMostFavorableCostRatio(int startId, int maxId) {
  const MergeTargetStruct* own = RowAt(startId - 1);
  const float b = own ? static_cast<float>(own->GoldDistance) : 0;
  // The count doubles per level: from 3 to 5 it is 4, and with b = 1.1 the sum is 1 + 1.1 + 1.21 +
  // 1.331 = 4.641. Equal ids give 1.
  const float n = std::exp2(static_cast<float>(maxId - startId));
  // (1 - b^n) / (1 - b) is 0/0 at b = 1, where every price is the first: n of them.
  if (b == 1) return n;
  return (1 - std::pow(b, n)) / (1 - b);
}
