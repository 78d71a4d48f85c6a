#pragma once
/// The wallet: after start-up the only code that changes GameGlobalData::gold and
/// ::diamond. Gold is held as a double (it grows far past float's whole numbers), diamonds
/// as a float; a Price names its currency and carries its amount as a double either way.
///
/// Pay takes the whole price or nothing; Pay and Credit write the wallet's keys inside a
/// SaveScope: alone they are durable at once, inside the scope of a purchase or a claim
/// they are saved with the rest of it. Pay and a Credit at once write the key of their
/// currency ("GameGold" or "GameDiamond"); a flying Credit writes both, the wallet as its
/// counters will show it. Credit adds at the claim and, given a start point, sends the
/// coin flight: five coins (or diamonds) burst out 2 units in 0.2 s and fly to the top
/// banner's counter (a point of Port<ICoinCounters>); the counter shows the wallet minus
/// InFlight, so it counts up a fifth as each coin lands. Add changes the wallet in memory
/// only (earnings, the developer panel; the next save keeps it). Each change sends
/// "SET_GOLD" or "SET_DIAMOND". Main thread only.
#include <optional>

#include "engine/base/Math.h"
#include "game/core/Singleton.h"

enum class Currency { Gold, Diamond };

struct Price {
  Currency currency = Currency::Gold;
  double amount = 0;

  static Price Gold(double amount) { return {Currency::Gold, amount}; }
  static Price Diamonds(double amount) { return {Currency::Diamond, amount}; }
};

class Wallet : public Singleton<Wallet> {
 public:
  static constexpr int kFlightCount = 5;
  static constexpr float kCircleRadius = 2;
  static constexpr float kMoveSeconds = 0.2f;

  double Balance(Currency currency) const;
  /// Whether the balance covers the price. A price that is negative or not a number is
  /// never payable.
  bool CanPay(const Price& price) const;
  /// Takes the price and saves the wallet; false, changing nothing, when CanPay is false
  /// (an impossible price is logged as an error).
  bool Pay(const Price& price);
  /// Adds `amount` and saves the wallet. With `from` (a world point; the origin is the
  /// screen centre) the coins fly from there to the counter; without, nothing flies. A
  /// flight without coin counters is logged as an error and only credits.
  void Credit(Currency currency, double amount, std::optional<engine::Vector2> from);
  /// Adds `amount` (negative to take) in memory only.
  void Add(Currency currency, double amount);
  /// Credited, not yet landed on the counter.
  double InFlight(Currency currency) const;

 private:
  friend class Singleton<Wallet>;
  Wallet() = default;

  void Write(Currency currency) const;
  template <class Item>
  void Fly(Currency currency, double total, engine::Vector2 start);
  void Landed(Currency currency, double share);
  double& InFlightOf(Currency currency);

  double goldInFlight_ = 0;
  double diamondInFlight_ = 0;
  int flightsOut_ = 0;
};
