// The shared widgets: faces, the switch, page dots, count-downs and the loading bar.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/widgets/CountDownComponent.h"
#include "game/core/widgets/LoadingUIView.h"
#include "game/core/widgets/SliderButton.h"
#include "game/core/widgets/UIButtonWithMultiple.h"
#include "game/core/widgets/UIPagePoint.h"
#include "tests/game/core/ui/ScreensFixture.h"

namespace {

// Drives the shared widgets on objects built in code instead of from layouts. Each test makes its
// parts, sets the widget's public fields, then calls it or runs frames and reads back what is
// shown or reported. Setup order matters: where Awake needs the fields, the object is built
// inactive and switched on once they are filled. Tests that change the global time scale set it
// back to 1 before they end.
class Widgets : public screens_test::ScreensFixture {
 protected:
  template <class T>
  T& Make(const char* name, engine::Transform* parent = nullptr) {
    return engine::CreateObject(name, parent).AddComponent<T>();
  }
};

TEST_F(Widgets, MultipleFacesShowOneAtATime) {
  engine::GameObject& holder = engine::CreateObject("holder");
  // Inactive while the faces and initIndex are filled in; otherwise Awake would run on an empty
  // list.
  holder.SetActive(false);
  auto& button = holder.AddComponent<UIButtonWithMultiple>();
  for (int i = 0; i < 3; ++i)
    button.imgContents.emplace_back(&Make<engine::Image>("face", &holder.GetTransform()));
  button.initIndex = 1;
  holder.SetActive(true);  // Awake shows the initial face
  // Gives the flags in imgContents order, so one comparison proves both that the right face is on
  // and that the others are off.
  auto shown = [&] {
    std::vector<bool> s;
    for (auto& img : button.imgContents) s.push_back(img->GetGameObject().ActiveSelf());
    return s;
  };
  EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
  // Choosing the face already shown must leave it on, not toggle it.
  button.SetEnable(1);
  EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
  button.SetEnable(2);
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
  // SetEnable writes its choice back to initIndex, so the field holds the current face and not
  // just the first one.
  EXPECT_EQ(button.initIndex, 2);
  EXPECT_THROW(button.SetEnable(5), engine::OutOfRange);
}

TEST_F(Widgets, SwitchSlidesOffOverATenthOfASecondUnscaled) {
  auto& slider = Make<engine::Slider>("slider");
  auto& text = Make<engine::Text>("label");
  auto& button = Make<SliderButton>("switch");
  button.sliderArea = &slider;
  button.txtContent = &text;
  button.openContent = "ON";
  button.offContent = "OFF";
  button.SetState(true);
  EXPECT_FLOAT_EQ(slider.Value(), 1);
  EXPECT_EQ(text.GetText(), "ON");

  // With scaled time frozen, the slider can reach 0 only if the slide runs on unscaled time.
  engine::Time::SetTimeScale(0);
  button.SetState(false, true);
  // The label and isOn change with the call itself; only the slider lags behind.
  EXPECT_EQ(text.GetText(), "OFF");
  EXPECT_FALSE(button.isOn());
  // 0.05 falls within the 0.1 s slide, so the value is strictly between the ends; by 0.15 the
  // slide is over.
  RunUntil(0.05);
  EXPECT_GT(slider.Value(), 0);
  EXPECT_LT(slider.Value(), 1);
  RunUntil(0.15);
  engine::Time::SetTimeScale(1);
  EXPECT_FLOAT_EQ(slider.Value(), 0);
}

TEST_F(Widgets, PageDotsGrowFromTheTemplateAndHideExtras) {
  engine::GameObject& row = engine::CreateObject("row");
  row.SetActive(false);
  auto& dots = row.AddComponent<UIPagePoint>();
  // The template is a child of the row and becomes one of the dots: after OnInit(5) the row has
  // five children, not six.
  dots.imgPoint = &Make<engine::Image>("dot", &row.GetTransform());
  row.SetActive(true);
  dots.OnInit(2);
  ASSERT_EQ(dots.Points().size(), 2u);
  dots.OnInit(5);
  ASSERT_EQ(dots.Points().size(), 5u);
  EXPECT_EQ(row.GetTransform().ChildCount(), 5);
  for (auto& dot : dots.Points()) EXPECT_EQ(dot->GetColor(), dots.unSelectColor());
  dots.SetSelectState(3, true);
  EXPECT_EQ(dots.Points()[3]->GetColor(), engine::Color(1, 219 / 255.0f, 50 / 255.0f, 1));
  // Shrinking only hides: dots 3 and 4 stay in Points(), so the loop can still index all five.
  dots.OnInit(3);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(dots.Points()[i]->GetGameObject().ActiveSelf(), i < 3) << "dot " << i;
  }
  EXPECT_EQ(dots.Points()[2]->GetColor(), dots.unSelectColor());
}

struct CountCase {
  const char* label;
  bool stepped;
  double play;
  std::vector<double> reports;  // in order, at steps of 0.25 s for 4 s
};

class CountDown : public Widgets, public ::testing::WithParamInterface<CountCase> {};

TEST_P(CountDown, ReportsTheSequence) {
  const CountCase c = GetParam();
  auto& count = Make<CountDownComponent>("count");
  count.isDuration = c.stepped;
  std::vector<double> reports;
  count.AddListener([&](double left) { reports.push_back(left); });
  count.Play(c.play);
  // 16 steps of 0.25 s make 4 s. A play of 2.5 ends with its report of -0.5 at 3 s, so the last
  // second also shows that nothing more is sent.
  for (int i = 0; i < 16; ++i) count.Step(0.25f);
  ASSERT_EQ(reports.size(), c.reports.size()) << c.label;
  for (std::size_t i = 0; i < reports.size(); ++i) EXPECT_NEAR(reports[i], c.reports[i], 1e-6);
}

// Zero does not end a count; the first value below it does. Stepped mode reports once per full
// second, continuous mode on every step: from 1 it sends 0.75, 0.5, 0.25, 0 and -0.25, then is
// silent for the remaining 11 steps.
INSTANTIATE_TEST_SUITE_P(
    Modes, CountDown,
    ::testing::Values(CountCase{"stepped 2.5", true, 2.5, {1.5, 0.5, -0.5}},
                      CountCase{"stepped 3", true, 3, {2, 1, 0, -1}},
                      CountCase{"continuous 1", false, 1, {0.75, 0.5, 0.25, 0, -0.25}}));

TEST_F(Widgets, PauseKeepsTheStepInProgressAndStopForgetsIt) {
  auto& count = Make<CountDownComponent>("count");
  int reports = 0;
  count.AddListener([&](double) { ++reports; });
  count.Play(10);
  count.Step(0.75f);
  count.Pause();
  // Ignored while paused: were these 5 s counted, there would be more than one report below.
  count.Step(5);
  count.Play(10);
  count.Step(0.25f);
  EXPECT_EQ(reports, 1) << "0.75 + 0.25 completes the step";
  // Leaves 0.75 s of a new step pending, which Stop must discard; if it were kept, the next 0.5 s
  // would already complete a second.
  count.Step(0.75f);
  count.Stop();
  count.Play(10);
  count.Step(0.5f);
  EXPECT_EQ(reports, 1) << "after Stop a full second is needed";
  count.Step(0.5f);
  EXPECT_EQ(reports, 2);
}

TEST_F(Widgets, CountDownFollowsScaledOrUnscaledFrames) {
  auto& scaled = Make<CountDownComponent>("scaled");
  auto& unscaled = Make<CountDownComponent>("unscaled");
  unscaled.isScale = false;
  scaled.Play(5);
  unscaled.Play(5);
  engine::Time::SetTimeScale(0);
  // 1.1 s holds one full second, so the unscaled count drops from 5 to exactly 4, not 3.9, while
  // the scaled one stays put.
  RunUntil(1.1);
  engine::Time::SetTimeScale(1);
  EXPECT_DOUBLE_EQ(scaled.curTime(), 5);
  EXPECT_DOUBLE_EQ(unscaled.curTime(), 4);
}

TEST_F(Widgets, LoadingBarFillsInAHundredFramesAndHides) {
  auto& slider = Make<engine::Slider>("bar");
  auto& text = Make<engine::Text>("percent");
  engine::GameObject& holder = engine::CreateObject("loading");
  auto& loading = holder.AddComponent<LoadingUIView>();
  // The references can be set after AddComponent because Start waits for the first frame.
  loading.PrecentText = &text;
  loading.PrecentSlider = &slider;
  app.Step(50);  // Start and the first fill run in the same frame
  EXPECT_EQ(text.GetText(), "50%...");
  EXPECT_FLOAT_EQ(slider.Value(), 0.5f);
  // Frame 100 both writes the final text and hides the holder. The label is a separate object, so
  // it can still be read.
  app.Step(50);
  EXPECT_FALSE(holder.ActiveSelf());
  EXPECT_EQ(text.GetText(), "100%...");
}

}  // namespace
