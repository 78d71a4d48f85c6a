#pragma once
/// Where the wallet's coin and diamond flights land: the counters on screen, as points
/// of the world the flights move in. The top banner implements it; start-up hands it to
/// WalletCommand::SetCoinCounters once.
#include <optional>

#include "engine/base/Math.h"

class ICoinCounters {
 public:
  virtual ~ICoinCounters() = default;
  /// World point of the gold (diamond) counter; nullopt while it is not on screen.
  virtual std::optional<engine::Vector2> GoldCounterPoint() const = 0;
  virtual std::optional<engine::Vector2> DiamondCounterPoint() const = 0;
};
