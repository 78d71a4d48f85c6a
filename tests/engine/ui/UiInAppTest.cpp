// The toolkit inside a running Application: the finger arrives through Input, layout
// and scroll motion run in the frame loop.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
namespace {

// Runs a canvas inside a TestApp, so events, layout and scrolling advance through app calls and
// not by stepping components directly. Members initialise in declaration order: the scene comes
// from the app and the canvas from the scene, so the three must stay in this order.
class UiInApp : public ::testing::Test {
 protected:
  // Places an element by its screen box, top-left origin, by putting its position at the box's
  // centre. The box {400, 800, 280, 120} has its centre at (540, 860), the point the button test
  // taps.
  RectTransform& Element(const std::string& name, Transform& parent, Rect screen) {
    RectTransform& rect = RectTransform::Ensure(scene.CreateObject(name, &parent));
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetSizeDelta(screen.Size());
    rect.SetPosition(Vector3(ScreenToCanvas(screen.Center())));
    return rect;
  }

  testing::TestApp app;
  Scene& scene = app.GetScene();
  GameObject& canvasObject = [this]() -> GameObject& {
    GameObject& object = scene.CreateObject("Canvas");
    object.AddComponent<Canvas>();
    return object;
  }();
};

TEST_F(UiInApp, TapReachesTheButtonAndNotTheWorld) {
  RectTransform& rect = Element("btn", canvasObject.GetTransform(), {400, 800, 280, 120});
  rect.GetGameObject().AddComponent<Image>();
  int clicks = 0;
  rect.GetGameObject().AddComponent<Button>().OnClick().AddListener([&] { ++clicks; });
  app.Tap({540, 860});
  EXPECT_EQ(clicks, 1);
  // Still readable after the finger has lifted: the handler names who took the latest press.
  EXPECT_EQ(app.App().GetInput().PressHandler(), &EventSystem::Current());
  app.Tap({100, 100});  // empty screen: left to the colliders
  EXPECT_EQ(clicks, 1);
  EXPECT_NE(app.App().GetInput().PressHandler(), &EventSystem::Current());
}

TEST_F(UiInApp, ListLaysOutNextFrameAndGlidesAfterAFlick) {
  RectTransform& view = Element("view", canvasObject.GetTransform(), {0, 200, 1080, 1200});
  view.GetGameObject().AddComponent<Image>();
  auto& scroll = view.GetGameObject().AddComponent<ScrollRect>();
  scroll.SetHorizontal(false);
  RectTransform& content = RectTransform::Ensure(scene.CreateObject("content", &view));
  content.SetAnchors({0, 1}, {1, 1});
  content.SetPivot({0.5f, 1});
  // Starts with no height; the fitter sets it from the rows once layout has run.
  content.SetSizeDelta({0, 0});
  content.GetGameObject().AddComponent<VerticalLayoutGroup>().SetSpacing(10);
  content.GetGameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
  scroll.SetContent(&content);
  for (int i = 0; i < 30; ++i) {
    RectTransform& row = RectTransform::Ensure(scene.CreateObject("row", &content));
    row.SetSizeDelta({1000, 150});
    row.GetGameObject().AddComponent<Image>();
  }
  // Layout runs in the frame, so the height is right only after this step: 30 rows of 150 and 29
  // gaps of 10 make 4790.
  app.Step();
  EXPECT_NEAR(content.Size().y, 30 * 150 + 29 * 10, 1e-2f);

  // Both ends lie inside the view, which covers y from 200 to 1400. The finger travels 500, and
  // the check below leaves some slack.
  app.Drag({540, 1200}, {540, 700}, 0.1f);  // a quick flick up
  const float released = content.AnchoredPosition().y;
  EXPECT_GT(released, 400);
  app.StepSeconds(0.5f);
  EXPECT_GT(content.AnchoredPosition().y, released + 100);
  app.StepSeconds(10);
  EXPECT_EQ(scroll.Velocity(), Vector2{});
  EXPECT_LE(scroll.VerticalNormalizedPosition(), 1.0f);
  // The range is 4790 - 1200 = 3590, so the tolerance of 0.001 allows about 3.6 pixels past the
  // bottom.
  EXPECT_GE(scroll.VerticalNormalizedPosition(), -1e-3f);
}

}  // namespace
}  // namespace engine
