// The home screen in the order of layers: the board over the main screen, popups over
// both, and a popup's dimming over the airdrop crate, taking the tap meant for it.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/FrameDraws.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutLoader.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/Mediators.h"
#include "game/core/ui/UIViewManager.h"
#include "tests/app/BattlePlay.h"

namespace {

class HomeLayers : public battle_play::BattlePlay {
 protected:
  static engine::GameObject* Root(const char* view) {
    UIView* v = UIViewManager::Instance().GetView(view);
    return v ? v->Root() : nullptr;
  }
  static bool Shown(const char* view) {
    UIView* v = UIViewManager::Instance().GetView(view);
    return v && v->IsShow();
  }
};

TEST_F(HomeLayers, APopupsDimmingIsOverTheAirdropCrateAndTakesItsTap) {
  Boot({});
  UIViewManager::Instance().ShowViewNamed("AirdropObj", nullptr);
  ApplicationFacade::Instance().SendNotification(Mediators::AirDrop_Obj_INIT);
  App().StepSeconds(0.5f);
  ASSERT_TRUE(Shown("AirdropObj"));
  TapObject("btnVip");
  App().StepSeconds(0.6f);  // the pop-in
  ASSERT_TRUE(Shown("VipView"));

  const engine::FrameDraws frame = engine::FrameDraws::Build();
  engine::GameObject* crate = Root("AirdropObj");
  engine::GameObject* dimming = engine::FindChild(*Root("VipView"), "img_bg_1");
  ASSERT_NE(dimming, nullptr);
  const engine::DrawVisibility crateSeen = frame.Visibility(*crate);
  const engine::DrawVisibility dimSeen = frame.Visibility(*dimming);
  ASSERT_TRUE(crateSeen.drawn);
  EXPECT_EQ(crateSeen.layer, 60);
  EXPECT_EQ(dimSeen.layer, 100);
  EXPECT_LT(crateSeen.index, dimSeen.index) << "the crate shows through the dimming only";

  // The crate swings from edge to edge, half off the screen at either end: aim at it
  // where it is now, on its part inside the screen.
  const auto crateAt = [this] {
    engine::Vector2 at = PointOf("MainCanvas/LayerUI_60/ui_airdrop/airdrop/btnOpen[0]");
    at.x = std::clamp(at.x, 40.0f, 1040.0f);
    return at;
  };
  App().Tap(crateAt());
  App().StepSeconds(0.6f);
  EXPECT_FALSE(Shown("AirdropView")) << "the tap went through the dimming to the crate";
  EXPECT_TRUE(Shown("AirdropObj"));

  // With the popup closed the same tap opens the crate.
  TapObject("MainCanvas/LayerUI_100/ui_vipview/panel/close[0]");
  App().StepSeconds(0.2f);
  ASSERT_FALSE(Shown("VipView"));
  App().Tap(crateAt());
  App().StepSeconds(0.6f);
  EXPECT_TRUE(Shown("AirdropView"));
}

TEST_F(HomeLayers, TheBoardIsOverTheMainScreenAndUnderAPopup) {
  Boot({});
  engine::FrameDraws frame = engine::FrameDraws::Build();
  engine::GameObject* board = App().GetScene().Find("LayerUI_70");
  ASSERT_NE(board, nullptr);
  const engine::DrawVisibility places = frame.Visibility(*board);
  const engine::DrawVisibility home = frame.Visibility(*Root("MainView"));
  ASSERT_TRUE(places.Visible());
  EXPECT_EQ(places.layer, 70);
  EXPECT_LT(home.index, places.index);

  TapObject("btnShop");
  App().StepSeconds(0.6f);
  frame = engine::FrameDraws::Build();
  const engine::DrawVisibility shop = frame.Visibility(*Root("ShopView"));
  ASSERT_TRUE(shop.Visible());
  EXPECT_GT(shop.index, frame.Visibility(*board).index);
}

}  // namespace
