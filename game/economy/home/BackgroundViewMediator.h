#pragma once
/// BackgroundViewMediator: on "BG_INIT" picks the backdrop of the battle mode (endless 6,
/// gold 5, normal levels 1 to 4 changing every five levels), builds
/// "UI/BackgroundView/ui_bg_<n>" when it changed, and zooms it from 1.5 to 1.1 over
/// 0.5 s; "BG_VIEW_SPEEDUP" (bool) runs its strips faster while the rush lasts.
#include <string>
#include <vector>

#include "game/core/ui/ScreenMediator.h"

class BackgroundView;
enum class LevelType : int;

class BackgroundViewMediator : public ScreenMediator<BackgroundView> {
 public:
  static constexpr const char* NAME = "BackgroundViewMediator";
  static constexpr float ZOOM_0 = 1.5f;
  static constexpr float ZOOM_1 = 1.1f;
  static constexpr float ZOOM_DURATION = 0.5f;

  explicit BackgroundViewMediator(BackgroundView& view);

  std::vector<std::string> ListNotificationInterests() const override;
  void HandleNotification(const engine::Notification& notification) override;

  /// The backdrop of a battle mode and level; -1 for a mode without one.
  static int BackdropFor(LevelType type, int levelID);
  int curID() const { return _curID; }

 private:
  void SetBackground();
  void Zoom();

  int _curID = -1;
};
