/*
 * Builds a small view from JSON and checks that its AudioSource components receive the clip,
 * volume, loop and mute settings, and that only the one with playOnAwake starts. The audio service
 * is made current before the layout is instantiated, because playing on awake happens during that
 * call. The silent backend keeps the timeline without needing a device.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "AudioFiles.h"
#include "engine/audio/AudioLayout.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRegistry.h"

namespace engine {
namespace {
using namespace testfiles;

TEST(AudioLayout, BuildsSourceWithPropertiesAndPlaysOnAwake) {
  AssetRoot root;
  root.Write("Sound/bgm1.wav", MakeWav({.frames = 16000}));  // 2 s
  Audio audio(MakeSilentBackend());
  Audio::SetCurrent(&audio);
  Scene scene;
  LayoutRegistry registry;
  RegisterAudioComponents(registry);
  auto tree = nlohmann::json::parse(R"({
    "name": "MainView",
    "children": [
      {"name": "music", "components": [{"type": "AudioSource", "clip": "Sound/bgm1",
        "volume": 0.4, "loop": true, "playOnAwake": true}]},
      {"name": "button", "components": [{"type": "AudioSource", "clip": "Sound/bgm1",
        "mute": true}]}
    ]})");
  LogCapture log;
  GameObject* view = LayoutLoader::Instantiate(scene, tree, nullptr, "test", registry);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);

  auto* music = FindChild(*view, "music")->GetComponent<AudioSource>();
  ASSERT_NE(music, nullptr);
  // Comparing addresses shows that the component took the cached clip and not a copy.
  EXPECT_EQ(music->Clip(), &AudioClip::Load("Sound/bgm1"));
  EXPECT_FLOAT_EQ(music->Volume(), 0.4f);
  EXPECT_TRUE(music->Loop());
  EXPECT_TRUE(music->IsPlaying());
  auto* button = FindChild(*view, "button")->GetComponent<AudioSource>();
  EXPECT_TRUE(button->Mute());
  // Same clip but no playOnAwake, so the source stays idle until told to play.
  EXPECT_FALSE(button->IsPlaying());
  Audio::SetCurrent(nullptr);
}

}  // namespace
}  // namespace engine
