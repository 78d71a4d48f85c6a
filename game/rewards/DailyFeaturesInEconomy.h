#pragma once
/// The daily features as the economy and the home screens see them
/// (EconomyDailyFeatures): VIP, the wheel, the airdrops, the endless gate, the gold-level tickets.
/// Stateless; the wiring hands one over at start-up.
#include "game/economy/EconomyDailyFeatures.h"

class DailyFeaturesInEconomy : public EconomyDailyFeatures {
 public:
  int VipOfflineBuff() override;
  void LuckDrawTimerPlay() override;
  void InitAirdrop() override;
  bool EndlessCanOpen() override;
  void SetGoldLevelOnUpdate(std::function<void(double seconds)> onUpdate) override;
};
