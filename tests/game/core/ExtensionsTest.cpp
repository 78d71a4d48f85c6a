// Engine-object helpers: tags, transform resets, button listeners with a click sound.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/core/EngineExtensions.h"
#include "game/core/GameUtils.h"
#include "game/core/Singleton.h"
#include "game/core/sound/AudioManager.h"
#include "game/core/sound/ButtonSound.h"

namespace {

class EngineHelpers : public testing::Test {
 protected:
  EngineHelpers() { Singletons::ResetAll(); }
  engine::Scene scene;
};

TEST_F(EngineHelpers, TagsWithOr) {
  engine::GameObject& obj = scene.CreateObject("pickup");
  obj.SetTag("Magnet");
  EXPECT_FALSE(EngineExtensions::CompareTagsWithOr(nullptr, {"Magnet"}));
  EXPECT_FALSE(EngineExtensions::CompareTagsWithOr(&obj, {}));
  EXPECT_TRUE(EngineExtensions::CompareTagsWithOr(&obj, {"Plane", "Magnet"}));
  EXPECT_FALSE(EngineExtensions::CompareTagsWithOr(&obj, {"Plane", "Wall"}));
}

TEST_F(EngineHelpers, TransformOrigin) {
  engine::Transform& tran = scene.CreateObject("t").GetTransform();
  tran.SetLocalPosition({3, 4, 5});
  tran.SetLocalScale({2, 2, 2});
  tran.SetLocalEulerAngles({0, 0, 30});
  GameUtils::InitTranLocal(tran);
  EXPECT_EQ(tran.LocalPosition(), engine::Vector3(0, 0, 0));
  EXPECT_EQ(tran.LocalScale(), engine::Vector3(1, 1, 1));
  EngineExtensions::SetTransformOrigin(tran, {1, 2, 0});
  EXPECT_EQ(tran.LocalPosition(), engine::Vector3(1, 2, 0));
}

// Before the sound manager has loaded its clips (tools, tests without sound) a click
// runs its action in silence, without making the sound manager or logging a missing clip.
TEST_F(EngineHelpers, ButtonWithoutSoundRunsItsActionSilently) {
  engine::LogCapture capture;
  int actions = 0;
  engine::Button& withAction = scene.CreateObject("a").AddComponent<engine::Button>();
  engine::Button& without = scene.CreateObject("b").AddComponent<engine::Button>();
  GameExtensions::AddListenerWithSound(
      withAction, [&] { ++actions; }, "Sound/button");
  GameExtensions::AddListenerWithSound(without, nullptr, "Sound/button");
  withAction.OnClick().Invoke();
  without.OnClick().Invoke();
  EXPECT_EQ(actions, 1);
  EXPECT_FALSE(AudioManager::HasInstance());
  EXPECT_TRUE(capture.Entries().empty());
}

}  // namespace
