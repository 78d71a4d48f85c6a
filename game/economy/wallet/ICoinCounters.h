#pragma once
/// Where the wallet's coin and diamond flights land: the counters on screen, as points
/// of the world the flights move in. The top banner implements it; start-up hands it over
/// through Port<ICoinCounters> with the screens.
#include <optional>

#include "engine/base/Math.h"
#include "game/core/Port.h"

class ICoinCounters {
 public:
  static constexpr const char* kPortName = "ICoinCounters";
  virtual ~ICoinCounters() = default;
  /// World point of the gold (diamond) counter; nullopt while it is not on screen.
  virtual std::optional<engine::Vector2> GoldCounterPoint() const = 0;
  virtual std::optional<engine::Vector2> DiamondCounterPoint() const = 0;
};
