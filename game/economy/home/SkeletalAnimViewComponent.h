#pragma once
/// The celebration layout's own component (on the root of "ui_skeletalanimview"): the
/// armature that plays "speedup_cn" or "speedup_en".
#include "engine/base/Ref.h"
#include "engine/render/Armature.h"
#include "engine/scene/Behaviour.h"

class SkeletalAnimViewComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::Armature> dgSpeedUp;
};
