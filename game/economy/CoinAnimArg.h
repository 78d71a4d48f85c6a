#pragma once
/// Body of "GOLD_UPDATE_ANIM" and "DIAMOND_UPDATE_ANIM". The same record the daily
/// features declare; kept token for token identical until the core folder owns it.
#include "engine/base/Math.h"

#if __has_include("game/core/CoinAnimArg.h")
#include "game/core/CoinAnimArg.h"
#else
/// Body of "DIAMOND_UPDATE_ANIM" (and "GOLD_UPDATE_ANIM"): the amount and where the
/// flight starts in world coordinates (the origin: from the screen centre).
struct CoinAnimArg {
  double value = 0;
  engine::Vector3 start{};
};
#endif
