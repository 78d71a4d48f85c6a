#pragma once
// A test's own work bound to hub names, in place of the command a higher folder binds.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/mvc/Command.h"
#include "engine/mvc/Facade.h"

class FakeCommand final : public engine::Command {
 public:
  using Body = std::function<void(const engine::Notification&)>;
  explicit FakeCommand(Body body) : body_(std::move(body)) {}
  void Execute(const engine::Notification& notification) override { body_(notification); }

  /// Binds `body` to each name (replacing what was bound); it runs once per notification.
  static void Bind(engine::Facade& hub, const std::vector<std::string>& names, Body body) {
    for (const std::string& name : names) {
      hub.RegisterCommand(name, [body] { return std::make_unique<FakeCommand>(body); });
    }
  }

 private:
  Body body_;
};
