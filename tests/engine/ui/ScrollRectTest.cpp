/*
 * Drives a vertical scroll view with a simulated finger and checks where its content lies and how
 * fast it moves. Pointer events go through the fixture's event system, while time passes just when
 * a test calls StepMotion, so each test decides how many frames run between two checks. The
 * content's anchored y serves as the scroll distance: 0 at the top, 2000 at the bottom, negative
 * when pulled past the top. The last test checks the rubber-band formula by itself, without a
 * scene.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/ScrollRect.h"

namespace engine::uitest {
namespace {

// One frame at 60 per second, so Frames(120) is two seconds and Frames(600) is ten.
constexpr float kDt = 1.0f / 60.0f;

// A 1000-high vertical list view over 3000 of content, at the screen's top.
class Scrolling : public UiFixture {
 protected:
  Scrolling() {
    Canvas& canvas = MakeCanvas();
    view = &MakeRect("view", canvas.GetTransform(), {0, 0, 1080, 1000});
    view->GetGameObject().AddComponent<Image>();
    scroll = &view->GetGameObject().AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);
    content = &RectTransform::Ensure(scene.CreateObject("content", view));
    content->SetAnchors({0, 1}, {1, 1});  // along the view's top edge
    // With the pivot on the top edge, the anchored y equals the distance scrolled up; another
    // pivot would shift the positions the tests expect.
    content->SetPivot({0.5f, 1});
    // The anchors span the view's width, so an x of 0 means as wide as the view; they meet
    // vertically, so 3000 is the height itself.
    content->SetSizeDelta({0, 3000});
    content->SetAnchoredPosition({});
    scroll->SetContent(content);
  }

  // Finger down, one move per frame, up, as a device would send it.
  void DragOverFrames(Vector2 from, Vector2 to, int frames) {
    Down(from);
    for (int i = 1; i <= frames; ++i) {
      // The count starts at 1 and ends at `frames`, so the last move lands exactly on `to`. The
      // cast keeps the division from truncating to 0.
      Move(Lerp(from, to, static_cast<float>(i) / frames));
      scroll->StepMotion(kDt);
    }
    // Lifts where the last move ended and steps no frame afterwards, so a caller reads position
    // and velocity as they are at the release.
    Up(to);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) scroll->StepMotion(kDt);
  }

  RectTransform* view = nullptr;
  RectTransform* content = nullptr;
  ScrollRect* scroll = nullptr;
};

TEST_F(Scrolling, NormalizedPositionRunsFromTopOneToBottomZero) {
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4f);
  scroll->SetVerticalNormalizedPosition(0);
  // The scroll range is content less view, 3000 - 1000 = 2000, and y is (1 - position) * 2000, so
  // 0.5 gives 1000.
  EXPECT_NEAR(content->AnchoredPosition().y, 2000, 1e-3f);  // bottom edges meet
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(content->AnchoredPosition().y, 1000, 1e-3f);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5f, 1e-4f);
}

TEST_F(Scrolling, ShortContentRestsAtItsPivotEnd) {
  // 400 of content in a view of 1000 leaves no range to scroll, so any pull has to be undone after
  // the release.
  content->SetSizeDelta({0, 400});
  DragOverFrames({500, 500}, {500, 300}, 10);  // pull up: it springs back to the top
  Frames(120);
  EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.5f);
}

TEST_F(Scrolling, ReleasedContentGlidesAndSlowsDown) {
  DragOverFrames({500, 900}, {500, 500}, 10);  // 400 up in 10 frames: 2400 per second
  const float released = content->AnchoredPosition().y;
  // Inside the range the content follows the finger one to one.
  EXPECT_NEAR(released, 400, 1e-3f);
  EXPECT_GT(scroll->Velocity().y, 1000);
  std::vector<float> speeds;
  for (int i = 0; i < 30; ++i) {
    scroll->StepMotion(kDt);
    speeds.push_back(scroll->Velocity().y);
  }
  EXPECT_GT(content->AnchoredPosition().y, released + 200);
  // Speed must fall strictly on every frame, so the glide may not have stopped within these 30
  // frames: two zeros in a row would fail.
  for (std::size_t i = 1; i < speeds.size(); ++i) EXPECT_LT(speeds[i], speeds[i - 1]);
  Frames(600);
  // An exact comparison: the slowing must end in a true zero, not in an ever smaller remainder.
  EXPECT_EQ(scroll->Velocity().y, 0);
  EXPECT_LE(content->AnchoredPosition().y, 2000 + 0.5f);  // never rests past the end
}

TEST_F(Scrolling, OverPullStretchesLessThanTheFingerAndSpringsBack) {
  std::vector<Vector2> heard;
  scroll->OnValueChanged().AddListener([&](Vector2 p) { heard.push_back(p); });
  // Screen y grows downwards, so 300 to 700 moves the finger down and the content's y below 0.
  DragOverFrames({500, 300}, {500, 700}, 10);  // pull down past the top by 400
  const float stretched = content->AnchoredPosition().y;
  EXPECT_LT(stretched, 0);
  EXPECT_GT(stretched, -400);  // rubber band: less than the finger moved
  ASSERT_FALSE(heard.empty());
  EXPECT_GT(heard.back().y, 1);  // past the top end
  Frames(120);
  EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.5f);
  // The last value heard is back at 1, so listeners must also be told of the spring's movement
  // after the finger has left.
  EXPECT_NEAR(heard.back().y, 1, 1e-3f);
}

TEST_F(Scrolling, ClampedContentStopsAtTheEdges) {
  scroll->SetMovement(ScrollMovement::Clamped);
  DragOverFrames({500, 300}, {500, 700}, 10);
  EXPECT_NEAR(content->AnchoredPosition().y, 0, 1e-3f);
  // 800 up in 4 frames is 12000 per second with 1200 still to go, so the glide reaches the end at
  // speed and must stop there without overshoot.
  DragOverFrames({500, 900}, {500, 100}, 4);
  Frames(600);
  EXPECT_NEAR(content->AnchoredPosition().y, 2000, 1e-3f);
}

TEST_F(Scrolling, PressStopsAGlide) {
  DragOverFrames({500, 900}, {500, 500}, 10);
  Frames(5);
  Down({500, 500});
  // Read before any frame is stepped: the press itself must clear the velocity.
  EXPECT_EQ(scroll->Velocity(), Vector2{});
  const float held = content->AnchoredPosition().y;
  Frames(10);
  EXPECT_NEAR(content->AnchoredPosition().y, held, 1e-3f);
  Up({500, 500});
}

// RubberDelta takes the over-pull and the view's size. It must keep the pull's sign, grow with it,
// and stay below both the pull and the view, even for a pull of a million.
TEST(RubberDelta, GrowsWithThePullAndStaysBelowTheView) {
  EXPECT_EQ(RubberDelta(0, 1000), 0);
  EXPECT_LT(RubberDelta(100, 1000), 100);
  EXPECT_LT(RubberDelta(100, 1000), RubberDelta(200, 1000));
  EXPECT_LT(RubberDelta(1e6f, 1000), 1000);
  EXPECT_NEAR(RubberDelta(-100, 1000), -RubberDelta(100, 1000), 1e-5f);
}

}  // namespace
}  // namespace engine::uitest
