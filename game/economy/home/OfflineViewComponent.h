#pragma once
/// The offline-earnings popup layout's own component (on the root of "ui_offlineview").
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class OfflineViewComponent : public engine::Behaviour {
 public:
  /// In the layout, with no action.
  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::Button> btnGet;
  engine::Ref<engine::Button> btnGetAds;
  engine::Ref<engine::Text> txtTitle;
  engine::Ref<engine::Text> txtEarning;
  engine::Ref<engine::Text> txtOffline;
  engine::Ref<engine::Text> txtAds;
  engine::Ref<engine::Text> txtAdsAni;
};
