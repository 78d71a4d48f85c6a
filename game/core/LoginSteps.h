#pragma once
/// What LoginCommand asks of the folders above core at "MAIN_LOGIN" and
/// "PLANE_GIFT_AIRDROP_INIT": the daily refresh and airdrops (the daily features), the
/// pending airdrop boxes, the upgrade-offer counter and the earning-buff timer (the
/// board). game/rewards implements it and DailyFeatures::Install hands it over through
/// Port<LoginSteps>. Tests pass a fake. Main thread only.
#include "game/core/Port.h"

struct LoginSteps {
  static constexpr const char* kPortName = "LoginSteps";
  virtual ~LoginSteps() = default;
  /// TimeRefreshTask.DoRefresh: the daily counters, once a day.
  virtual bool DoRefresh() = 0;
  /// AirdropManager.InitAirdrop.
  virtual void InitAirdrop() = 0;
  /// PlaneMGiftHelper.AddCache(Airdrop): one pending airdrop gift box.
  virtual void AddAirdropGiftCache() = 0;
  /// PlaneUpManager.InitTimes.
  virtual void PlaneUpInitTimes() = 0;
  /// EarningBuffManager.RestartTimer.
  virtual void RestartEarningBuffTimer() = 0;
};
