// The daily features inside the whole game, as the desktop program builds it: a returning
// player's save, the simulated publisher ad SDK, the finger on the real buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "app/GameScene.h"
#include "engine/android/AdSdkSimulator.h"
#include "engine/android/AndroidPlatform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameGlobalData.h"
#include "game/core/ui/UIView.h"
#include "game/core/ui/UIViewManager.h"

namespace {

using G = GameGlobalData;
using engine::android::AdEvent;

constexpr double kStart = 1773136800;  // 2026-03-10 10:00 UTC

class Daily : public testing::Test {
 protected:
  /// Boots the game on a returning player's save (tutorial done, aircraft level 6
  /// unlocked, level number 3), changed by `save` first.
  void Boot(const std::function<void(engine::MemoryStore&)>& save = {}) {
    engine::testing::TestAppOptions options;
    options.unixSeconds = kStart;
    app = std::make_unique<engine::testing::TestApp>(options);
    engine::MemoryStore& store = app->Store();
    store.SetInt("PlayerNewGuideIndex", -1);
    store.SetInt("GameUnLockID", 6);
    store.SetInt("GameLevelID", 2);
    store.SetString("MergeOffline", std::to_string(static_cast<long long>(kStart - 60)));
    store.SetString("MergeTargets", R"([{"placeIndex":0,"id":6},{"placeIndex":1,"id":5}])");
    if (save) save(store);
    skymerge::BuildGameScene(app->App());
    Settle();
  }

  engine::android::AdSdkSimulator& Ads() { return app->App().GetAndroid().Ads(); }

  /// Frames until the ad SDK's worker has nothing left to hand to the main thread.
  void Settle() {
    for (int i = 0; i < 4; ++i) {
      Ads().WaitIdle(std::chrono::seconds(2));
      app->Step();
    }
  }
  void Wait(float seconds) {
    app->StepSeconds(seconds);
    Settle();
  }

  bool Shown(const std::string& view) {
    const auto names = UIViewManager::Instance().ShownViewNames();
    return std::find(names.begin(), names.end(), view) != names.end();
  }

  /// A tap at the centre of the active object of that name (or path).
  void TapObject(const std::string& name) {
    engine::GameObject* object = app->GetScene().Find(name);
    ASSERT_NE(object, nullptr) << name;
    auto* rect = dynamic_cast<engine::RectTransform*>(&object->GetTransform());
    ASSERT_NE(rect, nullptr) << name;
    app->Tap(rect->ScreenRect().Center());
    Settle();
  }

  /// A tap on an object of a shown screen, by its path under the screen's root.
  void TapIn(const std::string& view, const std::string& path) {
    UIView* screen = UIViewManager::Instance().GetView(view);
    ASSERT_TRUE(screen && screen->Root()) << view;
    engine::GameObject* object = engine::FindChild(*screen->Root(), path);
    ASSERT_NE(object, nullptr) << view << "/" << path;
    auto* rect = dynamic_cast<engine::RectTransform*>(&object->GetTransform());
    ASSERT_NE(rect, nullptr) << path;
    app->Tap(rect->ScreenRect().Center());
    Settle();
  }

  /// How the next rewarded video ends.
  void NextVideo(bool rewarded) {
    if (rewarded) {
      Ads().ScriptShow({AdEvent::Shown, AdEvent::VideoComplete, AdEvent::Closed});
    } else {
      Ads().ScriptShow({AdEvent::Shown, AdEvent::Closed});
    }
  }

  std::unique_ptr<engine::testing::TestApp> app;
};

}  // namespace

namespace {

// Battles started before the first crate, while a crate flies and while one is pending:
// after each return home the schedule starts again and a crate comes 15 s later. Each
// crate is tapped and its reward screen closed, which books the next one 60 s later.
TEST_F(Daily, AirdropsComeBackAfterEveryBattle) {
  Boot();
  struct Round {
    float homeSeconds;    // at home before the battle
    bool crateFlying;     // a crate is in the air when the battle starts
  };
  for (const Round& round : {Round{5, false}, Round{61, true}, Round{30, false}}) {
    Wait(round.homeSeconds);
    ASSERT_EQ(Shown("AirdropObj"), round.crateFlying) << round.homeSeconds;
    TapObject("eventHandlerStart");
    ASSERT_TRUE(G::inGame);
    EXPECT_FALSE(Shown("AirdropObj")) << "the battle closes the crate";
    TapObject("btnPause");
    // Long enough for a pending crate and a flight's own next-crate step to fall inside.
    Wait(70);
    EXPECT_FALSE(Shown("AirdropObj")) << "no crate over the battle";
    TapObject("btnBack");
    ASSERT_FALSE(G::inGame);
    Wait(14);
    EXPECT_FALSE(Shown("AirdropObj")) << "not before 15 s";
    Wait(2);
    EXPECT_TRUE(Shown("AirdropObj")) << "15 s after the return home";
    TapObject("btnOpen");
    // The tapped crate's reward screen, closed without a claim, asks for the next crate.
    ASSERT_TRUE(Shown("AirdropView"));
    TapIn("AirdropView", "panel/close");
  }
}

}  // namespace
