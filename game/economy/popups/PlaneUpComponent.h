#pragma once
/// The upgrade offer's layout component, on the root of "ui_planeupview".
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class PlaneUpComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> close;
  engine::Ref<engine::Button> ads;
  engine::Ref<engine::Text> txtTitle;
  /// The better aircraft.
  engine::Ref<engine::Text> txtNext;
  engine::Ref<engine::Image> imgNext;
  /// The bought aircraft.
  engine::Ref<engine::Text> txtCur;
  engine::Ref<engine::Image> imgCur;
  /// Turns slowly behind the aircraft.
  engine::Ref<engine::Image> imgBg;
  engine::Ref<engine::Text> txtAds;
  engine::Ref<engine::Text> txtAdsAnim;
};
