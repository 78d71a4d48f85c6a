#pragma once
// A scene of its own for each render test, active while the test runs.
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace engine::test {

class RenderTest : public ::testing::Test {
 protected:
  RenderTest() {
    Time::ResetForTests();
    Scene::SetActive(&scene_);
  }
  ~RenderTest() override { Scene::SetActive(nullptr); }

  GameObject& Make(const char* name, Vector3 position = {}) {
    GameObject& object = scene_.CreateObject(name);
    object.GetTransform().SetPosition(position);
    return object;
  }

  Scene scene_;
};

}  // namespace engine::test
