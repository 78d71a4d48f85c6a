#pragma once
/// TestView: the developer panel on UI layer 130 (only under the start-up developer
/// switch): jump to a level, add gold and diamonds, go home.
#include "game/core/dev/TestViewComponent.h"
#include "game/core/ui/ScreenMediator.h"
#include "game/core/ui/ScreenView.h"

class TestView : public ScreenView<TestViewComponent> {
 public:
  TestView();

 protected:
  std::unique_ptr<engine::Mediator> MakeMediator() override;
};

/// Wires the panel's buttons when registered; listens to no notification. Sends
/// "GAME_MAIN", "GOLD_UPDATE" (double) and "DIAMOND_UPDATE" (float).
class TestViewMediator : public ScreenMediator<TestView> {
 public:
  static constexpr const char* NAME = "TestViewMediator";
  explicit TestViewMediator(TestView& view) : ScreenMediator(NAME, view) {}

  void OnRegister() override;
  /// The level panel's enter: level, gold and diamonds from the fields, then close.
  void EnterLevel();

 private:
  void ShowMain(bool shown);
  void ShowLevel(bool shown);
};
