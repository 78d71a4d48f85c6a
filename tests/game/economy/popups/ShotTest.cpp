// A picture of one popup for a look by eye, not a test: run with
//   SHOT=shop|select|newplane|planeup|guide <binary> --gtest_also_run_disabled_tests
//        --gtest_filter=*DISABLED_Shot
// and it writes /tmp/<SHOT>.png. One picture per run.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/app/SceneScriptHost.h"
#include "tests/game/economy/popups/PopupFixture.h"
namespace popup_test {
TEST_F(PopupFixture, DISABLED_Shot) {
  SavedBoard sb;
  sb.unlockID = 10;
  Boot(sb);
  GameGlobalData::gold = 1e5;
  GameGlobalData::diamond = 50;
  GameGlobalData::planeID = 3;
  GameGlobalData::NewPlayerGuideIndex = 0;
  const std::string which = std::getenv("SHOT") ? std::getenv("SHOT") : "shop";
  if (which == "shop") Views().ShowView<ShopView>("SHOP_VIEW_INIT");
  if (which == "select") Views().ShowViewCallBack<SelectView>("Select_VIEW_INIT");
  if (which == "newplane") Views().ShowView<NewPlaneView>("NEW_PLANE_VIEW_INIT", 6);
  if (which == "planeup") Views().ShowView<PlaneUpView>("PLANE_UP_VIEW_INIT", 5);
  if (which == "guide") Views().ShowView<NewPlayerGuideView>("NEWPLAYERGUIDE_VIEW_SHOW");
  app.StepSeconds(3.6f);
  engine::SceneScriptHost host(app.App());
  EXPECT_TRUE(host.Screenshot("/tmp/" + which + ".png"));
}
}  // namespace popup_test
