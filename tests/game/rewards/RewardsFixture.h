#pragma once
// A fresh shared state, hub, daily managers, in-memory store, fake clock and timer
// service per test. Notifications of interest are recorded; a stand-in wallet adds
// "DIAMOND_UPDATE" at once and holds "DIAMOND_UPDATE_ANIM" flights until LandFlights().
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "engine/testing/NotificationRecorder.h"
#include "engine/timer/Timers.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/Commands.h"
#include "game/core/GameDataHelper.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GamePrefsHelper.h"
#include "game/core/GameUtils.h"
#include "game/core/Mediators.h"
#include "game/core/Singleton.h"
#include "game/economy/wallet/CoinCommand.h"
#include "game/rewards/DailyFeatures.h"
#include "game/rewards/RewardArgs.h"
#include "game/rewards/RewardsSeams.h"
#include "game/services/AnalyzeManager.h"
#include "tests/game/core/FakeCommand.h"

using Note = engine::testing::HeardNotification;

/// 2026-03-10 00:00:00 UTC.
constexpr double kMarch10Utc = 1773100800.0;
constexpr double kHour = 3600.0;
constexpr double kDay = 86400.0;

class RewardsTest : public testing::Test {
 protected:
  RewardsTest() {
    using G = GameGlobalData;
    G::ResetFields();
    Singletons::ResetAll();
    auto store = std::make_unique<engine::MemoryStore>();
    store_ = store.get();
    engine::KeyValueStore::SetShared(std::move(store));
    engine::Clock::UseFake(kMarch10Utc + 12 * kHour, 0);
    engine::Timers::SetCurrent(&timers);
    engine::Random::Shared().Seed(7);

    DailyFeatures::Install();
    FakeCommand::Bind(ApplicationFacade::Instance(), CoinCommand::Names(),
                      [this](const engine::Notification& n) {
                        if (n.Name() == Commands::DIAMOND_UPDATE) {
                          GameGlobalData::diamond += n.BodyNumber<float>().value_or(0);
                        } else if (n.Name() == Commands::DIAMOND_UPDATE_ANIM) {
                          flights += static_cast<float>(n.BodyAs<CoinAnimArg>().value);
                        }
                      });
    ApplicationFacade::Instance().RegisterMediator(
        std::make_unique<engine::testing::NotificationRecorder>(
            notes,
            std::vector<std::string>{
                Commands::DIAMOND_UPDATE, Commands::DIAMOND_UPDATE_ANIM, Commands::COIN_ADD_ANIM,
                Mediators::REWARD_TIP_VIEW_INIT, Mediators::GRADE_VIEW_INIT, Mediators::NOTICE_SHOW,
                Mediators::NOTICE_SHOW_CLOSE, Mediators::MAIN_VIEW_GOLD_LEVEL_STATE,
                Mediators::LUCK_DRAW_VIEW_REFRESH, Mediators::LUCK_DRAW_VIEW_REWARD_CONTENT,
                Mediators::AirDrop_Obj_INIT},
            "NoteRecorder"));
  }
  ~RewardsTest() override {
    Singletons::ResetAll();
    timers.Clear();
    engine::Timers::SetCurrent(nullptr);
    engine::KeyValueStore::SetShared(std::make_unique<engine::MemoryStore>());
    engine::Clock::UseReal();
    GameGlobalData::ResetFields();
  }

  /// The wallet's diamond flights land.
  void LandFlights() {
    GameGlobalData::diamond += flights;
    flights = 0;
  }
  /// Moves the wall clock and the timer service together, a second at a time.
  void Pass(double seconds) {
    for (double left = seconds; left > 0; left -= 1) {
      const double step = left < 1 ? left : 1;
      engine::Clock::Advance(step);
      timers.Step(static_cast<float>(step));
    }
  }
  /// The wall clock alone (the game in the background, or a changed device clock).
  void Away(double seconds) { engine::Clock::Advance(seconds); }
  static double Now() { return std::floor(engine::Clock::UnixSeconds()); }

  std::vector<std::string> NoteNames() const {
    std::vector<std::string> names;
    for (const Note& n : notes) names.push_back(n.name);
    return names;
  }
  int Count(const std::string& name) const {
    int count = 0;
    for (const Note& n : notes) count += n.name == name;
    return count;
  }
  engine::MemoryStore& Store() { return *store_; }

  engine::Timers timers;
  engine::LogCapture log;
  std::vector<Note> notes;
  float flights = 0;

 private:
  engine::MemoryStore* store_ = nullptr;
};
