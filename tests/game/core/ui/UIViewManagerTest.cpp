// The screen framework: camera fit, layers, the blocker, show and hide with the pop-in.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameGlobalData.h"
#include "tests/game/core/ui/ScreensFixture.h"

namespace {

using screens_test::ScreensFixture;

// A screen of the test: a stretched root with a backdrop and a panel, on layer 100.
class TestScreen : public UIView {
 public:
  explicit TestScreen(bool popup) : popup_(popup) {}
  // Builds at once and ignores the callback. Layer 100 must already exist, which is why the
  // fixture spawns the layers first. The backdrop is the first child, and the pop-in tests check
  // that it returns to that place.
  void OnLoad(ViewCallback) override {
    IsLoad_ = true;
    ++loads;
    _root = screens_test::Build({{"name", "screen"},
                                 {"rect", {{"stretch", true}}},
                                 {"children",
                                  {{{"name", "img_bg_1"},
                                    {"rect", {{"stretch", true}}},
                                    {"components", {{{"type", "Image"}, {"color", "#00000080"}}}}},
                                   {{"name", "panel"},
                                    {"rect", {{"sizeDelta", {600, 400}}}},
                                    {"components", {{{"type", "Image"}}}}}}}},
                                &UIViewManager::Instance().GetLayerTran(100));
  }
  void OnInit() override {
    UIView::OnInit();
    // Set after the base's OnInit so that the test's choice is the last one written.
    IsNeedShowAnim = popup_;
  }
  // Shows whether a later show reuses the root or builds it again.
  int loads = 0;

 private:
  bool popup_;
};

// The manager finds views by type, so each screen under test needs a class of its own.
class PopupScreen : public TestScreen {
 public:
  PopupScreen() : TestScreen(true) {}
};
class PlainScreen : public TestScreen {
 public:
  PlainScreen() : TestScreen(false) {}
};
class OtherPopup : public TestScreen {
 public:
  OtherPopup() : TestScreen(true) {}
};

class Screens : public ScreensFixture {
 protected:
  // Layers come first, then the three views, which are registered but not shown. That makes
  // ViewCount 3 before a test adds anything.
  Screens() {
    SpawnLayers();
    Manager().RegisterView(std::make_unique<PopupScreen>());
    Manager().RegisterView(std::make_unique<PlainScreen>());
    Manager().RegisterView(std::make_unique<OtherPopup>());
    Listen({"SHOWN"});
  }
  PopupScreen& Popup() { return *Manager().GetView<PopupScreen>(); }
};

// The world is 10.8 units wide, half of it 5.4; at 1080 by 1920 the half height is 5.4 * 1920 /
// 1080 = 9.6. The UI halves are 540 and 960, so 100 UI units make one world unit.
TEST_F(Screens, CameraFitsTenPointEightUnitsOnTheDesignScreen) {
  EXPECT_NEAR(Manager().mainCamera()->OrthographicSize(), 9.6f, 1e-4f);
  EXPECT_NEAR(Manager().screenHeightHalf(), 9.6f, 1e-4f);
  EXPECT_NEAR(Manager().screenWideHalf(), 5.4f, 1e-4f);
  EXPECT_FLOAT_EQ(Manager().uiWideHalf(), 540);
  EXPECT_FLOAT_EQ(Manager().uiHeightHalf(), 960);
}

TEST_F(Screens, LayersAndTheBlockerSitWhereTheBoardExpectsThem) {
  engine::Transform& ui90 = Manager().GetLayerTran(90);
  EXPECT_EQ(ui90.GetGameObject().Name(), "LayerUI_90");
  EXPECT_EQ(ui90.Parent(), &Manager().mainCanvas()->GetTransform());
  ASSERT_NE(ui90.GetGameObject().GetComponent<engine::Canvas>(), nullptr);
  // A UI layer takes its number as the sorting order of its own canvas; the sprite layers below
  // take theirs as depth.
  EXPECT_EQ(ui90.GetGameObject().GetComponent<engine::Canvas>()->SortingOrder(), 90);
  ASSERT_NE(ui90.GetGameObject().GetComponent<engine::GraphicRaycaster>(), nullptr);

  EXPECT_FLOAT_EQ(Manager().GetLayerTran(75).Position().z, 75);
  EXPECT_FLOAT_EQ(Manager().GetLayerTran(120).Position().z, 120);
  EXPECT_EQ(Manager().Layers().size(), 11u);

  engine::GameObject* mark = Manager().SpriteMark();
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->Name(), "SrpiteMark");
  EXPECT_FALSE(mark->ActiveSelf());
  // The blocker was put on layer 70 but stands at its own depth of 20.
  EXPECT_FLOAT_EQ(mark->GetTransform().Position().z, 20);
  EXPECT_FLOAT_EQ(mark->GetTransform().LocalScale().x, 60);
}

TEST_F(Screens, UnknownLayerLogsAndGivesAnErrorObject) {
  engine::Transform& missing = Manager().GetLayerTran(95);
  EXPECT_EQ(missing.GetGameObject().Name(), "ErrorObj");
  EXPECT_TRUE(app.Log().Contains("GetLayerTran Key is not contains:95", engine::LogLevel::Error));
  try {
    // Asking for an unknown layer is survivable, but making one twice throws; 50 already comes
    // from SpawnLayers.
    Manager().SpawnLayer(50, 50, UIViewManager::Type::UI);
    FAIL() << "a repeated UI layer must throw";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "UILayer name is exist50");
  }
}

// One way of showing a screen: with or without pop-in, through ShowViewCallBack or ShowView.
struct ShowCase {
  const char* label;
  bool popup;
  bool callback;
  double expectedAt;  // seconds after the call when "SHOWN" arrives
};

class ShowTiming : public Screens, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(ShowTiming, NotificationArrivesWhenTheShowCompletes) {
  const ShowCase c = GetParam();
  // T appears in no parameter and cannot be deduced, so the calls below have to spell out
  // operator().
  auto show = [&]<class T>() {
    if (c.callback) {
      Manager().ShowViewCallBack<T>("SHOWN", 7);
    } else {
      Manager().ShowView<T>("SHOWN", 7);
    }
  };
  if (c.popup) {
    show.operator()<PopupScreen>();
  } else {
    show.operator()<PlainScreen>();
  }
  // No frame has run since the show, so this is still the time of the call.
  const double sent = Now();
  RunUntil(1.0);
  // Exactly one, so a show that announces itself both at once and after the pop-in fails.
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_NEAR(heard[0].at - sent, c.expectedAt, 0.04) << c.label;
}

// Only a popup shown with the callback form waits, for the 0.4 s of its pop-in. ShowView does not
// wait even for a popup, and a plain screen has nothing to wait for.
INSTANTIATE_TEST_SUITE_P(Shows, ShowTiming,
                         ::testing::Values(ShowCase{"popup, callback", true, true, 0.4},
                                           ShowCase{"popup, at once", true, false, 0.0},
                                           ShowCase{"plain, callback", false, true, 0.0},
                                           ShowCase{"plain, at once", false, false, 0.0}));

TEST_F(Screens, ASecondShowResendsOnlyWithoutCallback) {
  Manager().ShowView<PopupScreen>();
  // Past the 0.4 s pop-in, so the second show meets a screen that is fully open.
  RunUntil(0.6);
  engine::GameObject* root = Popup().Root();
  Manager().ShowViewCallBack<PopupScreen>("SHOWN");
  RunUntil(1.2);
  // With the callback form, showing an open screen sends nothing, not even later.
  EXPECT_TRUE(heard.empty());
  Manager().ShowView<PopupScreen>("SHOWN");
  // Checked without a step in between: ShowView sends inside the call, even if the screen is
  // already open.
  EXPECT_EQ(heard.size(), 1u);
  EXPECT_EQ(Popup().Root(), root);
  EXPECT_EQ(Popup().loads, 1);
}

TEST_F(Screens, PopInKeepsTheBackdropFullSizeAndReturnsIt) {
  Manager().ShowView<PopupScreen>();
  engine::Transform& root = Popup().Root()->GetTransform();
  engine::Transform& layer = Manager().GetLayerTran(100);
  // Halfway through the pop-in, while the panel is still being scaled.
  RunUntil(0.2);
  // For the pop-in the backdrop moves from the root to the layer. Left under the root it would
  // shrink with the panel and uncover the edges of the screen.
  engine::Transform* bg = layer.Find("img_bg_1");
  ASSERT_NE(bg, nullptr) << "the backdrop waits under the layer during the pop-in";
  EXPECT_FLOAT_EQ(bg->LossyScale().x, 1);
  EXPECT_GT(root.LocalScale().x, 0);
  EXPECT_TRUE(Popup().IsPoppingIn());
  RunUntil(0.5);
  EXPECT_FLOAT_EQ(root.LocalScale().x, 1);
  ASSERT_GT(root.ChildCount(), 0);
  // It must come back as the first child, where the layout put it, and not at the end after the
  // panel.
  EXPECT_EQ(root.GetChild(0).GetGameObject().Name(), "img_bg_1");
  EXPECT_EQ(layer.Find("img_bg_1"), nullptr);
}

TEST_F(Screens, HidingDuringThePopInDropsTheCallbackAndRestoresThePanel) {
  Manager().ShowViewCallBack<PopupScreen>("SHOWN");
  RunUntil(0.2);
  // Hiding has to undo the half-done pop-in right away: the checks below run before any frame and
  // expect full scale and the backdrop back in its place.
  Manager().HideView<PopupScreen>();
  engine::GameObject* root = Popup().Root();
  EXPECT_FALSE(root->ActiveSelf());
  EXPECT_FALSE(Popup().IsShow());
  EXPECT_FALSE(Popup().IsPoppingIn());
  EXPECT_FLOAT_EQ(root->GetTransform().LocalScale().x, 1);
  EXPECT_EQ(root->GetTransform().GetChild(0).GetGameObject().Name(), "img_bg_1");
  // Well past the point where the interrupted pop-in would have ended and sent SHOWN.
  RunUntil(1.0);
  EXPECT_TRUE(heard.empty()) << "a hidden popup must not announce itself";
  EXPECT_FALSE(Manager().IsSpriteMarkActive());

  // The next show pops in afresh.
  Manager().ShowViewCallBack<PopupScreen>("SHOWN");
  // The second show starts at 1.0, so its pop-in ends near 1.4. One entry in total means the
  // dropped callback did not come along with the new one.
  RunUntil(1.6);
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(Screens, BlockerStaysOnWhileAnyPopupHoldsIt) {
  Manager().ShowView<PopupScreen>();
  // Two holders share one blocker, each under its own name, and it goes dark only when the last of
  // them lets go.
  Manager().ShowView<OtherPopup>();
  Popup().HoldSpriteMark(true);
  Popup().HoldSpriteMark(true);                       // a repeated open notification holds once
  Manager().SetSpriteMarkActive(true, "OtherPopup");  // the manager's named form
  EXPECT_TRUE(Manager().SpriteMark()->ActiveSelf());

  // Hiding a view releases the hold under its name, including the one taken through the manager.
  Manager().HideView<OtherPopup>();
  EXPECT_TRUE(Manager().SpriteMark()->ActiveSelf()) << "the other popup is still open";
  // One hide is enough although HoldSpriteMark was called twice, because a named holder counts
  // once.
  Manager().HideView<PopupScreen>();
  EXPECT_FALSE(Manager().SpriteMark()->ActiveSelf());

  // Unnamed holds count up and down, never below zero.
  Manager().SetSpriteMarkActive(false);
  // The false above meets a count of 0 and leaves it there, so these calls give 1, 2, 1 and the
  // blocker is still on; the last false takes it to 0. If the first one had gone to -1, the count
  // would be 0 at the first check and the blocker off.
  Manager().SetSpriteMarkActive(true);
  Manager().SetSpriteMarkActive(true);
  Manager().SetSpriteMarkActive(false);
  EXPECT_TRUE(Manager().IsSpriteMarkActive());
  Manager().SetSpriteMarkActive(false);
  EXPECT_FALSE(Manager().IsSpriteMarkActive());
}

TEST_F(Screens, MissingViewsAreLoggedAndTheNotificationStillGoes) {
  // Never registered, so the manager can find no view for it; the log names the class.
  class Unregistered : public UIView {};
  Manager().ShowView<Unregistered>("SHOWN");
  EXPECT_TRUE(app.Log().Contains("ShowView is null:Unregistered", engine::LogLevel::Error));
  EXPECT_EQ(heard.size(), 1u);
  // Hiding logs the same text as showing, so the log is emptied first; otherwise the second check
  // would match the earlier line.
  app.Log().Clear();
  Manager().HideView<Unregistered>();
  EXPECT_TRUE(app.Log().Contains("ShowView is null:Unregistered", engine::LogLevel::Error));

  // A second view of a known type is logged and turned away, and removing an unknown name changes
  // nothing, so the count stays at the fixture's 3.
  Manager().RegisterView(std::make_unique<PlainScreen>());
  EXPECT_TRUE(app.Log().Contains("View register is contain:PlainScreen", engine::LogLevel::Error));
  Manager().RemoveView("Nothing");
  EXPECT_TRUE(app.Log().Contains("View register is null:Nothing", engine::LogLevel::Error));
  EXPECT_EQ(Manager().ViewCount(), 3u);
}

TEST_F(Screens, PlainViewShowsAndHidesAtOnce) {
  Manager().ShowView<PlainScreen>();
  auto& view = *Manager().GetView<PlainScreen>();
  EXPECT_TRUE(view.IsShow());
  EXPECT_TRUE(view.Root()->ActiveSelf());
  EXPECT_EQ(view.Root()->GetTransform().Parent(), &Manager().GetLayerTran(100));
  Manager().HideView<PlainScreen>();
  EXPECT_FALSE(view.Root()->ActiveSelf());
  // Hiding only switches the root off, so showing again reuses it and loads stays at 1.
  Manager().ShowView<PlainScreen>();
  EXPECT_TRUE(view.Root()->ActiveSelf());
  EXPECT_EQ(view.loads, 1);
}

TEST_F(Screens, TopScreenInsetsApplyOnlyUnderTheSwitch) {
  // The switch is on just for this one show and goes off before the checks, so a failed one cannot
  // leave it on for other tests.
  GameGlobalData::IsMatchTopScreen = true;
  Manager().ShowView<PlainScreen>();
  GameGlobalData::IsMatchTopScreen = false;
  auto& root = *engine::RectTransform::Of(*Manager().GetView<PlainScreen>()->Root());
  // The root is pulled in by 14 at the bottom and 64 at the top.
  EXPECT_EQ(root.OffsetMin(), engine::Vector2(0, 14));
  EXPECT_EQ(root.OffsetMax(), engine::Vector2(0, -64));
  auto& bg = *dynamic_cast<engine::RectTransform*>(root.Find("img_bg_1"));
  // The backdrop's offsets are the root's with the sign turned: -64 + 64 = 0 at the top and 14 -
  // 14 = 0 at the bottom, so it reaches the screen's edges.
  EXPECT_EQ(bg.OffsetMax(), engine::Vector2(0, 64)) << "the backdrop covers the inset again";
  EXPECT_EQ(bg.OffsetMin(), engine::Vector2(0, -14));

  Manager().ShowView<PopupScreen>();
  auto& plain = *engine::RectTransform::Of(*Popup().Root());
  // Shown with the switch off, this root keeps its plain stretch, although the other screen still
  // has its insets.
  EXPECT_EQ(plain.OffsetMin(), engine::Vector2(0, 0));
}

}  // namespace
