// The screen side of start-up as the start-up component runs it: layers, blocker,
// sounds, floating rewards, the toast and the developer panel, then a first toast and
// a coin burst across the real layouts.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameGlobalData.h"
#include "game/core/Mediators.h"
#include "game/core/dev/TestView.h"
#include "game/core/float/FloatGold.h"
#include "game/core/ui/TipView.h"
#include "game/core/ui/TipViewComponent.h"
#include "tests/game/core/ui/ScreensFixture.h"

namespace {

class StartupPieces : public screens_test::ScreensFixture {
 protected:
  // The order matters: layers must exist before the floating rewards are given layer 120 and
  // before views are shown, since showing the toast puts its root under a layer. Registering a
  // view needs no layer, so TipView can come first.
  StartupPieces() {
    Manager().RegisterView(std::make_unique<TipView>());
    SpawnLayers();
    AudioManager::Instance().Init(AudioManager::StartupClips());
    FloatItemMgr::Instance().Init(&Manager().GetLayerTran(GameGlobalData::LAYER_SPRITE_120));
    Manager().RegisterView(std::make_unique<TestView>());
    Manager().ShowView<TestView>();
    Manager().ShowView<TipView>();
    AudioManager::Instance().PlayBgm("Sound/bgm2-1");
    AudioManager::Instance().SetAllVolume(1, 1);
  }
};

TEST_F(StartupPieces, BootsCleanlyAndServesAToastAndACoinBurst) {
  EXPECT_EQ(app.Log().Count(engine::LogLevel::Error), 0u);
  // Eight UI layers and three sprite layers.
  EXPECT_EQ(Manager().Layers().size(), 11u);
  EXPECT_EQ(Manager().ViewCount(), 2u);
  EXPECT_EQ(AudioManager::Instance().ClipCount(), 34u);
  EXPECT_TRUE(AudioManager::Instance().BgmSource()->IsPlaying());

  // The toast was already shown by the constructor, so it is loaded and listening by now.
  auto* tip = Manager().GetView<TipView>();
  ASSERT_NE(tip->component, nullptr);
  EXPECT_EQ(tip->Root()->GetTransform().Parent(),
            &Manager().GetLayerTran(GameGlobalData::LAYER_UI_130));
  ApplicationFacade::Instance().SendNotification(Mediators::TIP_VIEW_SHOW,
                                                 std::string("Not enough gold"));
  int arrived = 0;
  // Each of the five coins calls onComplete on its own arrival, so arrived counts coins and not
  // bursts. The callback holds a reference to the local, which has to outlive the flight.
  FloatItemMgr::Instance().FloatRangeAngle<FloatGold>(
      5, FloatItemArg{.start = {0, -2}, .end = {-3, 8.5f}, .onComplete = [&] { ++arrived; }});
  // One second is enough for all five coins to land while the 2-second toast is still up, so both
  // are checked in the same frame.
  RunUntil(1.0);
  EXPECT_TRUE(tip->component->rectTranTip->GetGameObject().ActiveSelf());
  EXPECT_EQ(tip->component->txtTip->GetText(), "Not enough gold");
  EXPECT_EQ(arrived, 5);
  // Past the toast's 2 seconds, with a margin for the frame it ends on.
  RunUntil(2.2);
  EXPECT_FALSE(tip->component->rectTranTip->GetGameObject().ActiveSelf());
  // Repeats the opening check, now covering the toast and the burst.
  EXPECT_EQ(app.Log().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
