// Physics inside the Application's frame: trigger messages after the fixed step, the
// finger reaching colliders the UI did not take, and teardown with live contacts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

std::vector<std::string> events;

class Bullet : public Behaviour {
 protected:
  // Moved by game code in FixedUpdate; the step that follows sees the new place.
  void FixedUpdate() override {
    Vector3 p = GetTransform().Position();
    p.x += 0.5f;
    GetTransform().SetPosition(p);
  }
  void OnTriggerEnter2D(Collider2D& other) override {
    events.push_back("enter " + other.Tag() + " dt " + std::to_string(Time::DeltaTime()));
  }
};

class Place : public Behaviour {
 protected:
  void OnMouseDown() override { events.push_back("down " + GetGameObject().Name()); }
  void OnMouseUp() override { events.push_back("up " + GetGameObject().Name()); }
};

TEST(PhysicsFrameLoop, TriggersAndPressesRunInTheFrame) {
  events.clear();
  {
    Application app;
    Scene& scene = app.GetScene();
    GameObject& cube = scene.CreateObject("cube");
    cube.SetTag("Cube");
    cube.GetTransform().SetPosition({2, 0, 0});
    cube.AddComponent<BoxCollider2D>().SetTrigger(true);
    GameObject& bullet = scene.CreateObject("bullet");
    bullet.SetTag("Bullet");
    bullet.AddComponent<BoxCollider2D>(Vector2{0.2f, 0.2f}).SetTrigger(true);
    bullet.AddComponent<Rigidbody2D>(BodyType::Kinematic);
    bullet.AddComponent<Bullet>();
    for (int i = 0; i < 4; ++i) app.Frame(0.02f);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].rfind("enter Cube dt 0.02", 0), 0u) << events[0];

    events.clear();
    GameObject& place = scene.CreateObject("place");
    place.GetTransform().SetPosition({50, 60, 0});
    place.AddComponent<BoxCollider2D>(Vector2{10, 10});
    place.AddComponent<Place>();
    // No camera in this scene: screen points are taken as world points.
    app.GetInput().Push({PointerPhase::Down, {50, 60}, 0});
    app.GetInput().Push({PointerPhase::Up, {80, 90}, 0});
    app.Frame(0.02f);
    EXPECT_EQ(events, (std::vector<std::string>{"down place", "up place"}));
  }  // torn down with the bullet still inside the cube
}

}  // namespace
}  // namespace engine
