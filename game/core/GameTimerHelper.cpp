/*
 * Keeps one map entry per key, holding its callback and the handle of its latest timer. Register
 * creates the entry and must come first, since Play and Cancel ignore unknown keys; Play stores
 * each new loop's handle there, where Cancel and TimerOf find it.
 */
#include "game/core/GameTimerHelper.h"

#include <stdexcept>

#include "engine/timer/Timers.h"
#include "game/core/PluginExtensions.h"

void GameTimerHelper::Register(const std::string& key, GameTimerArg arg) {
  if (_dic.count(key)) throw std::logic_error("GameTimerHelper key is exist");
  _dic.emplace(key, std::move(arg));
}

void GameTimerHelper::Register(const std::string& key, std::function<void(float)> onUpdate) {
  Register(key, GameTimerArg{std::move(onUpdate), {}});
}

void GameTimerHelper::Play(const std::string& key, float duration) {
  auto it = _dic.find(key);
  if (it == _dic.end()) return;
  // Must precede the overwrite of the handle below, or the old loop could no longer be cancelled
  // by key.
  PluginExtensions::CancelGracefully(it->second.timer);
  engine::TimerOptions options;
  options.loop = true;
  // Copied, not moved, so the next Play still has a callback.
  options.onUpdate = it->second.onUpdate;
  it->second.timer = engine::Timers::Current().Add(duration, nullptr, std::move(options));
}

bool GameTimerHelper::HasTimer(const std::string& key) const {
  return _dic.count(key) != 0;
}

void GameTimerHelper::Cancel(const std::string& key) {
  auto it = _dic.find(key);
  if (it != _dic.end()) PluginExtensions::CancelGracefully(it->second.timer);
}

engine::Timer GameTimerHelper::TimerOf(const std::string& key) const {
  auto it = _dic.find(key);
  return it == _dic.end() ? engine::Timer() : it->second.timer;
}
