#pragma once
// A booted engine with the layers, the hub with the daily features installed, fresh
// shared state and managers, the reward-screen layout types, and a fake video source
// (loaded or not, rewarding or not). Buttons are pressed by tapping their screen centres.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/render/SpriteSet.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/NotificationRecorder.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameDataHelper.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameUtils.h"
#include "game/core/LanguageConfig.h"
#include "game/core/Mediators.h"
#include "game/core/RegisterLayoutComponent.h"
#include "game/core/ui/ScreenOutside.h"
#include "game/economy/wallet/commands/WalletCommand.h"
#include "game/rewards/DailyFeatures.h"
#include "game/rewards/screens/RewardScreenComponents.h"
#include "game/rewards/screens/ScreenKit.h"
#include "game/services/AnalyzeManager.h"
#include "tests/game/core/FakeCommand.h"
#include "tests/game/core/FakeGameDataLinks.h"
#include "tests/game/core/ui/ScreensFixture.h"
#include "tests/game/economy/FixedCoinCounters.h"

namespace daily_test {

using Note = engine::testing::HeardNotification;

class DailyScreens : public screens_test::ScreensFixture, public ScreenOutside {
 protected:
  DailyScreens() {
    InstallLayoutTypes({&RegisterRewardsLayoutComponents});
    GameGlobalData::ResetForTests();
    DailyFeatures::Install();
    Port<GameDataLinks>::Use(gameData);  // no board: no earnings
    SpawnLayers();
    Port<ScreenOutside>::Use(*this);
    WalletCommand::Install();
    counters.Show();
    ApplicationFacade::Instance().RegisterMediator(
        std::make_unique<engine::testing::NotificationRecorder>(
            notes,
            std::vector<std::string>{"TIP_VIEW_SHOW", "DIAMOND_UPDATE", "DIAMOND_UPDATE_ANIM",
                                     "COIN_ADD_ANIM", "GOLD_UPDATE_ANIM", "REWARD_TIP_VIEW_CLOSE",
                                     "AirDrop_VIEW_INIT", "LUCK_DRAW_VIEW_REWARD_CONTENT",
                                     "MAIN_VIEW_SET_COST"},
            "DailyNoteRecorder"));
  }
  ~DailyScreens() override {
    Port<ScreenOutside>::Reset();  // this fixture is the outside
    GameGlobalData::ResetFields();
  }

  void Send(const std::string& name, std::any body = {}) {
    ApplicationFacade::Instance().SendNotification(name, std::move(body));
  }
  /// Taps the button's screen centre (after the layout pass of the frames run so far).
  void Press(engine::Component* button) {
    ASSERT_NE(button, nullptr);
    auto* rect = dynamic_cast<engine::RectTransform*>(&button->GetGameObject().GetTransform());
    ASSERT_NE(rect, nullptr);
    app.Tap(rect->ScreenRect().Center());
  }
  /// Lets a pop-in finish.
  void Settle() { app.StepSeconds(0.5f); }
  static bool Shown(engine::Component* c) { return c && c->GetGameObject().ActiveInHierarchy(); }
  static bool Shown(engine::GameObject* o) { return o && o->ActiveInHierarchy(); }
  template <class T>
  static bool Shown(const engine::Ref<T>& r) {
    return Shown(r.Get());
  }
  int Count(const std::string& name) const {
    int n = 0;
    for (const Note& note : notes) n += note.name == name;
    return n;
  }
  std::vector<std::string> Toasts() const {
    std::vector<std::string> out;
    for (const Note& n : notes)
      if (n.name == "TIP_VIEW_SHOW") out.push_back(std::any_cast<std::string>(n.body));
    return out;
  }
  bool Blocked() { return Manager().IsSpriteMarkActive(); }

  // The fake video source and browser.
  bool IsVideoLoaded(const std::string&) const override { return videoLoaded; }
  void ShowVideo(const std::string& tag, std::function<void(bool)> done) override {
    videoTags.push_back(tag);
    if (holdVideo) {
      pendingVideo = std::move(done);
      return;
    }
    done(videoRewards);
  }
  void OpenUrl(const std::string& url) override { opened.push_back(url); }

  bool videoLoaded = true;
  bool videoRewards = true;
  bool holdVideo = false;
  std::function<void(bool)> pendingVideo;
  std::vector<std::string> videoTags;
  std::vector<std::string> opened;
  std::vector<Note> notes;
  FakeGameDataLinks gameData;
  FixedCoinCounters counters;
};

}  // namespace daily_test
