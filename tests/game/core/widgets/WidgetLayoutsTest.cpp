// Every shared widget layout builds cleanly with its references bound.
#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutLoader.h"
#include "game/core/mask/MutiRect.h"
#include "game/core/mask/RevertMask.h"
#include "game/core/scroll/RawImageWidget.h"
#include "game/core/scroll/UICenterOnChild.h"
#include "game/core/widgets/ButtonWarp.h"
#include "game/core/widgets/CountDownComponent.h"
#include "game/core/widgets/CustomEventHandler.h"
#include "game/core/widgets/LoadingUIView.h"
#include "game/core/widgets/SliderButton.h"
#include "game/core/widgets/UIButtonWithMultiple.h"
#include "game/core/widgets/UIPagePoint.h"
#include "tests/game/core/ui/ScreensFixture.h"

namespace {

// Builds each listed widget layout by path and checks that no error was logged and that the
// widget's references are bound. A LayoutCase pairs a path with a predicate; the one parameterised
// test instantiates the layout, reads the error count, then hands the root object to the
// predicate. Predicates reach their widget through On, and several drive it first, so those cases
// also show that the bound parts respond.
struct LayoutCase {
  const char* path;
  std::function<bool(engine::GameObject&)> bound;
};

class WidgetLayouts : public screens_test::ScreensFixture,
                      public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(WidgetLayouts, BuildsWithoutErrorsAndBindsItsReferences) {
  // A null root ends the test at the assertion below, because the predicate call dereferences it.
  engine::GameObject* root = engine::LayoutLoader::Instantiate(GetParam().path);
  ASSERT_NE(root, nullptr);
  // Read before the predicate runs, so errors logged while driving the widget are not in this
  // count.
  EXPECT_EQ(app.Log().Count(engine::LogLevel::Error), 0u) << GetParam().path;
  EXPECT_TRUE(GetParam().bound(*root)) << GetParam().path;
}

template <class T>
T& On(engine::GameObject& root) {
  // A missing component throws instead of giving null, so predicates use the reference unchecked;
  // GoogleTest reports the exception as a failure of that case.
  T* c = root.GetComponent<T>();
  if (!c) throw std::runtime_error("component missing");
  return *c;
}

INSTANTIATE_TEST_SUITE_P(
    Widgets, WidgetLayouts,
    ::testing::Values(
        LayoutCase{"UI/Widget/btn_warp",
                   [](engine::GameObject& r) {
                     auto& w = On<ButtonWarp>(r);
                     // The disabled face is tested below, so the button has to be switched off
                     // first.
                     w.SetEnable(false);
                     return w.btnClick && w.txtContent && w.imgContent &&
                            w.imgDisable->GetGameObject().ActiveSelf();
                   }},
        LayoutCase{"UI/Widget/btn_multiple",
                   [](engine::GameObject& r) {
                     auto& w = On<UIButtonWithMultiple>(r);
                     // The size test comes first: on a list of another length && stops there,
                     // before indexes 0 and 2 are read.
                     return w.btnClick && w.imgContents.size() == 3 &&
                            w.imgContents[0]->GetGameObject().ActiveSelf() &&
                            !w.imgContents[2]->GetGameObject().ActiveSelf();
                   }},
        LayoutCase{"UI/Widget/image_with_text",
                   [](engine::GameObject& r) {
                     auto& w = On<UIImageWithText>(r);
                     return w.imgBg && w.txtConten;
                   }},
        LayoutCase{"UI/Widget/slider_button",
                   [](engine::GameObject& r) {
                     auto& w = On<SliderButton>(r);
                     // Called without a second argument, the switch must show 1 and its label at
                     // once, with no frame stepped.
                     w.SetState(true);
                     return w.btnClick && w.sliderArea->Value() == 1 &&
                            w.txtContent->GetText() == "ON";
                   }},
        LayoutCase{"UI/Widget/page_point",
                   [](engine::GameObject& r) {
                     auto& w = On<UIPagePoint>(r);
                     w.OnInit(4);
                     return w.Points().size() == 4;
                   }},
        LayoutCase{"UI/Widget/countdown",
                   [](engine::GameObject& r) { return On<CountDownComponent>(r).isPause; }},
        LayoutCase{"UI/Widget/loading",
                   [](engine::GameObject& r) {
                     auto& w = On<LoadingUIView>(r);
                     return w.PrecentText && w.PrecentSlider;
                   }},
        LayoutCase{"UI/Widget/carousel",
                   [](engine::GameObject& r) {
                     auto& w = On<UICenterOnChild>(r);
                     w.InitPageArray();
                     return w.scrollRect && w.GetTotalPages() == 3;
                   }},
        LayoutCase{
            "UI/Widget/bg_strip",
            [](engine::GameObject& r) { return static_cast<bool>(On<RawImageWidget>(r).rimgBg); }},
        LayoutCase{"UI/Widget/tutorial_mask", [](engine::GameObject& r) {
                     // Only the throw matters here: On fails the case when the root has no
                     // MutiRect.
                     On<MutiRect>(r);
                     auto* dark = r.GetTransform().Find("dark");
                     // RevertMask is looked for on the child, not on the root, and a missing child
                     // gives false rather than a null dereference.
                     return dark && dark->GetGameObject().GetComponent<RevertMask>() != nullptr;
                   }}));

}  // namespace
