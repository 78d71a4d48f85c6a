#pragma once
/// NewPlayerGuideViewMediator: the tutorial's three steps over the home screens. The
/// progress is GameGlobalData::NewPlayerGuideIndex (0, 1, 2: the step to show next; -1:
/// over). "NEWPLAYERGUIDE_VIEW_SHOW" shows the current step: its panel, its bouncing
/// finger (not in the merge step), the hole over the control to use, and the popup
/// touch blocker (off in the merge step, so the board can be dragged). A press on the
/// buy or start target asks the main screen to act ("NEWPLAYERGUIDE_INDEXBUY",
/// "NEWPLAYERGUIDE_INDEXSTARTGAME"); "NEWPLAYERGUIDE_FINISH" with the finished step
/// closes it and advances the index.
#include <optional>
#include <string>
#include <vector>

#include "game/core/ui/ScreenMediator.h"

namespace engine {
class Transform;
}
class NewPlayerGuideView;
class NewPlayerGuideViewComponent;

class NewPlayerGuideViewMediator : public ScreenMediator<NewPlayerGuideView> {
 public:
  static constexpr const char* NAME = "NewPlayerGuideViewMediator";

  /// The steps; also the body of "NEWPLAYERGUIDE_FINISH" (a plain int is read too).
  enum class GuideIndexType : int { None = -1, BuyPlane = 0, MergePlane = 1, StartGame = 2 };

  explicit NewPlayerGuideViewMediator(NewPlayerGuideView& view);

  std::vector<std::string> ListNotificationInterests() const override;
  void HandleNotification(const engine::Notification& notification) override;
  void OnRegister() override;

 private:
  void ShowGuide();
  void OnGuideDown(int index);
  void FinishGuide(int index);
  void KillFingers();
  float FingerRestY(int index, const engine::Transform& finger);

  std::vector<std::optional<float>> _fingerRestY;  // each finger's local y at rest
};

using GuideIndexType = NewPlayerGuideViewMediator::GuideIndexType;
