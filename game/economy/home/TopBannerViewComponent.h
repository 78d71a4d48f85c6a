#pragma once
/// The top banner layout's own component (on the root of "ui_topbannerview").
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class TopBannerViewComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> txtGold;
  engine::Ref<engine::Text> txtSecoundGold;
  engine::Ref<engine::Text> txtDiamond;
  engine::Ref<engine::Button> btnAddGold;
  engine::Ref<engine::Button> btnAddDiamond;
  /// Where flying coins and diamonds end (world positions).
  engine::Ref<engine::Transform> tranGold;
  engine::Ref<engine::Transform> tranDiamond;
};
