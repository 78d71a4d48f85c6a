#pragma once
/// MainViewMediator: fills and drives the main screen. Registration wires the buttons and
/// press handlers, hands the board its sale area, sets the labels, hides the drawer and
/// gives the gold-level ticket proxy the countdown setter; "MAIN_VIEW_INIT" (once per run)
/// is the full fill, which sends "MAIN_LOGIN" and decides whether the tutorial runs.
///
/// Buy: BuyAircraftWithGold of the cheapest aircraft onto the board (Purchases.h), shown:
/// a full board toasts common_notEnoughPlace, a gold shortfall opens the gold exchange, a
/// bought aircraft is shown landing, an upgrade offer opens its screen.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/timer/Timer.h"
#include "game/core/ui/ScreenMediator.h"

namespace engine {
class GameObject;
}
class MainView;
class MainViewComponent;

class MainViewMediator : public ScreenMediator<MainView> {
 public:
  static constexpr const char* NAME = "MainViewMediator";

  explicit MainViewMediator(MainView& view);
  ~MainViewMediator() override;

  std::vector<std::string> ListNotificationInterests() const override;
  void HandleNotification(const engine::Notification& notification) override;
  void OnRegister() override;
  void OnRemove() override;

  /// The buy button's action (also the tutorial's buy step).
  /// True when the aircraft was paid for (placed, or left to the upgrade offer).
  bool Buy();
  /// At the first fill: a saved merge step over a board that already merged goes on to
  /// the start step, over a board without two equal aircraft back to the buy step.
  void ResumeGuideStep();
  /// Battle starts from a press at `screen` (design pixels).
  void StartLevel(engine::Vector2 screen);
  void StartGoldLevel(engine::Vector2 screen);
  void StartEndless(engine::Vector2 screen);
  /// Opens or closes the drawer.
  void ToggleStorage();

  engine::GameObject* planeModel() const { return _objPlane.Get(); }
  double refreshEndlessLevelTime() const { return _refreshEndlessLevelTime; }

 private:
  void Init();
  void SetEarning();
  void SetSpeedUpRate();
  void SetSpeedUpState(double t);
  void SetEarningTime(double t);
  void SetGoldFx(bool show);
  void SetBuy(bool showBuy);
  void SetBuyButton(int id);
  void SetBuyPriceColor();
  void SetPlane(int planeID);
  void SetLevel();
  void SetBackground();
  void SetGoldLevelState();
  void SetGoldLevelTime(double seconds);
  void SetEndlessState();
  void RefreshEndless();
  void EndlessTick();
  void ShowRewardTips();
  void SetNotice(int type, bool show);
  bool _signInDue = false;
  bool _sceneDue = false;

  engine::Ref<engine::GameObject> _objPlane;
  engine::Timer _rotateTime;
  engine::Timer _endlessLevelTimer;
  double _refreshEndlessLevelTime = 0;
  std::string str;
  int _buyId = 0;
};
