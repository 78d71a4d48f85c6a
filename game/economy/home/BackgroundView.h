#pragma once
/// BackgroundView: the battle backdrop on UI layer 20, below every other screen, not a
/// popup. Loads "UI/BackgroundView/ui_backgroundview" and keeps its child "root_uiitem",
/// under which BackgroundViewMediator places the scrolling backdrop of the battle mode.
#include "engine/base/Ref.h"
#include "game/core/ui/ScreenView.h"

namespace engine {
class RectTransform;
}
class UIBackgroundItem;

class BackgroundView : public ScreenViewBase {
 public:
  static constexpr const char* kLayout = "UI/BackgroundView/ui_backgroundview";

  engine::Ref<engine::RectTransform> rootItem;
  /// The backdrop shown, or unset.
  engine::Ref<UIBackgroundItem> item;

  BackgroundView();

 protected:
  /// Keeps "root_uiitem" (the layout has no component of its own).
  bool TakeComponent(engine::GameObject& root) override;
  std::unique_ptr<engine::Mediator> MakeMediator() override;
};
