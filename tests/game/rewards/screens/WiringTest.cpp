// The daily managers open the screens through the installed seams.
#include <gtest/gtest.h>

#include "game/rewards/AirdropManager.h"
#include "game/rewards/RewardArgs.h"
#include "game/rewards/screens/AirdropObj.h"
#include "game/rewards/screens/RewardScreens.h"
#include "game/rewards/screens/RewardTipView.h"
#include "tests/game/rewards/screens/DailyScreensFixture.h"

namespace {

class Wiring : public daily_test::DailyScreens {
 protected:
  Wiring() {
    Manager().RegisterView(std::make_unique<RewardTipView>());
    Manager().RegisterView(std::make_unique<AirdropObj>());
    InstallRewardScreenSeams();
  }
  ~Wiring() override { RewardsSeams::ResetForTests(); }
};

TEST_F(Wiring, TheRewardPopupOpensOnItsFirstRequestAndTheCrateAfterItsShow) {
  RewardsSeams::Instance().ShowView("RewardTipView", Mediators::REWARD_TIP_VIEW_INIT,
                                    std::vector<std::any>{static_cast<int>(RewardTipType::diamond),
                                                          std::string("30"), std::string("VIP1")});
  auto* tip = Manager().GetView<RewardTipView>();
  ASSERT_NE(tip->component, nullptr);
  EXPECT_TRUE(tip->IsShow());
  EXPECT_EQ(tip->component->txtReward->GetText(), "30")
      << "filled although its mediator was made by this show";
  RewardsSeams::Instance().ShowViewCallBack("AirdropObj", Mediators::AirDrop_Obj_INIT);
  EXPECT_TRUE(ApplicationFacade::Instance()
                  .RetrieveMediator<AirdropObjMediator>(AirdropObjMediator::NAME)
                  ->IsFlying());
}

}  // namespace
