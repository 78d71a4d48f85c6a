// The daily managers open their screens through the screen manager by name.
#include <gtest/gtest.h>

#include "game/core/GameGlobalData.h"
#include "game/rewards/AirdropManager.h"
#include "game/rewards/RewardArgs.h"
#include "game/rewards/VipManager.h"
#include "game/rewards/screens/AirdropObj.h"
#include "game/rewards/screens/RewardTipView.h"
#include "tests/game/rewards/screens/DailyScreensFixture.h"

namespace {

// Checks that code outside the screens can open them: the fixture registers the popup and crate
// views, then the VIP and airdrop managers are asked to act and the views are checked for being
// shown.
class Wiring : public daily_test::DailyScreens {
 protected:
  Wiring() {
    Manager().RegisterView(std::make_unique<RewardTipView>());
    Manager().RegisterView(std::make_unique<AirdropObj>());
  }
};

TEST_F(Wiring, TheRewardPopupOpensOnItsFirstRequestAndTheCrateAfterItsShow) {
  // The request has to be in place before ShowPendingRewardTips runs; its second entry is the
  // amount the popup prints.
  GameGlobalData::rewardTips = std::vector<std::any>{static_cast<int>(RewardTipType::diamond),
                                                     std::string("30"), std::string("VIP1")};
  VipManager::ShowPendingRewardTips();
  auto* tip = Manager().GetView<RewardTipView>();
  ASSERT_NE(tip->component, nullptr);
  EXPECT_TRUE(tip->IsShow());
  EXPECT_EQ(tip->component->txtReward->GetText(), "30")
      << "filled although its mediator was made by this show";

  GameGlobalData::unlockID = 6;  // airdrops open
  // The unlock is set before InitAirdrop, and the crate is expected only once 15.1 s have been
  // stepped.
  AirdropManager::Instance().InitAirdrop();
  app.StepSeconds(15.1f);
  EXPECT_TRUE(Manager().GetView<AirdropObj>()->IsShow());
  EXPECT_TRUE(ApplicationFacade::Instance()
                  .RetrieveMediator<AirdropObjMediator>(AirdropObjMediator::NAME)
                  ->IsFlying());
}

}  // namespace
