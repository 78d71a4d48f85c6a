#pragma once
/// Body of "DIAMOND_UPDATE_ANIM" and "GOLD_UPDATE_ANIM": the amount and where the flight
/// starts in world coordinates (the origin: from the screen centre).
#include "engine/base/Math.h"

struct CoinAnimArg {
  double value = 0;
  engine::Vector3 start{};
};
