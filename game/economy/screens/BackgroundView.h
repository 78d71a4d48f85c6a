#pragma once
/// BackgroundView: the battle backdrop on UI layer 20, below every other screen, not a
/// popup. Loads "UI/BackgroundView/ui_backgroundview" and keeps its child "root_uiitem",
/// under which BackgroundViewMediator places the scrolling backdrop of the battle mode.
#include "engine/base/Ref.h"
#include "game/core/ui/UIView.h"

namespace engine {
class RectTransform;
}
class UIBackgroundItem;

class BackgroundView : public UIView {
 public:
  static constexpr const char* kLayout = "UI/BackgroundView/ui_backgroundview";

  engine::Ref<engine::RectTransform> rootItem;
  /// The backdrop shown, or unset.
  engine::Ref<UIBackgroundItem> item;

  void OnLoad(ViewCallback callback) override;
  void OnInit() override;
  void OnRemove() override;
};
