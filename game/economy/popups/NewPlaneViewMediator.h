#pragma once
/// NewPlaneViewMediator: the celebration of a new highest aircraft ("NEW_PLANE_VIEW_INIT"
/// with its id). Two aircraft of the level below merge into it, on a timeline of scaled
/// time from the announcement: the merge effect and sound at 0.5 s, the name at 1.8 s,
/// the description at 2.05 s, the place note and the close controls at 3.05 s. A second
/// announcement while one runs is dropped. Closing restarts the airdrops, advances the
/// upgrade-offer counter, plays the place-unlock effect when a place opened and brings
/// the tutorial back while it is not over.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/timer/Timer.h"
#include "game/core/ui/ScreenMediator.h"

class NewPlaneView;
class NewPlaneViewComponent;

class NewPlaneViewMediator : public ScreenMediator<NewPlaneView> {
 public:
  static constexpr const char* NAME = "NewPlaneViewMediator";

  explicit NewPlaneViewMediator(NewPlaneView& view);

  std::vector<std::string> ListNotificationInterests() const override;
  void HandleNotification(const engine::Notification& notification) override;
  void OnRegister() override;

  bool IsShowing() const { return _isInit; }
  void OnClickClose();

 private:
  void Announce(int id);
  void At(float seconds, std::function<void()> step);
  void PlayMerge(NewPlaneViewComponent& c);

  bool _isInit = false;
  bool _isNewPlace = false;
  std::vector<engine::Timer> _timeline;
  std::optional<engine::Vector2> _planeRest[2];  // the two aircraft's places before merging
};
