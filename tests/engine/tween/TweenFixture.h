#pragma once
// A scene and a tween service of the test's own, stepped with a fixed frame time.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"

namespace engine::testing {

class TweenTest : public ::testing::Test {
 protected:
  TweenTest() { Tweens::SetCurrent(&tweens); }
  ~TweenTest() override { Tweens::SetCurrent(nullptr); }

  /// `frames` steps of `dt` seconds, scaled and unscaled alike.
  void Run(int frames, float dt = 0.1f) {
    for (int i = 0; i < frames; ++i) tweens.Step(dt, dt);
  }

  Transform& NewTransform(const char* name = "t") {
    return scene.CreateObject(name).GetTransform();
  }

  Scene scene;
  Tweens tweens;
};

}  // namespace engine::testing
