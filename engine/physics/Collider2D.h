#pragma once
// Placeholder until physics lands; keep the class name. Base of every 2D collider.
#include "engine/scene/Behaviour.h"

namespace engine {
class Collider2D : public Behaviour {};
}  // namespace engine
