#pragma once
/// The login steps (LoginSteps) as the game runs them: the daily refresh and airdrops
/// here, the pending boxes, upgrade-offer counter and earning-buff timer on the board.
/// Stateless; DailyFeatures::Install hands one to the hub.
#include "game/core/LoginSteps.h"

class DailyFeaturesLogin : public LoginSteps {
 public:
  bool DoRefresh() override;
  void InitAirdrop() override;
  void AddAirdropGiftCache() override;
  void PlaneUpInitTimes() override;
  void RestartEarningBuffTimer() override;
};
