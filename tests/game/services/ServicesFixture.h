#pragma once
// A fresh Android platform, timer service, main queue and shared state per test, with
// the services' notifications recorded. "Frame" drains the main queue as the frame loop
// does; SettleSdk waits (bounded) until the simulated SDK and the UI thread are idle.
#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "engine/android/AndroidPlatform.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/dispatch/MainQueue.h"
#include "engine/scene/Time.h"
#include "engine/timer/Timers.h"
#include "engine/testing/NotificationRecorder.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/GameGlobalData.h"
#include "game/core/Singleton.h"
#include "game/services/AdManager.h"
#include "game/services/AnalyzeManager.h"
#include "game/services/AnalyzeSdk.h"
#include "game/services/DorvoSDKAndroid.h"
#include "game/services/SdkUtils.h"
#include "game/services/VibrateAndroid.h"
#include "game/services/VibrateUtil.h"

using Note = engine::testing::HeardNotification;

/// The names the services send to the hub.
inline const std::vector<std::string> kServiceNotes = {"AD_VIDEO_ONLOAD_NOTICE", "Video_Close"};

inline void ResetServices() {
  Singletons::ResetAll();
  DorvoSDKBase::ResetForTests();
  VibrateUtil::ResetForTests();
  engine::MainQueue::ResetForTests();
  engine::Time::ResetForTests();
}

class ServicesTest : public testing::Test {
 protected:
  explicit ServicesTest(engine::android::AndroidOptions options = {}) : platform(options) {
    ResetServices();
    GameGlobalData::ResetFields();
    engine::Clock::UseFake(1767225600.0);
    engine::android::AndroidPlatform::SetCurrent(&platform);
    engine::Timers::SetCurrent(&timers);
    ApplicationFacade::Instance().RegisterMediator(
        std::make_unique<engine::testing::NotificationRecorder>(notes, kServiceNotes));
  }
  ~ServicesTest() override {
    EXPECT_TRUE(platform.WaitIdle(std::chrono::seconds(5)));
    ResetServices();
    engine::Timers::SetCurrent(nullptr);
    engine::android::AndroidPlatform::SetCurrent(nullptr);
    engine::Clock::UseReal();
  }

  /// One frame's drain of the main-thread queue.
  std::size_t Frame() { return engine::MainQueue::Drain(); }
  void SettleSdk() { ASSERT_TRUE(platform.WaitIdle(std::chrono::seconds(5))); }
  std::vector<std::string> NoteNames() const {
    std::vector<std::string> names;
    for (const Note& n : notes) names.push_back(n.name);
    return names;
  }

  engine::android::AndroidPlatform platform;
  engine::Timers timers;
  std::vector<Note> notes;
  engine::LogCapture log;
};
