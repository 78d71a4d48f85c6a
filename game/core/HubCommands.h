#pragma once
/// The hub's commands whose work lives in later folders: the wallet (CoinCommand), the
/// speed-up bank (TimerCommand), the battle flow (GameCommand) and the VIP count of
/// rewarded videos (VideoCommand). The hub binds their names at creation; the owning
/// folder installs the work with SetBody at start-up. Until then a command does nothing.
#include <functional>
#include <utility>

#include "engine/mvc/Command.h"

template <class Self>
class DelegatedCommand : public engine::Command {
 public:
  using Body = std::function<void(const engine::Notification&)>;
  /// Replaces the work run for every notification bound to this command (empty: none).
  static void SetBody(Body body) { Slot() = std::move(body); }
  static bool HasBody() { return static_cast<bool>(Slot()); }

  void Execute(const engine::Notification& notification) override {
    if (const Body& body = Slot()) body(notification);
  }

 private:
  static Body& Slot() {
    static Body body;
    return body;
  }
};

class CoinCommand final : public DelegatedCommand<CoinCommand> {};
class TimerCommand final : public DelegatedCommand<TimerCommand> {};
class GameCommand final : public DelegatedCommand<GameCommand> {};
class VideoCommand final : public DelegatedCommand<VideoCommand> {};
