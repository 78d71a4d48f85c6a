#pragma once
// GameParts for tests: every step does nothing until a test overrides it, except the
// screens, where the toast view alone is registered (start-up shows it).
#include <functional>
#include <memory>

#include "game/core/GameParts.h"
#include "game/core/ui/TipView.h"
#include "game/core/ui/UIViewManager.h"

struct TestGameParts : GameParts {
  void StartServices(GameManager&) override {}
  void RegisterViews(UIViewManager& views) override {
    views.RegisterView(std::make_unique<TipView>());
  }
  void StartDailyManagers() override {}
  void BuildMergeBoard() override {}
  void BuildBattleManagers() override {}
  void SaveBoard() override {}
  void SaveManagers() override {}
  void UploadPlayTime() override {}
  void CheckOfflineEarning(std::function<void(int)>) override {}
  void ShowOffline(int) override {}
  void ShowHomeViews() override {}
};
