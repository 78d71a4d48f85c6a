#pragma once
/// IMergeRule: what the board asks the game for: prices, buy states, sale values, box
/// contents and offline earnings. The game's rule is GameMergeRule.
#include <vector>

class IMergeRule {
 public:
  virtual ~IMergeRule() = default;
  /// The aircraft id a new box of that GiftType holds.
  virtual int GetID4Gift(int type) = 0;
  virtual double GetOfflineEarning(double totalEarning, int earningDistance, int offlineTime) = 0;
  /// The next gold price after buying aircraft id at `earning`.
  virtual float GetBuyCost(int id, float earning) = 0;
  virtual float GetBuyCostByDiamond(int id, float earning) = 0;
  /// A BuyState value.
  virtual int GetBuyState(int id, int unlockID) = 0;
  virtual int GetRecommendBuy(int maxUnLockID) = 0;
  virtual double GetSaleCost(int id) = 0;
  virtual std::vector<int> GetBuyIdByGold() = 0;
  virtual int GetOpenBuyLevel(int id) = 0;
  virtual int GetMinBuyID() = 0;
  virtual float GetMostFavorableCostRatio(int startId, int maxId) = 0;
};
