#pragma once
/// SkeletalAnimView: the full-screen speed-up celebration, not a popup; it hides itself when its
/// animation ends. Loads "ui_skeletalanimview" onto UI layer 100; its first show registers
/// SkeletalAnimViewMediator.
#include "game/core/ui/UIView.h"

class SkeletalAnimViewComponent;

class SkeletalAnimView : public UIView {
 public:
  static constexpr const char* kLayout = "ui_skeletalanimview";

  SkeletalAnimViewComponent* component = nullptr;

  void OnLoad(ViewCallback callback) override;
  void OnInit() override;
  void OnRemove() override;
};
