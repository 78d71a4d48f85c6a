#pragma once
// The daily features for an economy test: set what they answer, read what they were
// asked. Handed over while it lives.
#include <functional>

#include "game/economy/EconomyDailyFeatures.h"

struct FakeEconomyDailyFeatures : EconomyDailyFeatures {
  FakeEconomyDailyFeatures() { Port<EconomyDailyFeatures>::Use(*this); }
  ~FakeEconomyDailyFeatures() override { Port<EconomyDailyFeatures>::Release(*this); }
  int VipOfflineBuff() override { return vipCap; }
  void LuckDrawTimerPlay() override { ++luckDrawPlays; }
  void InitAirdrop() override { ++airdropStarts; }
  bool EndlessCanOpen() override { return endlessOpen; }
  void SetGoldLevelOnUpdate(std::function<void(double seconds)> onUpdate) override {
    goldLevelOnUpdate = std::move(onUpdate);
  }

  int vipCap = 0;
  int luckDrawPlays = 0;
  int airdropStarts = 0;
  bool endlessOpen = false;
  std::function<void(double seconds)> goldLevelOnUpdate;
};
