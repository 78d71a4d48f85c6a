#pragma once
/// The toast layout's own component (on the root of "ui_tipview"): the panel that is
/// switched on and off, its canvas group (the fade) and its text.
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class TipViewComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::RectTransform> rectTranTip;
  engine::Ref<engine::CanvasGroup> canvasGroupTip;
  engine::Ref<engine::Text> txtTip;
};
