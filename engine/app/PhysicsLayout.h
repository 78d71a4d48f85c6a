#pragma once
/// Layout types for the physics components ("BoxCollider2D", "CircleCollider2D",
/// "Rigidbody2D"). They live here because physics comes before the UI toolkit that owns
/// the layout registry.
namespace engine {

class LayoutRegistry;

void RegisterPhysicsComponents(LayoutRegistry& registry);

}  // namespace engine
