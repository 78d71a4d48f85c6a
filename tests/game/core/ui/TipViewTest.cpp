// The toast: its queue and its 2-second display.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/core/Mediators.h"
#include "game/core/ui/TipView.h"
#include "game/core/ui/TipViewComponent.h"
#include "tests/game/core/ui/ScreensFixture.h"

namespace {

class Toast : public screens_test::ScreensFixture {
 protected:
  // Only the layers are made here; the view is left out so a test can send messages before it
  // exists.
  Toast() { SpawnLayers(); }

  // Loads the toast and keeps its component for the helpers below, which must not be called
  // earlier. The ASSERT leaves only this function, not the test that called it.
  void ShowToastView() {
    Manager().RegisterView(std::make_unique<TipView>());
    Manager().ShowView<TipView>();
    component = Manager().GetView<TipView>()->component.Get();
    ASSERT_NE(component, nullptr);
  }
  // Takes any value so that a message with no text at all can be sent; real texts are passed as
  // std::string, not as literals.
  void Send(std::any text) {
    ApplicationFacade::Instance().SendNotification(Mediators::TIP_VIEW_SHOW, std::move(text));
  }
  bool PanelShown() const { return component->rectTranTip->GetGameObject().ActiveSelf(); }
  float Alpha() const { return component->canvasGroupTip->Alpha(); }
  std::string Text() const { return component->txtTip->GetText(); }

  TipViewComponent* component = nullptr;
};

TEST_F(Toast, OneMessageFadesInHoldsAndFadesOutInTwoSeconds) {
  ShowToastView();
  EXPECT_FALSE(PanelShown()) << "the panel starts hidden";
  Send(std::string("Not enough gold"));
  EXPECT_TRUE(PanelShown());
  // The panel is already active in the same call, but still fully transparent, as the fade needs
  // frames.
  EXPECT_FLOAT_EQ(Alpha(), 0);
  EXPECT_EQ(Text(), "Not enough gold");
  // Samples one message along its life: partly visible at 0.25 s, full at 0.6 and still at 1.45,
  // fading at 1.8 and gone by 2.1.
  RunUntil(0.25);
  EXPECT_GT(Alpha(), 0.2f);
  EXPECT_LT(Alpha(), 1.0f);
  RunUntil(0.6);
  EXPECT_FLOAT_EQ(Alpha(), 1);
  RunUntil(1.45);
  EXPECT_FLOAT_EQ(Alpha(), 1) << "fully shown for a second";
  RunUntil(1.8);
  EXPECT_LT(Alpha(), 1);
  EXPECT_TRUE(PanelShown());
  RunUntil(2.1);
  EXPECT_FALSE(PanelShown());
}

TEST_F(Toast, MessagesQueueAndEachGetsItsFullTime) {
  ShowToastView();
  Send(std::string("one"));
  Send(std::string("two"));
  Send(std::string("three"));
  std::vector<std::pair<double, std::string>> shown;
  // Three toasts of 2 seconds end near 6.0; the limit of 6.3 keeps the loop from running on if the
  // panel never hides.
  while (Now() < 6.3) {
    // A new entry is made only when the text changes, so the three messages must differ from each
    // other.
    if (PanelShown() && (shown.empty() || shown.back().second != Text())) {
      shown.emplace_back(Now(), Text());
    }
    // The panel stays up from one queued message to the next. If it hid in between, the loop would
    // stop here and shown would hold fewer than three.
    if (!PanelShown()) break;
    app.Step();
  }
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].second, "one");
  EXPECT_EQ(shown[1].second, "two");
  EXPECT_EQ(shown[2].second, "three");
  EXPECT_NEAR(shown[1].first, 2.0, 0.1);
  EXPECT_NEAR(shown[2].first, 4.0, 0.15);
  EXPECT_NEAR(Now(), 6.0, 0.2) << "hidden after the third";
}

TEST_F(Toast, AMessageMidwayWaitsForTheFirstToEnd) {
  ShowToastView();
  Send(std::string("first"));
  // The second message comes in while the first is up and must neither replace it nor cut it
  // short. Its own 2 seconds start when the first ends, so it is still up at 3.9 and gone by 4.2.
  RunUntil(0.3);
  Send(std::string("second"));
  RunUntil(1.9);
  EXPECT_EQ(Text(), "first");
  RunUntil(2.2);
  EXPECT_EQ(Text(), "second");
  RunUntil(3.9);
  EXPECT_TRUE(PanelShown());
  RunUntil(4.2);
  EXPECT_FALSE(PanelShown());
}

TEST_F(Toast, SameTextTwiceIsShownTwiceAndEmptyTextIsIgnored) {
  ShowToastView();
  Send(std::string(""));
  // A message without a value counts as empty text, not as an error.
  Send(std::any{});
  EXPECT_FALSE(PanelShown());
  Send(std::string("again"));
  // Equal texts are not merged: the second copy takes its own turn, roughly from 2 to 4 seconds.
  Send(std::string("again"));
  RunUntil(2.2);
  EXPECT_TRUE(PanelShown()) << "the second copy is on screen";
  EXPECT_EQ(Text(), "again");
  RunUntil(4.2);
  EXPECT_FALSE(PanelShown());
}

TEST_F(Toast, NothingListensBeforeTheViewIsShown) {
  Manager().RegisterView(std::make_unique<TipView>());
  // Nobody is registered to hear this, and it is not kept: the panel is still hidden once the view
  // is shown.
  Send(std::string("early"));
  EXPECT_FALSE(ApplicationFacade::Instance().HasMediator("TipViewMediator"));
  Manager().ShowView<TipView>();
  component = Manager().GetView<TipView>()->component.Get();
  ASSERT_NE(component, nullptr);
  EXPECT_FALSE(PanelShown());
}

}  // namespace

namespace {

TEST_F(Toast, RemovingTheViewMidToastEndsQuietly) {
  ShowToastView();
  Send(std::string("going"));
  // At 0.7 s the toast is fully visible with most of its time left, so work is still pending when
  // the view goes.
  RunUntil(0.7);
  Manager().RemoveView("TipView");
  EXPECT_FALSE(ApplicationFacade::Instance().HasMediator("TipViewMediator"));
  // Runs past the moment the toast would have ended, so a leftover timer or fade touching the
  // removed view would have had its chance to log an error.
  RunUntil(2.5);
  EXPECT_EQ(app.Log().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
