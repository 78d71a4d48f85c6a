#pragma once
/// What GameManager's start-up and saves ask of the folders above core (services,
/// economy, battle, rewards), in the order GameManager runs them. The wiring
/// (app/GameWiring.cpp) implements it with plain calls and hands it to
/// GameScene::CreateGameManager, so a GameManager never runs without one; GameManager
/// borrows it for its life. Tests pass their own. Main thread only.
#include <functional>

class GameManager;
class UIViewManager;

struct GameParts {
  virtual ~GameParts() = default;
  /// Server time request (its reply goes to GetServerTimeCallback), analytics and ads.
  virtual void StartServices(GameManager& manager) = 0;
  /// Every screen constructed and registered with the manager, in registration order.
  virtual void RegisterViews(UIViewManager& views) = 0;
  /// Airdrops, earning buffs, sign-in, VIP, notices, daily refresh, rating.
  virtual void StartDailyManagers() = 0;
  /// The merge board built from the tables and the saved board, and started.
  virtual void BuildMergeBoard() = 0;
  /// Block, bullet and pickup managers and the battle's start values.
  virtual void BuildBattleManagers() = 0;
  /// The board's saved lists, place counts and time of the save.
  virtual void SaveBoard() = 0;
  /// Earning buffs, sign-in, VIP and rating.
  virtual void SaveManagers() = 0;
  /// The play-time analytics events.
  virtual void UploadPlayTime() = 0;
  /// Asks the board whether offline earnings are due; `onDue` gets the seconds away.
  virtual void CheckOfflineEarning(std::function<void(int seconds)> onDue) = 0;
  /// Shows the offline-earnings screen for those seconds.
  virtual void ShowOffline(int seconds) = 0;
  /// The main screen and the top banner with their first notifications.
  virtual void ShowHomeViews() = 0;
};
