#pragma once
/// TipViewMediator: queues the texts of "TIP_VIEW_SHOW" and shows them one after
/// another on the toast panel: 0.5 s fade in, 1 s shown, 0.5 s fade out (2 s each).
/// The head of the queue is the text on screen; empty or missing texts are ignored.
#include <string>
#include <vector>

#include "game/core/ui/ScreenMediator.h"

class TipView;

class TipViewMediator : public ScreenMediator<TipView> {
 public:
  static constexpr const char* NAME = "TipViewMediator";

  explicit TipViewMediator(TipView& view);

  std::vector<std::string> ListNotificationInterests() const override;
  void HandleNotification(const engine::Notification& notification) override;
  void OnRegister() override { _animTip.clear(); }

  /// Texts waiting, the one on screen first.
  const std::vector<std::string>& Queue() const { return _animTip; }

 private:
  void PlayHead();

  std::vector<std::string> _animTip;
};
