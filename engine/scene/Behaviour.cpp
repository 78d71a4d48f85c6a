#include "engine/scene/Behaviour.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

// The base versions of the per-frame and trigger messages only record that the subclass does not
// implement them; the scene then drops the behaviour from that message's list.
void Behaviour::FixedUpdate() { messages_ &= static_cast<uint8_t>(~(1u << 0)); }
void Behaviour::Update() { messages_ &= static_cast<uint8_t>(~(1u << 1)); }
void Behaviour::LateUpdate() { messages_ &= static_cast<uint8_t>(~(1u << 2)); }
void Behaviour::OnGUI() { messages_ &= static_cast<uint8_t>(~(1u << 3)); }
void Behaviour::OnTriggerStay2D(Collider2D& /*other*/) {
  messages_ &= static_cast<uint8_t>(~(1u << 4));
}
void Behaviour::OnTriggerEnter2D(Collider2D& /*other*/) {
  messages_ &= static_cast<uint8_t>(~(1u << 5));
}
void Behaviour::OnTriggerExit2D(Collider2D& /*other*/) {
  messages_ &= static_cast<uint8_t>(~(1u << 6));
}

Behaviour::Behaviour() = default;

Behaviour::~Behaviour() {
  // Normally gone already (the scene takes a behaviour off its lists before deleting
  // it); this covers a component deleted with its scene.
  if (onLists_) GetGameObject().GetScene().RemoveFromLists(*this);
}

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  GameObject& object = GetGameObject();
  ++object.GetScene().hierarchyVersion_;
  if (!object.ActiveInHierarchy() || !awake_) return;
  if (enabled) {
    if (!IsDestroying()) object.GetScene().Activate(*this);
  } else {
    object.GetScene().Deactivate(*this);
  }
}

bool Behaviour::IsActiveAndEnabled() const {
  return enabled_ && GetGameObject().ActiveInHierarchy();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  return GetGameObject().GetScene().StartRoutine(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) { GetGameObject().GetScene().StopRoutine(handle); }

void Behaviour::StopAllRoutines() { GetGameObject().GetScene().StopRoutines(*this); }

}  // namespace engine
