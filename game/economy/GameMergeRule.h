#pragma once
/// GameMergeRule: the game's IMergeRule over the aircraft table and the shared state:
/// next prices after a purchase, buy states, the cost factor behind the buy button's
/// cheapest way, sale values and what a gift box holds. No state of its own. Float
/// results are computed in single precision, as the prices are stored.
#include <vector>

#include "game/economy/IMergeRule.h"

/// How an aircraft can be bought now (the shop's and the buy button's states).
enum class BuyState : int { Lock = 0, BuyGold = 1, BuyAds = 2, BuyDiamond = 3, Lock2 = 4 };

class GameMergeRule : public IMergeRule {
 public:
  /// The source of a gift box, the argument of GetID4Gift.
  enum class GiftType : int { Common = 0, Gaming = 1, AirDrop = 2, Supply = 3, PlaneUp = 4 };

  /// Common (and unknown types): the unlocked level's AutoBagMinLevel plus a bonus of 1
  /// when a roll of 0..99 is above 50; Gaming: BattleMinLevel plus that bonus, at least
  /// 1; AirDrop: the next pending airdrop aircraft (1, logged, when none); Supply:
  /// AirDropLevel; PlaneUp: tempPlaneUpId.
  int GetID4Gift(int type) override;
  /// (offlineTime / earningDistance, whole) x totalEarning; 0 for a distance of 0.
  double GetOfflineEarning(double totalEarning, int earningDistance, int offlineTime) override;
  /// earning x the next level's GoldDistance; earning itself when that is 0 or there is
  /// no next level.
  float GetBuyCost(int id, float earning) override;
  float GetBuyCostByDiamond(int id, float earning) override;
  int GetBuyState(int id, int unlockID) override;
  int GetRecommendBuy(int maxUnLockID) override;
  /// The next level's table gold price / 3 (the aircraft's own at the last level), read
  /// from the aircraft table; 0 before the table is loaded.
  double GetSaleCost(int id) override;
  std::vector<int> GetBuyIdByGold() override;
  int GetOpenBuyLevel(int id) override;
  /// max(0, unlockID - 9) + 1.
  int GetMinBuyID() override;
  /// The sum 1 + b + ... + b^(n-1) of n = 2^(maxId - startId) successive prices, b the
  /// GoldDistance of aircraft startId's own row; n itself when b is 1.
  float GetMostFavorableCostRatio(int startId, int maxId) override;
};
