#pragma once
/// OfflineView: the popup that pays the offline earnings once, or three times after a video. Loads
/// "ui_offlineview" onto UI layer 100; its first show registers OfflineViewMediator.
#include "game/core/ui/ScreenView.h"
#include "game/economy/home/OfflineViewComponent.h"

class OfflineView : public ScreenView<OfflineViewComponent> {
 public:
  static constexpr const char* kLayout = "ui_offlineview";

  OfflineView();

 protected:
  std::unique_ptr<engine::Mediator> MakeMediator() override;
};
