#pragma once
// Placeholder until the UI toolkit lands; keep the class name.
#include "engine/scene/Behaviour.h"

namespace engine {
class Button : public Behaviour {};
}  // namespace engine
