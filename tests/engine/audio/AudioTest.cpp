/*
 * Tests the Audio service itself: voices that live on a stepped timeline, the volume sent to the
 * backend, pausing, and the current-service pointer. Most tests use a recording backend and
 * compare the service's answers with the logged calls. The last two build a default Audio under
 * different SDL driver settings, chosen through environment variables that must be set before the
 * service is constructed.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <limits>

#include "AudioFiles.h"
#include "RecordingBackend.h"
#include "engine/audio/Audio.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"

namespace engine {
namespace {
using namespace testfiles;

constexpr float kDt = 0.02f;

// The log is declared before the service because the backend writes to it when destroyed.
class AudioTest : public testing::Test {
 protected:
  AudioClip half_{"Sound/half", "/half.wav", {0.5f, 8000, 1}};
  AudioClip empty_{"Sound/none", {}, {}};
  BackendLog log_;
  Audio audio_{std::make_unique<RecordingBackend>(log_)};

  void Steps(int count) {
    for (int i = 0; i < count; ++i) audio_.Step(kDt);
  }
};

TEST_F(AudioTest, VoicePlaysForClipLengthOfSteppedTime) {
  Audio::VoiceId voice = audio_.Play(half_);
  // Zero is the id for "nothing was started", so a real voice never has it.
  ASSERT_NE(voice, 0u);
  EXPECT_TRUE(audio_.IsPlaying(voice));
  Steps(24);  // 0.48 s
  EXPECT_TRUE(audio_.IsPlaying(voice));
  EXPECT_NEAR(audio_.PlayedSeconds(voice), 0.48f, 1e-4f);
  Steps(1);  // 0.50 s
  EXPECT_FALSE(audio_.IsPlaying(voice));
  // Once a voice has ended, its id reads as zero seconds and not as the clip's length.
  EXPECT_EQ(audio_.PlayedSeconds(voice), 0.0f);
  // Ending on the timeline lets the device play out; only Stop cuts.
  EXPECT_TRUE(log_.sounds.at(1).released);
  EXPECT_FALSE(log_.sounds.at(1).stopped);
}

TEST_F(AudioTest, LoopingVoiceWrapsUntilStopped) {
  Audio::VoiceId voice = audio_.Play(half_, {.loop = true});
  Steps(30);  // 0.6 s
  EXPECT_TRUE(audio_.IsPlaying(voice));
  // 0.6 s into a 0.5 s loop is 0.1 s into the second pass.
  EXPECT_NEAR(audio_.PlayedSeconds(voice), 0.1f, 1e-4f);
  EXPECT_TRUE(log_.sounds.at(1).loop);
  audio_.Stop(voice);
  EXPECT_FALSE(audio_.IsPlaying(voice));
  EXPECT_TRUE(log_.sounds.at(1).stopped);
  EXPECT_EQ(audio_.PlayingCount(), 0u);
}

TEST_F(AudioTest, EmptyClipAndBadStepsDoNothing) {
  EXPECT_EQ(audio_.Play(empty_), 0u);
  EXPECT_TRUE(log_.sounds.empty());
  Audio::VoiceId voice = audio_.Play(half_);
  // A negative, NaN, infinite or zero step must leave the timeline where it was; one NaN added to
  // a position would spoil it for good.
  for (float dt : {-1.0f, std::nanf(""), std::numeric_limits<float>::infinity(), 0.0f}) {
    audio_.Step(dt);
  }
  EXPECT_TRUE(audio_.IsPlaying(voice));
  EXPECT_EQ(audio_.PlayedSeconds(voice), 0.0f);
  // Zero and an id that was never handed out are ignored, and the real voice plays on.
  audio_.Stop(0);
  audio_.Stop(voice + 1000);
  EXPECT_TRUE(audio_.IsPlaying(voice));
}

TEST_F(AudioTest, VolumeMuteAndMasterReachBackend) {
  Audio::VoiceId voice = audio_.Play(half_, {.volume = 0.8f});
  EXPECT_FLOAT_EQ(log_.sounds.at(1).volume, 0.8f);
  audio_.SetMasterVolume(0.5f);
  // The backend gets the product of voice and master volume: 0.8 * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(log_.sounds.at(1).volume, 0.4f);
  audio_.SetMute(voice, true);
  EXPECT_FLOAT_EQ(log_.sounds.at(1).volume, 0.0f);
  audio_.SetMute(voice, false);
  // 2.0 is held to 1.0, so with the master at 0.5 the backend sees 0.5 and not 1.0.
  audio_.SetVolume(voice, 2.0f);  // clamped
  EXPECT_FLOAT_EQ(log_.sounds.at(1).volume, 0.5f);
  audio_.Play(half_, {.volume = 1, .mute = true});
  EXPECT_FLOAT_EQ(log_.sounds.at(2).volume, 0.0f);
}

TEST_F(AudioTest, PauseHoldsTheTimeline) {
  Audio::VoiceId voice = audio_.Play(half_);
  audio_.SetPaused(true);
  // 2 s of steps would end the clip four times over, but none of it counts while paused.
  Steps(100);
  EXPECT_TRUE(audio_.IsPlaying(voice));
  audio_.SetPaused(false);
  Steps(25);
  EXPECT_FALSE(audio_.IsPlaying(voice));
  EXPECT_EQ(log_.pauses, (std::vector<bool>{true, false}));
}

// Ids must not repeat across services. If each counted from the same start, the id kept from the
// destroyed service would match the voice started on audio_ below.
TEST_F(AudioTest, VoicesOfAnotherAudioReadAsNotPlaying) {
  Audio::VoiceId voice;
  BackendLog otherLog;
  {
    Audio other(std::make_unique<RecordingBackend>(otherLog));
    voice = other.Play(half_);
  }
  EXPECT_TRUE(otherLog.sounds.at(1).stopped);  // destruction stops everything
  EXPECT_TRUE(otherLog.destroyed);
  audio_.Play(half_);
  EXPECT_FALSE(audio_.IsPlaying(voice));
}

TEST_F(AudioTest, CurrentThrowsWhenNoneIsSet) {
  Audio::SetCurrent(nullptr);
  EXPECT_THROW(Audio::Current(), NullReference);
  EXPECT_EQ(Audio::CurrentOrNull(), nullptr);
  {
    Audio audio(MakeSilentBackend());
    Audio::SetCurrent(&audio);
    EXPECT_EQ(&Audio::Current(), &audio);
  }
  EXPECT_EQ(Audio::CurrentOrNull(), nullptr);  // a destroyed service unsets itself
}

TEST(AudioBackend, NoDeviceGivesSilenceInOneLine) {
  for (const char* driver : {"dummy", "no-such-driver"}) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    LogCapture log;
    Audio audio;
    EXPECT_EQ(audio.BackendName(), "silent") << driver;
    // One entry in total, whatever its level, so a missing device does not flood the log.
    EXPECT_EQ(log.Entries().size(), 1u) << driver;
    // The timeline runs as with a device.
    AudioClip clip{"Sound/x", "/x.wav", {0.1f, 8000, 1}};
    Audio::VoiceId voice = audio.Play(clip);
    audio.Step(0.05f);
    EXPECT_TRUE(audio.IsPlaying(voice));
    audio.Step(0.05f);
    EXPECT_FALSE(audio.IsPlaying(voice));
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// SDL's "disk" driver is a real device that writes to a file: the mixer path runs
// without sound hardware.
TEST(AudioBackend, MixerPlaysThroughDiskDevice) {
  AssetRoot root;
  // 2205 frames at 22050 Hz last 0.1 s.
  root.Write("Sound/beep.wav", MakeWav({.rate = 22050, .frames = 2205}));
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", (root.Path() / "out.raw").c_str(), 1);
  // The inner scope closes the device before the root, which holds its output file, is removed.
  setenv("SDL_DISKAUDIODELAY", "0", 1);
  {
    LogCapture log;
    Audio audio;
    if (audio.BackendName() != "SDL_mixer") {
      GTEST_SKIP() << "no SDL disk audio driver: " << log.Entries().front().text;
    }
    Audio::VoiceId voice = audio.Play(AudioClip::Load("Sound/beep"), {.volume = 0.5f});
    EXPECT_TRUE(audio.IsPlaying(voice));
    Audio::VoiceId looped = audio.Play(AudioClip::Load("Sound/beep"), {.loop = true});
    audio.SetMute(looped, true);
    audio.SetPaused(true);
    audio.SetPaused(false);
    // 0.12 s of steps: past the end of the 0.1 s beep, while the looped one goes on.
    for (int i = 0; i < 6; ++i) audio.Step(0.02f);
    EXPECT_FALSE(audio.IsPlaying(voice));
    EXPECT_TRUE(audio.IsPlaying(looped));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
}  // namespace engine
