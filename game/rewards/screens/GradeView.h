#pragma once
/// The rating prompt: five stars (five chosen at first, the choice kept across
/// openings), submit and not-now. Four or five stars open the store page; any submit
/// records the rating (GameGlobalData::gradeGP) so the prompt never returns. Opened by
/// "GRADE_VIEW_INIT" (GradeManager) on UI layer 110, without the pop-in.
#include <string>
#include <vector>

#include "game/core/ui/ScreenMediator.h"
#include "game/core/ui/ScreenView.h"
#include "game/rewards/screens/RewardScreenComponents.h"

class GradeView : public ScreenView<GradeComponent> {
 public:
  GradeView();

 protected:
  std::unique_ptr<engine::Mediator> MakeMediator() override;
};

class GradeViewMediator : public ScreenMediator<GradeView> {
 public:
  static constexpr const char* NAME = "GradeViewMediator";

  explicit GradeViewMediator(GradeView& view) : ScreenMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() const override;
  void HandleNotification(const engine::Notification& notification) override;
  void OnRegister() override;

  int TempIndex() const { return _tempIndex; }
  void OnClickStar(int index);
  void OnSubmit();
  void OnNotNow();

 private:
  void ShowStar();
  void OnClose();

  bool _isInit = false;
  int _tempIndex = 4;
};
