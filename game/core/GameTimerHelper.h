#pragma once
/// Named looping timers on the timer service: a key is registered once with its
/// per-frame callback, then played (which restarts it) with a period, tested and
/// cancelled. Keys stay registered for the whole run. The speed-up countdown uses it.
#include <functional>
#include <map>
#include <string>

#include "engine/timer/Timer.h"
#include "game/core/Singleton.h"

struct GameTimerArg {
  /// Called every frame with the seconds counted in the current period.
  std::function<void(float)> onUpdate;
  /// The running timer, or an empty handle.
  engine::Timer timer;
};

struct GameTimers {
  static constexpr const char* GAMETIMER_SPEED_UP = "GAMETIMER_SPEED_UP";
};

class GameTimerHelper : public Singleton<GameTimerHelper> {
 public:
  /// Adds a key. A key already registered throws std::logic_error "GameTimerHelper key is
  /// exist" and changes nothing; callers test HasTimer first.
  void Register(const std::string& key, GameTimerArg arg);
  void Register(const std::string& key, std::function<void(float)> onUpdate);
  /// Cancels the key's running timer, then starts a looping timer of `duration` seconds
  /// (scaled time) whose per-frame update is the key's callback. Unknown keys: nothing.
  void Play(const std::string& key, float duration);
  /// Whether the key is registered, running or not.
  bool HasTimer(const std::string& key) const;
  /// Cancels the key's running timer; the key stays registered.
  void Cancel(const std::string& key);
  /// The key's current timer (empty handle when unknown or never played).
  engine::Timer TimerOf(const std::string& key) const;

 private:
  friend class Singleton<GameTimerHelper>;
  GameTimerHelper() = default;
  std::map<std::string, GameTimerArg> _dic;
};
