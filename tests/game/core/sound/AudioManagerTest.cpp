// The sound manager: its pools, the reserved per-clip sources, volumes and music.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "game/core/EngineExtensions.h"
#include "game/core/sound/ButtonSound.h"
#include "tests/game/core/ui/ScreensFixture.h"

namespace {

// Starts with the startup clips loaded, so a test can play a sound at once and pool counts begin
// at the initial size.
class Sound : public screens_test::ScreensFixture {
 protected:
  Sound() { Audio().Init(AudioManager::StartupClips()); }
  AudioManager& Audio() { return AudioManager::Instance(); }
  // Counts only the pooled sources; the music source and the reserved ones are not included.
  int PlayingPooled() const {
    int n = 0;
    for (const auto& source : AudioManager::Instance().PooledSources()) n += source->IsPlaying();
    return n;
  }
};

TEST_F(Sound, InitLoadsTheThirtyFourClipsOnFiveEffectSourcesAndOneMusicSource) {
  EXPECT_EQ(AudioManager::StartupClips().size(), 34u);
  EXPECT_EQ(Audio().ClipCount(), 34u);
  EXPECT_EQ(Audio().PooledSourceCount(), 5u);
  ASSERT_NE(Audio().BgmSource(), nullptr);
  EXPECT_TRUE(Audio().BgmSource()->Loop());
  EXPECT_FALSE(Audio().GetAudioClip("Sound/button").IsEmpty());
  // A path without a clip logs an error, so a count of zero also shows that the startup paths were
  // found.
  EXPECT_EQ(app.Log().Count(engine::LogLevel::Error), 0u);
  // A second Init keeps the sources and the first clips.
  Audio().Init({"Sound/button"});
  EXPECT_EQ(Audio().PooledSourceCount(), 5u);
  EXPECT_EQ(Audio().ClipCount(), 34u);
}

// Five sources are busy when the sixth play comes, so one is added. Once the clips have ended the
// six are free, and six more plays fit without growth.
TEST_F(Sound, PoolGrowsToTheMostEffectsAtOnceAndKeepsThatSize) {
  for (int i = 0; i < 6; ++i) Audio().PlaySound("Sound/victory");
  EXPECT_EQ(Audio().PooledSourceCount(), 6u);
  EXPECT_EQ(PlayingPooled(), 6);
  app.StepSeconds(Audio().GetAudioClip("Sound/victory").LengthSeconds() + 0.1f);
  EXPECT_EQ(PlayingPooled(), 0);
  for (int i = 0; i < 6; ++i) Audio().PlaySound("Sound/coin");
  EXPECT_EQ(Audio().PooledSourceCount(), 6u) << "free sources are reused first";
}

// One long clip and a full set of short copies fill cap + 1 sources. Twice that many further plays
// must restart the short copies, oldest first, and neither grow the pool nor take the long clip's
// source.
TEST_F(Sound, OneClipSoundsAtMostMaxCopiesAtOnceTheNewestFromTheirStart) {
  const int cap = static_cast<int>(AudioManager::kMaxCopies);
  Audio().PlaySound("Sound/victory");
  for (int i = 0; i < cap; ++i) Audio().PlaySound("Sound/hitbrick");
  // Moves the copies off time 0; otherwise the Time() check below could not tell a restarted copy
  // from an untouched one.
  app.Step();
  for (int i = 0; i < 2 * cap; ++i) Audio().PlaySound("Sound/hitbrick");
  int hits = 0, victories = 0;
  for (const auto& source : Audio().PooledSources()) {
    if (!source->IsPlaying()) continue;
    const std::string& path = source->Clip()->Path();
    victories += path == "Sound/victory";
    if (path != "Sound/hitbrick") continue;
    ++hits;
    EXPECT_FLOAT_EQ(source->Time(), 0) << "the oldest copies restart for the newest plays";
  }
  EXPECT_EQ(hits, cap);
  EXPECT_EQ(victories, 1) << "another clip is not cut short";
  EXPECT_EQ(Audio().PooledSourceCount(), static_cast<std::size_t>(cap) + 1);
  // Ended copies serve any clip, while the long one still sounds.
  app.StepSeconds(0.2f);
  ASSERT_TRUE(Audio().IsPlaying("Sound/victory"));
  for (int i = 0; i < cap; ++i) Audio().PlaySound("Sound/coin");
  EXPECT_EQ(PlayingPooled(), cap + 1);
  EXPECT_EQ(Audio().PooledSourceCount(), static_cast<std::size_t>(cap) + 1);
}

// A reserved clip has a source of its own, and a play that comes while it still sounds is dropped,
// so the count stays at 1 and not 2.
TEST_F(Sound, ReservedSoundIsNotLayeredWhilePlaying) {
  const float length = Audio().GetAudioClip("Sound/button").LengthSeconds();
  ASSERT_GT(length, 0.05f);
  Audio().PlaySpeciSound("Sound/button");
  app.Step();
  Audio().PlaySpeciSound("Sound/button");
  engine::AudioSource* source = Audio().SpeciSource("Sound/button");
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->PlayingOneShots(), 1);
  // Waits until the clip has ended, so the click below starts from silence and its play is not
  // dropped.
  app.StepSeconds(length + 0.05f);
  EXPECT_EQ(source->PlayingOneShots(), 0);
  // The click path of every button: the action first, then the clip.
  engine::Button& button = app.GetScene().CreateObject("button").AddComponent<engine::Button>();
  // -1 cannot be a real count, so an action that never ran would fail the check instead of passing
  // as 0.
  int playingDuringAction = -1;
  GameExtensions::AddListenerWithSound(
      button, [&] { playingDuringAction = source->PlayingOneShots(); }, "Sound/button");
  button.OnClick().Invoke();
  EXPECT_EQ(playingDuringAction, 0);
  EXPECT_EQ(source->PlayingOneShots(), 1);
  EXPECT_EQ(Audio().PooledSourceCount(), 5u) << "reserved sources stay out of the pool";
}

// The error text joins the message and the path without a space. The caller still gets an empty
// clip, which uses no voice and is not added to the stored clips, so asking for a bad path does
// not raise the count.
TEST_F(Sound, UnknownPathLogsAndPlaysSilence) {
  const std::size_t voices = engine::Audio::Current().PlayingCount();
  Audio().PlaySound("Sound/nothing");
  EXPECT_TRUE(
      app.Log().Contains("GetAudioClip name is nullSound/nothing", engine::LogLevel::Error));
  EXPECT_EQ(engine::Audio::Current().PlayingCount(), voices);
  EXPECT_EQ(Audio().ClipCount(), 34u) << "the silent stand-in is not stored";
}

// The muted volumes reach the existing music source directly, while effects are checked after a
// play, on both the pooled and the reserved route.
TEST_F(Sound, VolumesApplyToNewAndReservedPlays) {
  Audio().SetAllVolume(0, 0);
  EXPECT_FLOAT_EQ(Audio().BgmSource()->Volume(), 0);
  Audio().PlaySound("Sound/coin");
  for (const auto& source : Audio().PooledSources()) EXPECT_FLOAT_EQ(source->Volume(), 0);
  Audio().PlaySpeciSound("Sound/sprint");
  EXPECT_FLOAT_EQ(Audio().SpeciSource("Sound/sprint")->Volume(), 0);
  Audio().SetAllVolume(1, 1);
  Audio().PlaySound("Sound/coin");
  EXPECT_FLOAT_EQ(Audio().PooledSources().front()->Volume(), 1);
}

// The source pointer is taken once and checked again after the switch: the second track replaces
// the clip on the same source, so two tracks cannot overlap and the effect pool is untouched.
TEST_F(Sound, MusicSwitchesOnTheOneLoopingSource) {
  Audio().PlayBgm("Sound/bgm2-1");
  engine::AudioSource* music = Audio().BgmSource();
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_EQ(music->Clip()->Path(), "Sound/bgm2-1");
  Audio().PlayBgm("Sound/bgm3");
  EXPECT_EQ(music->Clip()->Path(), "Sound/bgm3");
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_EQ(Audio().PooledSourceCount(), 5u);
}

// The checks at 0.45 and 0.55 bracket the first call's 0.5 s offset: silence before it and exactly
// one copy after. The second call, with an offset of 0.1 and a 0 as its third argument, leaves
// nothing sounding at 0.45.
TEST_F(Sound, DelayedPlaysFollowTheirOffsets) {
  Audio().PlaySound("Sound/coin", 0.5f, 3, 0.2f);
  Audio().PlaySound("Sound/coin", 0.1f, 0, 0.2f);
  RunUntil(0.45);
  EXPECT_EQ(PlayingPooled(), 0);
  RunUntil(0.55);
  EXPECT_EQ(PlayingPooled(), 1);
  // A coin still sounds well after the first start.
  RunUntil(0.95);
  EXPECT_TRUE(Audio().IsPlaying("Sound/coin"));
  EXPECT_GE(Audio().PooledSourceCount(), 5u);
}

}  // namespace
