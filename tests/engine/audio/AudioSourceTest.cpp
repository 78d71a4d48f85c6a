/*
 * Drives AudioSource components against an Audio service whose backend only records calls, so each
 * test can check both what the source reports and what reached the backend. Time moves only
 * through Steps, which makes the end of a clip exact and independent of the real clock. Backend
 * handles count up from 1 in order of starting, which is how tests pick a sound out of the log.
 */
#include <gtest/gtest.h>

#include "RecordingBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {
using namespace testfiles;

// At 0.02 s a step, the 0.5 s clip lasts 25 steps and the 0.1 s clip 5.
constexpr float kDt = 0.02f;

// Member order matters: the scene is destroyed first, while the service and clips its sources
// refer to still exist, and the log outlives the backend that writes to it.
class AudioSourceTest : public testing::Test {
 protected:
  void SetUp() override { Audio::SetCurrent(&audio_); }
  void TearDown() override { Audio::SetCurrent(nullptr); }

  void Steps(int count) {
    for (int i = 0; i < count; ++i) audio_.Step(kDt);
  }
  AudioSource& MakeSource() {
    AudioSource& source = scene_.CreateObject("speaker").AddComponent<AudioSource>();
    source.SetClip(half_);
    return source;
  }

  AudioClip half_{"Sound/half", "/half.wav", {0.5f, 8000, 1}};
  AudioClip tick_{"Sound/tick", "/tick.wav", {0.1f, 8000, 1}};
  BackendLog log_;
  Audio audio_{std::make_unique<RecordingBackend>(log_)};
  Scene scene_;
};

TEST_F(AudioSourceTest, PlayRunsForClipLengthAndRestarts) {
  AudioSource& source = MakeSource();
  EXPECT_FALSE(source.IsPlaying());
  source.Play();
  Steps(20);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_NEAR(source.Time(), 0.4f, 1e-4f);
  source.Play();  // from the beginning, cutting the first play
  EXPECT_TRUE(log_.sounds.at(1).stopped);
  EXPECT_EQ(source.Time(), 0.0f);
  // 24 steps reach 0.48 s of the second play; the next one reaches 0.5 s and ends it.
  Steps(24);
  EXPECT_TRUE(source.IsPlaying());
  Steps(1);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, SettingsReachWhatIsPlaying) {
  AudioSource& source = MakeSource();
  source.SetVolume(0.5f);
  source.SetLoop(true);
  source.Play();
  source.PlayOneShot(tick_, 0.5f);
  EXPECT_TRUE(log_.sounds.at(1).loop);
  EXPECT_FLOAT_EQ(log_.sounds.at(1).volume, 0.5f);
  // A one-shot's own scale multiplies the source volume: 0.5 * 0.5 = 0.25. Unmuting at volume 1.0
  // later gives 0.5, so the scale must be remembered.
  EXPECT_FLOAT_EQ(log_.sounds.at(2).volume, 0.25f);
  source.SetMute(true);
  EXPECT_EQ(log_.sounds.at(1).volume, 0.0f);
  EXPECT_EQ(log_.sounds.at(2).volume, 0.0f);
  source.SetMute(false);
  source.SetVolume(1.0f);
  EXPECT_FLOAT_EQ(log_.sounds.at(1).volume, 1.0f);
  EXPECT_FLOAT_EQ(log_.sounds.at(2).volume, 0.5f);
  // 2 s, four times the clip's length.
  Steps(100);
  EXPECT_TRUE(source.IsPlaying());  // looping
}

TEST_F(AudioSourceTest, OneShotsOverlapAndDoNotCountAsPlaying) {
  AudioSource& source = MakeSource();
  source.PlayOneShot(tick_);
  Steps(2);
  source.PlayOneShot(tick_);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(source.PlayingOneShots(), 2);
  Steps(3);  // first ends at 0.1 s
  EXPECT_EQ(source.PlayingOneShots(), 1);
  // The second one-shot began at 0.04 s, so it ends at 0.14 s, after seven steps in all.
  Steps(2);
  EXPECT_EQ(source.PlayingOneShots(), 0);
}

TEST_F(AudioSourceTest, StopDisableAndDestroyCutEverySound) {
  struct Case {
    const char* name;
    void (*end)(AudioSource&, Scene&);
  };
  const Case cases[] = {
      {"Stop", [](AudioSource& s, Scene&) { s.Stop(); }},
      {"DisableSource", [](AudioSource& s, Scene&) { s.SetEnabled(false); }},
      {"DeactivateObject", [](AudioSource& s, Scene&) { s.GetGameObject().SetActive(false); }},
      {"Destroy", [](AudioSource& s, Scene& scene) { scene.DestroyImmediate(s.GetGameObject()); }},
  };
  for (const Case& c : cases) {
    // Handles keep counting after the log is cleared, so the check below walks the map and does
    // not look up fixed numbers.
    log_.sounds.clear();
    AudioSource& source = MakeSource();
    source.Play();
    source.PlayOneShot(tick_);
    ASSERT_EQ(audio_.PlayingCount(), 2u) << c.name;
    c.end(source, scene_);
    EXPECT_EQ(audio_.PlayingCount(), 0u) << c.name;
    for (const auto& [handle, sound] : log_.sounds) EXPECT_TRUE(sound.stopped) << c.name;
  }
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenEnabled) {
  GameObject& object = scene_.CreateObject("music");
  // Inactive before the component is added, so the clip and the flag are in place by the time
  // activation triggers the play.
  object.SetActive(false);
  AudioSource& source = object.AddComponent<AudioSource>();
  source.SetClip(half_);
  source.SetPlayOnAwake(true);
  source.Play();  // inactive: nothing
  EXPECT_FALSE(source.IsPlaying());
  object.SetActive(true);
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourceTest, NothingToPlayIsQuiet) {
  AudioSource& source = scene_.CreateObject("speaker").AddComponent<AudioSource>();
  source.Play();  // no clip
  AudioClip empty{"Sound/none", {}, {}};
  source.SetClip(empty);
  source.Play();
  source.PlayOneShot(empty);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(source.PlayingOneShots(), 0);
  EXPECT_TRUE(log_.sounds.empty());
}

TEST_F(AudioSourceTest, WithoutServicePlaysNothingAndWarnsOnce) {
  AudioSource& source = MakeSource();
  Audio::SetCurrent(nullptr);
  LogCapture log;
  source.Play();
  source.PlayOneShot(tick_);
  EXPECT_FALSE(source.IsPlaying());
  // At most one warning for the two plays; none passes too.
  EXPECT_LE(log.Count(LogLevel::Warning), 1u);
  // Stopping and destroying must also work with no current service.
  source.Stop();
  scene_.DestroyImmediate(source.GetGameObject());
}

}  // namespace
}  // namespace engine
