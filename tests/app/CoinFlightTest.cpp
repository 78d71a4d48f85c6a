// Coin flights through the whole game: the real top banner layout, its counters and
// the coins on layer 120, all through the main camera.
#include <gtest/gtest.h>

#include "app/GameScene.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/CoinAnimArg.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GamePrefsHelper.h"
#include "game/core/float/FloatDiamond.h"
#include "game/core/float/FloatGold.h"
#include "game/core/ui/UIViewManager.h"
#include "game/economy/wallet/WalletCommand.h"

namespace {

class CoinFlight : public ::testing::Test {
 protected:
  CoinFlight() {
    skymerge::BuildGameScene(app.App());
    app.Step(2);
  }

  // The counter's centre on screen, in the world.
  engine::Vector2 CounterInWorld(const char* name) {
    auto* rect = dynamic_cast<engine::RectTransform*>(&app.GetScene().Find(name)->GetTransform());
    const engine::Vector2 screen = rect->ScreenRect().Center();
    return engine::Camera::Main()->ScreenToWorldPoint({screen.x, screen.y, 0}).XY();
  }

  // World positions of the coins (or diamonds) flying now.
  template <class T>
  std::vector<engine::Vector2> Flying() {
    std::vector<engine::Vector2> points;
    engine::Transform& layer = UIViewManager::Instance().GetLayerTran(GameGlobalData::LAYER_SPRITE_120);
    for (int i = 0; i < layer.ChildCount(); ++i) {
      engine::GameObject& item = layer.GetChild(i).GetGameObject();
      if (item.ActiveInHierarchy() && item.GetComponent<T>()) {
        points.push_back(item.GetTransform().Position().XY());
      }
    }
    return points;
  }

  // Steps until nothing of the kind flies; the last points seen and the seconds taken.
  template <class T>
  float FlyOut(std::vector<engine::Vector2>& last) {
    float seconds = 0;
    for (; seconds < 5; seconds += 1.0f / 60) {
      app.Step();
      auto now = Flying<T>();
      if (now.empty()) break;
      last = now;
    }
    return seconds;
  }

  engine::testing::TestApp app;
};

TEST_F(CoinFlight, GoldLandsOnTheCounterWithinASecondAndIsSavedAtTheClaim) {
  const double before = GameGlobalData::gold;
  ApplicationFacade::Instance().SendNotification("GOLD_UPDATE_ANIM", CoinAnimArg{300, {1, -2, 0}});
  EXPECT_DOUBLE_EQ(GameGlobalData::gold, before + 300);
  EXPECT_DOUBLE_EQ(GamePrefsHelper::Instance().GetGold(), before + 300);
  EXPECT_EQ(Flying<FloatGold>().size(), 5u);

  std::vector<engine::Vector2> last;
  const float seconds = FlyOut<FloatGold>(last);
  EXPECT_LT(seconds, 1.0f);
  const engine::Vector2 counter = CounterInWorld("tranGold");
  ASSERT_FALSE(last.empty());
  for (engine::Vector2 p : last) EXPECT_LT(engine::Distance(p, counter), 0.5f);
  EXPECT_DOUBLE_EQ(WalletCommand::GoldInFlight(), 0);
  auto* text = app.GetScene().Find("txtGold")->GetComponent<engine::Text>();
  EXPECT_EQ(text->GetText(), "1.3K");
}

TEST_F(CoinFlight, DiamondsLandOnTheirCounter) {
  ApplicationFacade::Instance().SendNotification("DIAMOND_UPDATE_ANIM", CoinAnimArg{20, {}});
  EXPECT_FLOAT_EQ(GamePrefsHelper::Instance().GetDiamond(), 20);
  auto* text = app.GetScene().Find("txtDiamond")->GetComponent<engine::Text>();
  EXPECT_EQ(text->GetText(), "0") << "the counter takes them as they land";
  std::vector<engine::Vector2> last;
  EXPECT_LT(FlyOut<FloatDiamond>(last), 1.0f);
  const engine::Vector2 counter = CounterInWorld("tranDiamond");
  for (engine::Vector2 p : last) EXPECT_LT(engine::Distance(p, counter), 0.5f);
  EXPECT_EQ(text->GetText(), "20");
}

}  // namespace
