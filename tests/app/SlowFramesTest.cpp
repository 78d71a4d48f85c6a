// The board played at a slow machine's frame rate: the same drag merges at 15 frames a
// second as at 60.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine/app/SceneScriptHost.h"
#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"
#include "game/core/ui/UIViewManager.h"
#include "tests/app/WholeGame.h"

namespace {

// Plays the tutorial's buy and merge with the parameter as the length of a frame in seconds; waits
// and the drag are given in seconds, so longer frames leave fewer steps.
class SlowFrames : public testing::TestWithParam<float> {};

TEST_P(SlowFrames, ATutorialDragMergesTheTwoAircraft) {
  engine::testing::TestAppOptions options;
  options.frameSeconds = GetParam();
  WholeGame game(options);
  game.Build();
  engine::testing::TestApp& app = game.app;
  engine::SceneScriptHost host(app.App());
  app.StepSeconds(1);
  const std::optional<engine::Vector2> buy = host.ScreenPointOf("btnBuy");
  ASSERT_TRUE(buy);
  app.Tap(*buy);
  // The bought aircraft is still flying to its place, and a drop on it is refused until it lands.
  app.StepSeconds(1);
  const auto from = host.ScreenPointOf("LayerUI_70/default_place[0]");
  const auto to = host.ScreenPointOf("LayerUI_70/default_place[1]");
  ASSERT_TRUE(from && to);
  app.Drag(*from, *to, 0.5f);
  app.StepSeconds(3);
  const auto shown = UIViewManager::Instance().ShownViewNames();
  EXPECT_NE(std::find(shown.begin(), shown.end(), "NewPlaneView"), shown.end())
      << "no merge at " << GetParam() << " s a frame";
}

// The half-second drag spans about 30 frames at 1/60 s but only about 4 at 1/8 s.
INSTANTIATE_TEST_SUITE_P(Rates, SlowFrames, testing::Values(1 / 60.0f, 1 / 15.0f, 1 / 8.0f));

}  // namespace
