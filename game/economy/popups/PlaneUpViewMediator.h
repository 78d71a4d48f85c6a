#pragma once
/// PlaneUpViewMediator: the upgrade offer opened with "PLANE_UP_VIEW_INIT" and the id of
/// an aircraft already paid for. It shows that aircraft beside a better one
/// (PlaneUpManager::GetNextId, never below the bought one); closing delivers the bought
/// aircraft, a rewarded video ("planeUp") the better one. Either way exactly one
/// aircraft arrives, in a reward box or, with the board full, as a pending box; until
/// then the purchase keeps it saved as a held upgrade box (PlaneMGiftHelper).
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "game/core/ui/ScreenMediator.h"

class PlaneUpView;
class PlaneUpComponent;

class PlaneUpViewMediator : public ScreenMediator<PlaneUpView> {
 public:
  static constexpr const char* NAME = "PlaneUpViewMediator";
  static constexpr const char* kVideoTag = "planeUp";

  explicit PlaneUpViewMediator(PlaneUpView& view);

  std::vector<std::string> ListNotificationInterests() const override;
  void HandleNotification(const engine::Notification& notification) override;
  void OnRegister() override;

  bool IsOpen() const { return _isInit; }
  /// The bought aircraft; 0 while closed.
  int TempId() const { return tempId; }
  /// The aircraft a video would give for the bought one.
  int NextId() const;

  void OnClickClose();
  void OnClickAds();

 private:
  void Fill();
  void RefreshVideo();
  void Close();

  bool _isInit = false;
  int tempId = 0;
  engine::Tween tweener;
};
