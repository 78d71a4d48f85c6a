#pragma once
/// ButtonWarp: a button with an enabled and a disabled face.
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ButtonWarp : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> btnClick;
  engine::Ref<engine::Text> txtContent;
  engine::Ref<engine::Image> imgContent;
  engine::Ref<engine::Image> imgEnable;
  engine::Ref<engine::Image> imgDisable;

  /// Shows the enabled face and hides the disabled one, or the reverse.
  void SetEnable(bool isEnable) {
    if (imgEnable) imgEnable->GetGameObject().SetActive(isEnable);
    if (imgDisable) imgDisable->GetGameObject().SetActive(!isEnable);
  }
};
