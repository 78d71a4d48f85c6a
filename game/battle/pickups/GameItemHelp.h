#pragma once
/// Drop tables: which pickup a destroyed block drops, if any. Each table has a common
/// list (type 0, numbered blocks) and a gift list (type 1, gift blocks). GameItemHelp
/// is the normal levels' table, read from the current level row.
#include <vector>

/// One entry of a drop list: a battle item id and the cumulative percentage weight up
/// to and including it.
struct GameItemRate {
  int id = 0;
  int weight = 0;
};

class IGameItemHelp {
 public:
  virtual ~IGameItemHelp() = default;
  virtual void OnInit() = 0;
  /// An item id, or -1 for no drop.
  virtual int GetDropID(int type) = 0;

  /// Entry j: ids[j] with the running total of ceil(weights[j] * 100 / sum) over the
  /// first ids.size() weights. A weight list shorter than the id list is a table fault:
  /// logged, and only the ids that have a weight are kept.
  static std::vector<GameItemRate> BuildRates(const std::vector<int>& ids,
                                              const std::vector<int>& weights);
  /// A chance roll 0..99 against the whole part of rate x 100 (no drop above it), then a
  /// pick roll 0..99: the first entry whose weight reaches it; -1 when none does.
  static int DrawRate(const std::vector<GameItemRate>& rates, double rate);
};

class GameItemHelp : public IGameItemHelp {
 public:
  void OnInit() override;
  int GetDropID(int type) override;

  const std::vector<GameItemRate>& commonRates() const { return _commonRates; }
  const std::vector<GameItemRate>& giftRates() const { return _giftRates; }

 private:
  std::vector<GameItemRate> _commonRates;
  std::vector<GameItemRate> _giftRates;
};
