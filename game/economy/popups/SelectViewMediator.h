#pragma once
/// SelectViewMediator: the looks carousel. "Select_VIEW_INIT" centres the aircraft in
/// use (planeID) and shows the centred aircraft's name, level, description and bars;
/// every drag that ends on a page shows that one. Any aircraft up to unlockID can be
/// chosen: "SET_CUR_PLANE" with its id changes the battle aircraft's look only.
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/ui/ScreenMediator.h"

class SelectView;
class SelectViewComonent;

class SelectViewMediator : public ScreenMediator<SelectView> {
 public:
  static constexpr const char* NAME = "SelectViewMediator";
  /// Selection status of the centred row.
  static constexpr int kLocked = 0, kInUse = 1, kSelectable = 2;

  explicit SelectViewMediator(SelectView& view);

  std::vector<std::string> ListNotificationInterests() const override;
  void HandleNotification(const engine::Notification& notification) override;
  void OnRegister() override;

  int CurChooseIndex() const { return _curChooseIndex; }
  int Status() const;
  void OnClickSelect();
  void OnClickClose();
  /// The carousel's drag-end: takes its current page.
  void OnDragEnd();

 private:
  void Fill();
  void UpdateDetail();
  void UpdateButtons();

  bool _isInit = false;
  int _curChooseIndex = 0;
  engine::Ref<engine::Transform> _centerGo;
};
