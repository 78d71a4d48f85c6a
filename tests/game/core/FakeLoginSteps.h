#pragma once
// Login steps for a test without the daily features: each step writes its name to `log`.
#include <string>
#include <vector>

#include "game/core/LoginSteps.h"

class FakeLoginSteps : public LoginSteps {
 public:
  explicit FakeLoginSteps(std::vector<std::string>& log) : log_(log) {}
  bool DoRefresh() override {
    log_.push_back("DoRefresh");
    return true;
  }
  void InitAirdrop() override { log_.push_back("InitAirdrop"); }
  void AddAirdropGiftCache() override { log_.push_back("AddCache(Airdrop)"); }
  void PlaneUpInitTimes() override { log_.push_back("InitTimes"); }
  void RestartEarningBuffTimer() override { log_.push_back("RestartTimer"); }

 private:
  std::vector<std::string>& log_;
};
