#pragma once
/// Bodies and kinds the daily features share with the wallet, the board's gift queue and
/// the reward popup.
#include "engine/base/Math.h"

#include "game/core/CoinAnimArg.h"

/// The pending gift-box kinds of the board's queue that the daily features feed.
struct GiftCacheWeight {
  static constexpr int Airdrop = 3;
  static constexpr int Supply = 5;
};

/// The icon of the reward popup; element 0 of "REWARD_TIP_VIEW_INIT"'s body, as an int.
enum class RewardTipType : int { gold = 0, diamond = 1, box = 2, gold2 = 3, earning = 4 };
