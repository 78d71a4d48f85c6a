#pragma once
// A booted engine with a fresh shared state, hub, daily managers, in-memory store, fake
// clock and timer service per test. Notifications of interest are recorded; the real
// wallet pays, its coins flying to counters at the top of the screen until LandFlights().
// The screens the daily managers open and the board they pay into are there on request
// (RegisterScreens, rewards_test::BootBoard).
#include <gtest/gtest.h>

#include <algorithm>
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
#include "engine/testing/TestApp.h"
#include "engine/timer/Timers.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/Commands.h"
#include "game/core/GameDataHelper.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GamePrefsHelper.h"
#include "game/core/GameUtils.h"
#include "game/core/Mediators.h"
#include "game/core/RegisterLayoutComponent.h"
#include "game/core/Singleton.h"
#include "game/core/sound/AudioManager.h"
#include "game/core/ui/UIViewManager.h"
#include "game/economy/wallet/Wallet.h"
#include "game/economy/wallet/commands/WalletCommand.h"
#include "game/rewards/DailyFeatures.h"
#include "game/rewards/RewardArgs.h"
#include "game/rewards/screens/AirdropObj.h"
#include "game/rewards/screens/GradeView.h"
#include "game/rewards/screens/RewardTipView.h"
#include "game/services/AnalyzeManager.h"
#include "tests/game/FolderLayoutTypes.h"
#include "tests/game/core/FakeCommand.h"
#include "tests/game/economy/FixedCoinCounters.h"
#include "tests/game/rewards/RewardsBoard.h"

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
    WalletCommand::Install();
    InstallLayoutTypes({&RegisterCoreLayoutComponents});  // the flights' coins
    AudioManager::Instance().Init(AudioManager::StartupClips());
    counters_.Show();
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

  /// The wallet's flights land on the counters.
  void LandFlights() {
    for (int frame = 0; frame < 240 && Wallet::Instance().InFlight(Currency::Diamond) > 0; ++frame) {
      app.Step();
    }
  }
  /// Diamonds credited by flights since the last MarkFlights(), not landed yet.
  float Flying() const {
    return static_cast<float>(Wallet::Instance().InFlight(Currency::Diamond) - flightsMark_);
  }
  void MarkFlights() { flightsMark_ = Wallet::Instance().InFlight(Currency::Diamond); }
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

  /// The screen manager's layers and the screens the daily managers open by name: the
  /// reward popup, the rating prompt and the airdrop crate.
  void RegisterScreens() {
    InstallLayoutTypes({&RegisterCoreLayoutComponents});
    UIViewManager& views = UIViewManager::Instance();
    for (int id : {20, 50, 60, 80, 90, 100, 110, 130}) {
      views.SpawnLayer(id, id, UIViewManager::Type::UI);
    }
    for (int id : {70, 75}) views.SpawnLayer(id, id, UIViewManager::Type::Sprite);  // 120: the flights'
    views.SetSpriteMark(70);
    views.RegisterView(std::make_unique<RewardTipView>());
    views.RegisterView(std::make_unique<GradeView>());
    views.RegisterView(std::make_unique<AirdropObj>());
  }
  static bool Showing(const std::string& view) {
    const std::vector<std::string> shown = UIViewManager::Instance().ShownViewNames();
    return std::find(shown.begin(), shown.end(), view) != shown.end();
  }

  engine::testing::TestApp app;  // first in, last out: the scene outlives the singletons
  engine::Timers timers;
  engine::LogCapture log;
  std::vector<Note> notes;

 private:
  engine::MemoryStore* store_ = nullptr;
  FixedCoinCounters counters_;
  double flightsMark_ = 0;
};
