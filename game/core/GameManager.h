#pragma once
/// GameManager: the behaviour that starts the game. Its Awake builds the whole running
/// game in a fixed order (tables, texts, server time, analytics, ads, screens, layers,
/// sound, saved values, daily managers, the board, floating rewards, battle managers);
/// its Start opens the first screens and music; every frame it ticks the state
/// machines; it saves on going to the background and on quit, and on return restarts
/// the play clocks and checks offline earnings.
///
/// The steps that belong to folders above core (services, economy, battle, rewards) are
/// seams: the app fills GameManager::seams before the component is created, and a seam
/// left empty is skipped.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/timer/Timer.h"

namespace Vorskel::Framework::Fsm {
class FsmManager;
}
class UIViewManager;

/// The start-up and save steps of the higher folders, in the order GameManager runs them.
struct GameManagerSeams {
  /// Server time request (its reply goes to GetServerTimeCallback), analytics and ads.
  std::function<void(class GameManager&)> startServices;
  /// Every screen constructed and registered with the manager, in registration order.
  std::function<void(UIViewManager&)> registerViews;
  /// Airdrops, earning buffs, sign-in, VIP, notices, daily refresh, rating.
  std::function<void()> startDailyManagers;
  /// The merge board built from the tables and the saved board, and started.
  std::function<void()> buildMergeBoard;
  /// Block, bullet and pickup managers and the battle's start values.
  std::function<void()> buildBattleManagers;
  /// The board's saved lists, place counts and time of the save.
  std::function<void()> saveBoard;
  /// Earning buffs, sign-in, VIP and rating.
  std::function<void()> saveManagers;
  /// The play-time analytics events.
  std::function<void()> uploadPlayTime;
  /// Asks the board whether offline earnings are due; it calls back with the seconds.
  std::function<void(std::function<void(int)>)> checkOfflineEarning;
  /// Shows the offline-earnings screen for those seconds.
  std::function<void(int)> showOffline;
  /// The main screen and the top banner with their first notifications.
  std::function<void()> showHomeViews;
};

class GameManager : public engine::Behaviour {
 public:
  /// The 34 clips loaded at start-up, in load order.
  static const std::vector<std::string>& ClipPaths();

  static inline GameManagerSeams seams;

  /// The developer panel is registered and shown at the end of start-up.
  bool isTest = false;
  /// No host queries, no publisher SDK; analytics and ads in their test modes.
  bool withOutSDK = false;

  /// The state-machine manager made at start-up; nullptr before.
  static Vorskel::Framework::Fsm::FsmManager* FsmMgr();

  /// Writes the whole saved state: board, shared values, managers, play time.
  void SaveGame();
  /// After 0.2 s asks the board for offline earnings (nothing during the tutorial, and
  /// at most one check pending at a time).
  void CheckOfflineEarning();
  /// A server-time reply: a non-empty decimal number of seconds becomes
  /// GameGlobalData::serverTime; anything else changes nothing.
  void GetServerTimeCallback(const std::string& str);

  static void ResetForTests();
  /// Drops the state-machine manager start-up made: the end of the run.
  static void Shutdown();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

 private:
  void OnReturn();

  bool _firstCheckOffline = false;
  double _pauseTime = 0;
  engine::Timer offlineCheck_;
};
