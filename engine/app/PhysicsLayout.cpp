/*
 * Teaches the layout registry to build box colliders, circle colliders and rigid bodies from JSON
 * properties. Each factory adds its component to the given object, applies the properties with a
 * fallback for each, and returns the component as a Component pointer. Both collider factories end
 * in Finish, which applies the settings they share.
 */
#include "engine/app/PhysicsLayout.h"

#include <nlohmann/json.hpp>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutProps.h"
#include "engine/ui/LayoutRegistry.h"

namespace engine {
namespace {

// Offset and trigger flag, shared by both collider shapes.
template <class C>
Component* Finish(C& collider, const nlohmann::json& props) {
  collider.SetOffset(ReadVector2(props, "offset", {0, 0}));
  collider.SetTrigger(ReadBool(props, "isTrigger", false));
  return &collider;
}

}  // namespace

void RegisterPhysicsComponents(LayoutRegistry& registry) {
  registry.Register("BoxCollider2D", [](GameObject& object, const nlohmann::json& props) {
    return Finish(object.AddComponent<BoxCollider2D>(ReadVector2(props, "size", {1, 1})), props);
  });
  registry.Register("CircleCollider2D", [](GameObject& object, const nlohmann::json& props) {
    return Finish(object.AddComponent<CircleCollider2D>(ReadFloat(props, "radius", 0.5f)), props);
  });
  registry.Register("Rigidbody2D", [](GameObject& object, const nlohmann::json& props) {
    static constexpr std::pair<std::string_view, BodyType> kTypes[] = {
        {"Dynamic", BodyType::Dynamic},
        {"Kinematic", BodyType::Kinematic},
        {"Static", BodyType::Static}};
    // The body type goes in when the component is added; the setters below handle the rest. The
    // fallbacks describe a simulated dynamic body with mass 1, normal gravity and free rotation.
    auto& body =
        object.AddComponent<Rigidbody2D>(ReadEnum(props, "bodyType", kTypes, BodyType::Dynamic));
    body.SetGravityScale(ReadFloat(props, "gravityScale", 1));
    body.SetMass(ReadFloat(props, "mass", 1));
    body.SetFreezeRotation(ReadBool(props, "freezeRotation", false));
    body.SetSimulated(ReadBool(props, "simulated", true));
    // Without the cast this lambda would return Rigidbody2D*, unlike the other two.
    return static_cast<Component*>(&body);
  });
}

}  // namespace engine
