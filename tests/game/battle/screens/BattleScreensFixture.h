/*
 * Sets the globals as if a battle were running and registers its screens, so a test can open one,
 * send it notifications and read its component. The order of construction matters: the ports are
 * filled before the managers are built, and the managers exist before the cube help is set. A test
 * then works through Shown, Send and Tap, while Record fills the notes that Names, Last and Count
 * read. GameGlobalData is shared by the tests of a process, so it is reset on the way in and its
 * fields again on the way out.
 */
#pragma once
// The battle screens on the real layouts: layers, the six views registered, the tables
// loaded, the battle managers built (so the battle flow answers its notifications), and
// a recorder of notifications with their bodies. Buttons are pressed by tapping the
// centre of their rectangle on screen.
#include <gtest/gtest.h>
#include "tests/game/battle/FakeBattleDailyFeatures.h"
#include "tests/game/battle/IdleLevelHelp.h"
#include "tests/game/economy/FakeEconomyDailyFeatures.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/mvc/Notification.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/NotificationRecorder.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/BattleManagers.h"
#include "game/battle/BattlePhase.h"
#include "game/battle/ILevelHelp.h"
#include "game/battle/blocks/CubeManager.h"
#include "game/battle/screens/BattleEndlessView.h"
#include "game/battle/screens/BattleGoldView.h"
#include "game/battle/screens/BattleView.h"
#include "game/battle/screens/ContinueView.h"
#include "game/battle/screens/PauseView.h"
#include "game/battle/screens/ResultView.h"
#include "game/core/GameGlobalData.h"
#include "game/core/LanguageManager.h"
#include "game/core/RegisterLayoutComponent.h"
#include "game/core/startup/GameScene.h"
#include "game/services/AdManager.h"
#include "game/services/GameOutside.h"
#include "tests/game/FolderLayoutTypes.h"
#include "tests/game/core/ui/ScreensFixture.h"

namespace battle_screens_test {

class BattleScreens : public screens_test::ScreensFixture {
 protected:
  BattleScreens() {
    InstallLayoutTypes({&RegisterBattleLayoutComponents});
    GameGlobalData::ResetForTests();
    static GameOutside outside;  // the simulated ad SDK
    Port<ScreenOutside>::Use(outside);
    GameScene::CreateSceneObjects(app.GetScene());
    SpawnLayers();
    // One fake of each serves all tests of this fixture in the process and keeps its counts
    // between them. A test that checks an exact count needs a fake of its own.
    static FakeBattleDailyFeatures daily;
    static FakeEconomyDailyFeatures economyDaily;  // the airdrops on the way home
    Port<BattleDailyFeatures>::Use(daily);
    Port<EconomyDailyFeatures>::Use(economyDaily);
    BattleManagers::Build();
    BattleManagers::cubeMgr()->SetCubeHelp<battle_test::IdleLevelHelp>();
    Manager().RegisterView(std::make_unique<ContinueView>());
    Manager().RegisterView(std::make_unique<ResultView>());
    Manager().RegisterView(std::make_unique<BattleView>());
    Manager().RegisterView(std::make_unique<BattleGoldView>());
    Manager().RegisterView(std::make_unique<PauseView>());
    Manager().RegisterView(std::make_unique<BattleEndlessView>());
    // The state of a level under way, set directly instead of sending GAME_START.
    GameGlobalData::inGame = true;
    BattlePhases::Set(BattlePhase::Running);
  }
  ~BattleScreens() override { GameGlobalData::ResetFields(); }

  void SetVideoLoaded(bool loaded) { Tarnwick::AdManager::Instance().isTest = loaded; }


  // Only notifications sent after this call are kept. The counter gives each recorder its own
  // mediator name, the first being BattleScreensRecorder1, so a test may call this more than once;
  // all of them append to the same notes.
  void Record(std::vector<std::string> names) {
    ApplicationFacade::Instance().RegisterMediator(
        std::make_unique<engine::testing::NotificationRecorder>(
            [this](const engine::Notification& n) { notes.push_back(n); }, std::move(names),
            "BattleScreensRecorder" + std::to_string(++recorders_)));
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& n : notes) names.push_back(n.Name());
    return names;
  }
  // Searches from the newest note back, and returns null when the name was not recorded. The
  // pointer goes into notes, so the next recorded notification may invalidate it.
  const engine::Notification* Last(const std::string& name) const {
    for (auto it = notes.rbegin(); it != notes.rend(); ++it) {
      if (it->Name() == name) return &*it;
    }
    return nullptr;
  }
  int Count(const std::string& name) const {
    int count = 0;
    for (const auto& n : notes) count += n.Name() == name;
    return count;
  }

  void Send(const std::string& name, std::any body = {}) {
    ApplicationFacade::Instance().SendNotification(name, std::move(body));
  }

  // With an empty notification name the view is shown without one and the body is dropped.
  template <class View>
  View& Shown(const std::string& notification = {}, std::any body = {}) {
    if (notification.empty()) {
      Manager().ShowView<View>();
    } else {
      Manager().ShowView<View>(notification, std::move(body));
    }
    // Fatal assertions need a function that returns void, so these checks are EXPECT.
    View* view = Manager().GetView<View>();
    EXPECT_NE(view, nullptr);
    EXPECT_NE(view->component, nullptr) << "the layout carries its component";
    return *view;
  }

  /// Taps the centre of a button (by path from the view's root) on screen.
  void Tap(UIView& view, const std::string& path) {
    engine::GameObject* node = engine::FindChild(*view.Root(), path);
    // A fatal failure here leaves Tap alone; the test that called it runs on.
    ASSERT_NE(node, nullptr) << path;
    auto* rect = dynamic_cast<engine::RectTransform*>(&node->GetTransform());
    ASSERT_NE(rect, nullptr) << path;
    engine::Rect r = rect->ScreenRect();
    // The tap goes to a point on the screen, not to the button, so a view lying over the button
    // takes it. Hide such a view first.
    app.Tap({r.x + r.width / 2, r.y + r.height / 2});
  }

  // Null counts as not active, and so does an object whose parent is switched off.
  static bool Active(const engine::Component* c) {
    return c && c->GetGameObject().ActiveInHierarchy();
  }
  static bool Active(const engine::GameObject* o) { return o && o->ActiveInHierarchy(); }

  std::vector<engine::Notification> notes;

 private:
  int recorders_ = 0;
};

}  // namespace battle_screens_test
