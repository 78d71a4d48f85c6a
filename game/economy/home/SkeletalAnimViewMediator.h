#pragma once
/// SkeletalAnimViewMediator: on "DG_VIEW_SPEED_UP" plays the armature's
/// "speedup_<language>" once, then hides the armature and the view.
#include <string>
#include <vector>

#include "game/core/ui/ScreenMediator.h"

class SkeletalAnimView;

class SkeletalAnimViewMediator : public ScreenMediator<SkeletalAnimView> {
 public:
  static constexpr const char* NAME = "SkeletalAnimViewMediator";

  explicit SkeletalAnimViewMediator(SkeletalAnimView& view);
  ~SkeletalAnimViewMediator() override;

  std::vector<std::string> ListNotificationInterests() const override;
  void HandleNotification(const engine::Notification& notification) override;

 private:
  void Play();

  int _listener = -1;
};
