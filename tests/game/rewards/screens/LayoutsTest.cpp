// Every daily-feature layout builds on its layer without an error, its component's
// references all name nodes of the layout, and its pictures exist in the sprite sets.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "game/rewards/screens/AirdropObj.h"
#include "game/rewards/screens/AirdropView.h"
#include "game/rewards/screens/GoldExchangeView.h"
#include "game/rewards/screens/GradeView.h"
#include "game/rewards/screens/LuckDrawView.h"
#include "game/rewards/screens/RewardTipView.h"
#include "game/rewards/screens/SceneView.h"
#include "game/rewards/screens/SettingView.h"
#include "game/rewards/screens/SignInView.h"
#include "game/rewards/screens/SupplyCrateView.h"
#include "game/rewards/screens/VipView.h"
#include "tests/game/rewards/screens/DailyScreensFixture.h"

namespace {

// Builds each daily-feature screen from its layout and checks the result against the layout's own
// JSON. Every ViewCase gives one run of the parameterised test: the view is made, registered,
// found again by name and shown, then its parent layer and mediator are checked. After that the
// layout text is parsed a second time, and Collect gathers the node paths and sprite keys that
// must resolve. A new screen is covered by adding a row with its registered name, layer number and
// mediator name.
struct ViewCase {
  const char* name;
  std::function<std::unique_ptr<ScreenViewBase>()> make;
  int layer;
  const char* mediator;
};

class Layouts : public daily_test::DailyScreens, public testing::WithParamInterface<ViewCase> {};

// Node paths and sprite keys anywhere in a layout's tree.
void Collect(const nlohmann::json& node, std::vector<std::string>& refs,
             std::vector<std::string>& sprites, bool isRoot) {
  // A node without components yields an empty array here, so it adds nothing and the walk goes on.
  for (const auto& comp : node.value("components", nlohmann::json::array())) {
    for (auto it = comp.begin(); it != comp.end(); ++it) {
      // Sprite keys are taken at any depth, while the check below limits node paths to the root's
      // components.
      if (it.key() == "sprite" && it->is_string()) sprites.push_back(*it);
      if (!isRoot) continue;
      if (it.key() == "type") continue;
      if (it->is_string()) refs.push_back(*it);
      // Lists of references count too, element by element; numbers and other non-string values are
      // passed over.
      if (it->is_array())
        for (const auto& e : *it)
          if (e.is_string()) refs.push_back(e);
    }
  }
  // Children are passed isRoot = false, so their strings, such as captions, are not mistaken for
  // node paths.
  for (const auto& child : node.value("children", nlohmann::json::array()))
    Collect(child, refs, sprites, false);
}

TEST_P(Layouts, BuildCleanlyWithEveryReferenceBound) {
  const ViewCase& k = GetParam();
  Manager().RegisterView(k.make());
  // The lookup by name proves that the view registers under the name in its row.
  auto* view = dynamic_cast<ScreenViewBase*>(Manager().GetView(k.name));
  ASSERT_NE(view, nullptr);
  Manager().ShowViewNamed(k.name, nullptr);
  Settle();
  // Counted after Settle, so errors logged while building, showing or running the first frames all
  // fail the test.
  EXPECT_EQ(app.Log().Count(engine::LogLevel::Error), 0u);
  ASSERT_NE(view->Root(), nullptr);
  EXPECT_EQ(view->Root()->GetTransform().Parent(), &Manager().GetLayerTran(k.layer));
  EXPECT_TRUE(ApplicationFacade::Instance().HasMediator(k.mediator));
  const auto text = engine::Resources::LoadText(view->Layout());
  ASSERT_TRUE(text.has_value());
  std::vector<std::string> refs, sprites;
  Collect(nlohmann::json::parse(*text), refs, sprites, true);
  // Without this check a layout yielding no references would pass the loop below without testing
  // anything.
  EXPECT_FALSE(refs.empty());
  for (const std::string& path : refs) {
    // An empty string names no node, so there is nothing to look up.
    if (path.empty()) continue;
    EXPECT_NE(view->Root()->GetTransform().Find(path), nullptr) << path;
  }
  for (const std::string& key : sprites) EXPECT_NE(engine::SpriteSets::Find(key), nullptr) << key;
}

// Hides the concrete view type behind one function type, so views of different classes fit in one
// table and each test run constructs its own instance.
template <class V>
std::function<std::unique_ptr<ScreenViewBase>()> Make() {
  return [] { return std::make_unique<V>(); };
}

// The last argument names each run after its view, which makes a failure readable; GoogleTest
// needs these names to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    DailyViews, Layouts,
    testing::Values(
        ViewCase{"RewardTipView", Make<RewardTipView>(), 130, "RewardTipMediator"},
        ViewCase{"SignInView", Make<SignInView>(), 100, "SignInMediator"},
        ViewCase{"VipView", Make<VipView>(), 100, "VipViewMediator"},
        ViewCase{"LuckDrawView", Make<LuckDrawView>(), 100, "LuckDrawViewMediator"},
        ViewCase{"SettingView", Make<SettingView>(), 100, "SettingViewMediator"},
        ViewCase{"GradeView", Make<GradeView>(), 110, "GradeViewMediator"},
        ViewCase{"AirdropObj", Make<AirdropObj>(), 60, "AirdropObjMediator"},
        ViewCase{"AirdropView", Make<AirdropView>(), 100, "AirdropViewMediator"},
        ViewCase{"GoldExchangeView", Make<GoldExchangeView>(), 110, "GoldExchangeViewMediator"},
        ViewCase{"SceneView", Make<SceneView>(), 100, "SceneViewMediator"},
        ViewCase{"SupplyCrateView", Make<SupplyCrateView>(), 100, "SupplyCrateViewMediator"}),
    [](const testing::TestParamInfo<ViewCase>& info) { return std::string(info.param.name); });

}  // namespace
