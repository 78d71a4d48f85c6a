#pragma once
// Placeholder until rendering lands; keep the class name.
#include "engine/scene/Behaviour.h"

namespace engine {
class Animation : public Behaviour {};
}  // namespace engine
