/*
 * Checks how a sound file's header becomes a clip's length, sample rate and channel count, and how
 * clips are found, cached and replaced when they cannot be read. The table cases hand generated
 * bytes straight to ReadInfo, while the later tests go through Load and its cache. An AssetRoot
 * points the resources at a temporary folder and clears the cache at both ends of its life, so no
 * clip leaks between tests.
 */
#include <gtest/gtest.h>

#include "AudioFiles.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"

namespace engine {
namespace {
using namespace testfiles;

struct ClipCase {
  const char* name;
  std::string (*bytes)();
  float lengthSeconds;
  int frequency;
  int channels;
};

class ReadsClipHeader : public testing::TestWithParam<ClipCase> {};

TEST_P(ReadsClipHeader, LengthAndFormat) {
  AssetRoot root;
  const ClipCase& c = GetParam();
  // Each case uses the same .bin name, so the extension gives no hint and the format has to come
  // from the bytes.
  root.Write("Sound/clip.bin", c.bytes());
  AudioClipInfo info = AudioClip::ReadInfo(root.Path() / "Sound/clip.bin");
  EXPECT_NEAR(info.lengthSeconds, c.lengthSeconds, 1e-6f);
  EXPECT_EQ(info.frequency, c.frequency);
  EXPECT_EQ(info.channels, c.channels);
}

// The default WAV has 4000 frames at 8000 Hz, hence 0.5 s. CutShort declares 24000 data bytes but
// holds 8000, so trusting the header would give 1.5 s. TruncatedRiff stops at byte 30, inside the
// fmt chunk, and reads as all zeros like text or an empty file.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadsClipHeader,
    testing::Values(
        ClipCase{"Mono16", [] { return MakeWav({}); }, 0.5f, 8000, 1},
        ClipCase{"Stereo16",
                 [] { return MakeWav({.channels = 2, .rate = 44100, .frames = 44100}); }, 1.0f,
                 44100, 2},
        ClipCase{"Pcm8", [] { return MakeWav({.rate = 22050, .bits = 8, .frames = 11025}); }, 0.5f,
                 22050, 1},
        ClipCase{"Float32", [] { return MakeWav({.format = 3, .bits = 32, .frames = 2000}); },
                 0.25f, 8000, 1},
        ClipCase{"ChunkBeforeData", [] { return MakeWav({.listChunkFirst = true}); }, 0.5f, 8000,
                 1},
        // A header that claims more data than the file holds counts what is there.
        ClipCase{"CutShort", [] { return MakeWav({.declaredExtra = 16000}); }, 0.5f, 8000, 1},
        ClipCase{"Vorbis", [] { return MakeVorbis(44100, 2, 66150); }, 1.5f, 44100, 2},
        ClipCase{"Text", [] { return std::string("not a sound file at all"); }, 0, 0, 0},
        ClipCase{"TruncatedRiff", [] { return MakeWav({}).substr(0, 30); }, 0, 0, 0},
        ClipCase{"Empty", [] { return std::string(); }, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AudioClip, LoadsByResourcePathAndCaches) {
  AssetRoot root;
  root.Write("Sound/button.wav", MakeWav({}));
  root.Write("Sound/bgm.ogg", MakeVorbis(22050, 1, 22050 * 3));
  AudioClip& button = AudioClip::Load("Sound/button");
  EXPECT_FALSE(button.IsEmpty());
  EXPECT_EQ(button.Name(), "button");
  EXPECT_EQ(button.Path(), "Sound/button");
  EXPECT_EQ(button.File(), root.Path() / "Sound/button.wav");
  EXPECT_EQ(&AudioClip::Load("Sound/button"), &button);
  EXPECT_FLOAT_EQ(AudioClip::Load("Sound/bgm").LengthSeconds(), 3.0f);

  // The cache owns the clip: clearing it destroys the object, which unsets the Ref and leaves the
  // plain reference `button` dangling.
  Ref<AudioClip> held = button;
  AudioClip::ClearCache();
  EXPECT_FALSE(held);
}

TEST(AudioClip, MissingOrBadFileGivesSilentStandInWithOneError) {
  AssetRoot root;
  root.Write("Sound/broken.wav", "RIFF....garbage");
  // An absent file, an unreadable one and a path that climbs out of the root must end alike.
  for (const char* path : {"Sound/missing", "Sound/broken", "../escape"}) {
    LogCapture log;
    AudioClip& clip = AudioClip::Load(path);
    EXPECT_TRUE(clip.IsEmpty()) << path;
    EXPECT_EQ(clip.LengthSeconds(), 0.0f);
    EXPECT_EQ(&AudioClip::Load(path), &clip);  // cached: logged once
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << path;
    EXPECT_TRUE(log.Contains(path, LogLevel::Error)) << path;
  }
}

TEST(AudioClip, GeneratedClipsLoadFromTheBuiltInRoots) {
  // No AssetRoot here: the default roots are wanted, and the cache is emptied so the clip is
  // really loaded from them.
  Resources::ResetForTests();
  AudioClip::ClearCache();
  LogCapture log;
  AudioClip& button = AudioClip::Load("Sound/button");
  EXPECT_FALSE(button.IsEmpty());
  EXPECT_GT(button.LengthSeconds(), 0.01f);
  EXPECT_LT(button.LengthSeconds(), 1.0f);
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
  AudioClip::ClearCache();
}

}  // namespace
}  // namespace engine
