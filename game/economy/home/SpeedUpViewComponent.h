/*
 * Holds the layout's widgets as references for SpeedUpViewMediator, which fills them, binds their
 * actions and clears those again.
 */
#pragma once
/// The speed-up popup layout's own component (on the root of "ui_speedupview").
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/widgets/ButtonWarp.h"
#include "game/core/widgets/CountDownComponent.h"

class SpeedUpViewComponent : public engine::Behaviour {
 public:
  // Its width shows the banked time; the mediator sets it.
  engine::Ref<engine::RectTransform> rectTranProgress;
  engine::Ref<engine::Text> txtTime;
  engine::Ref<engine::Button> btnAds;
  // Its btnClick takes the tap and its txtContent shows the price.
  engine::Ref<ButtonWarp> btnDiamond;
  engine::Ref<engine::Button> btnClose;
  engine::Ref<CountDownComponent> cdProgress;
  engine::Ref<engine::Text> txtAds;
  engine::Ref<engine::Text> txtAdsAnim;
  engine::Ref<engine::Text> txtTitle;
  engine::Ref<engine::Text> txtContent1;
  engine::Ref<engine::Text> txtContent2;
};
