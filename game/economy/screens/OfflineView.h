#pragma once
/// OfflineView: the popup that pays the offline earnings once, or three times after a video. Loads
/// "ui_offlineview" onto UI layer 100; its first show registers OfflineViewMediator.
#include "game/core/ui/UIView.h"

class OfflineViewComponent;

class OfflineView : public UIView {
 public:
  static constexpr const char* kLayout = "ui_offlineview";

  OfflineViewComponent* component = nullptr;

  void OnLoad(ViewCallback callback) override;
  void OnInit() override;
  void OnRemove() override;
};
