#pragma once
// A scene with a physics service of the test's own, and a behaviour that records the
// trigger and finger messages it receives as "<object>:<message>:<other>".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine::testing {

class Recorder : public Behaviour {
 public:
  explicit Recorder(std::vector<std::string>& log) : log_(log) {}
  std::function<void(Collider2D&)> onEnter;

 protected:
  void OnTriggerEnter2D(Collider2D& other) override {
    Write("enter", other);
    if (onEnter) onEnter(other);
  }
  void OnTriggerStay2D(Collider2D& other) override { Write("stay", other); }
  void OnTriggerExit2D(Collider2D& other) override { Write("exit", other); }
  void OnMouseDown() override { log_.push_back(GetGameObject().Name() + ":down"); }
  void OnMouseDrag() override { log_.push_back(GetGameObject().Name() + ":drag"); }
  void OnMouseUp() override { log_.push_back(GetGameObject().Name() + ":up"); }

 private:
  void Write(const char* what, Collider2D& other) {
    log_.push_back(GetGameObject().Name() + ":" + what + ":" + other.GetGameObject().Name() + "/" +
                   other.Tag());
  }
  std::vector<std::string>& log_;
};

class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() { Physics2D::SetCurrent(&physics); }
  ~PhysicsTest() override { Physics2D::SetCurrent(nullptr); }

  void Steps(int n) {
    for (int i = 0; i < n; ++i) physics.Step(0.02f);
  }

  /// An object at `at` with a box collider (trigger or not) and a recorder.
  GameObject& Box(const char* name, Vector2 at, Vector2 size = {1, 1}, bool trigger = true,
                  const char* tag = "Untagged") {
    GameObject& o = scene.CreateObject(name);
    o.SetTag(tag);
    o.GetTransform().SetPosition(at);
    o.AddComponent<BoxCollider2D>(size).SetTrigger(trigger);
    o.AddComponent<Recorder>(log);
    return o;
  }

  /// Log lines since the last call.
  std::vector<std::string> Take() {
    std::vector<std::string> taken;
    taken.swap(log);
    return taken;
  }

  // In this order: the scene goes first (its colliders leave the world, sending exits
  // to the log), then the world, then the log.
  std::vector<std::string> log;
  Physics2D physics;
  Scene scene;
};

using Lines = std::vector<std::string>;

}  // namespace engine::testing
