#pragma once
/// The tutorial layout's own component, on the root of "ui_guideview". The lists are
/// indexed by step (0 buy, 1 merge, 2 start a battle).
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/widgets/CustomEventHandler.h"
#include "game/economy/popups/GuideMask.h"

class NewPlayerGuideViewComponent : public engine::Behaviour {
 public:
  /// The press target of each step, lying in its hole.
  std::vector<engine::Ref<CustomEventHandler>> GuideDownCustomEventHandler;
  /// Each step's panel: hint and finger.
  std::vector<engine::Ref<engine::GameObject>> GuideObjects;
  std::vector<engine::Ref<engine::Transform>> FingerIconTransforms;
  engine::Ref<GuideMask> GuideMaskComponent;
  engine::Ref<engine::Text> txt_tip1;
  engine::Ref<engine::Text> txt_tip2;
  engine::Ref<engine::Text> txt_tip3;
};
