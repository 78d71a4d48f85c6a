#pragma once
/// GameManager: the behaviour that starts the game. Its Awake builds the whole running
/// game in a fixed order (tables, texts, server time, analytics, ads, screens, layers,
/// sound, saved values, daily managers, the board, floating rewards, battle managers);
/// its Start opens the first screens and music; every frame it ticks the state
/// machines; it saves on going to the background and on quit, and on return restarts
/// the play clocks and checks offline earnings.
///
/// The steps that belong to folders above core (services, economy, battle, rewards) are
/// GameParts calls: GameScene::CreateGameManager hands the parts over before Awake.
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/timer/Timer.h"

namespace Vorskel::Framework::Fsm {
class FsmManager;
}
struct GameParts;

class GameManager : public engine::Behaviour {
 public:
  /// The 34 clips loaded at start-up, in load order.
  static const std::vector<std::string>& ClipPaths();

  /// The developer panel is registered and shown at the end of start-up.
  bool isTest = false;
  /// No host queries, no publisher SDK; analytics and ads in their test modes.
  bool withOutSDK = false;
  /// The higher folders' steps, borrowed for the component's life; set by
  /// GameScene::CreateGameManager before Awake. Awake without them throws.
  GameParts* parts = nullptr;

  /// The state-machine manager made at start-up; nullptr before.
  static Vorskel::Framework::Fsm::FsmManager* FsmMgr();

  /// Writes the whole saved state: board, shared values, managers, play time.
  void SaveGame();
  /// SaveGame without the play-time events, for a save in the middle of play (offline
  /// earnings offered, a battle's return home): one commit of the same state.
  void SaveProgress();
  /// The scene's GameManager; nullptr before start-up and in scenes without one.
  static GameManager* Find();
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
  void Save(bool uploadPlayTime);
  /// The parts; throws std::logic_error when none were handed over.
  GameParts& Parts() const;

  bool _firstCheckOffline = false;
  double _pauseTime = 0;
  engine::Timer offlineCheck_;
};
