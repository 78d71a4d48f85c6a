#pragma once
/// SkeletalAnimView: the full-screen speed-up celebration, not a popup; it hides itself when its
/// animation ends. Loads "ui_skeletalanimview" onto UI layer 100; its first show registers
/// SkeletalAnimViewMediator.
#include "game/core/ui/ScreenView.h"
#include "game/economy/home/SkeletalAnimViewComponent.h"

class SkeletalAnimView : public ScreenView<SkeletalAnimViewComponent> {
 public:
  static constexpr const char* kLayout = "ui_skeletalanimview";

  SkeletalAnimView();

 protected:
  std::unique_ptr<engine::Mediator> MakeMediator() override;
};
