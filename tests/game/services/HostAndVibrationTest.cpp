/*
 * Checks the calls that leave the game for the Android host and the vibrator, by reading what the
 * simulated platform recorded. Host answers are set first and then read back through SdkUtils. The
 * vibration tests run on a platform of a chosen API level, because the level decides which kind of
 * vibration call is made. VibrateUtil adds a per-channel interval measured in game time, so those
 * tests move time forward by hand before each pulse.
 */
#include <gtest/gtest.h>

#include "tests/game/services/ServicesFixture.h"

using engine::android::Vibration;

namespace {

engine::android::AndroidOptions Api(int level) {
  engine::android::AndroidOptions o;
  o.apiLevel = level;
  return o;
}

class HostTest : public ServicesTest {};

// The level is a template parameter because the platform is built in the base constructor, before
// a test body could choose it. IsShake is switched on here, after the base has reset the fields.
// The Frame(float) below hides the fixture's Frame(), so in these tests it moves game time and
// does not drain the main queue.
template <int Level>
class VibrationTest : public ServicesTest {
 protected:
  VibrationTest() : ServicesTest(Api(Level)) { GameGlobalData::IsShake = true; }
  std::vector<Vibration> Pulses() { return platform.Vibrator().Vibrations(); }
  // Advances scaled game time by a frame of `seconds`.
  void Frame(float seconds) { engine::Time::BeginFrame(seconds); }
};
using Vibration26 = VibrationTest<26>;
using Vibration25 = VibrationTest<25>;

}  // namespace

TEST_F(HostTest, SwitchesAreThePassedThroughHostAnswers) {
  engine::android::HostAnswers answers;
  answers.adTest = true;
  answers.umDebug = true;
  answers.adParam = {"p"};
  answers.abTestValues = {{"k", "v"}};
  platform.Host().SetAnswers(answers);
  SdkUtils& sdk = SdkUtils::Instance();
  // Switches that were not set in the answers read as false.
  EXPECT_TRUE(sdk.GetAdTest());
  EXPECT_FALSE(sdk.GetAdDebug());
  EXPECT_FALSE(sdk.GetUmTest());
  EXPECT_TRUE(sdk.GetUmDebug());
  EXPECT_EQ(sdk.GetAdParam(), std::vector<std::string>{"p"});
  EXPECT_TRUE(sdk.IsABTestKey("k", "v"));
  EXPECT_EQ(sdk.GetABTestKey("k"), "v");
  EXPECT_EQ(platform.Host().CallCount("getIsAdTest"), 1u);
}

TEST_F(HostTest, AdvertisingIdIsKeptOnceNonEmpty) {
  struct Case {
    const char* answer;
    std::size_t hostCalls;
  };
  // A non-empty id is kept after the first call, so three reads cost one host call. An empty
  // answer is not kept, so each of the three reads asks again and an id that arrives late can
  // still be picked up.
  for (Case c : {Case{"abc", 1}, Case{"", 3}}) {
    // Drops the id kept from the case before, which would otherwise hide the new answer.
    SdkUtils::ResetForTests();
    platform.Host().ClearCalls();
    engine::android::HostAnswers answers;
    answers.googleAdsId = c.answer;
    platform.Host().SetAnswers(answers);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(SdkUtils::Instance().GetGaID(), c.answer);
    EXPECT_EQ(platform.Host().CallCount("getGoogleAdsID"), c.hostCalls) << c.answer;
  }
}

TEST_F(HostTest, AttributionParametersGoAsKeysAndValuesInOrder) {
  Tarnwick::AdjustSdk::Instance().TrackEventParam("e", {{"a", "1"}, {"b", "2"}});
  auto calls = platform.Host().Calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].method, "adjustEventParam");
  using engine::android::Arg;
  EXPECT_EQ(Arg<std::string>(calls[0].args, 0, "t"), "e");
  // The pairs are split into two lists, and a value belongs to the key at the same index.
  EXPECT_EQ(Arg<std::vector<std::string>>(calls[0].args, 1, "t"),
            (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(Arg<std::vector<std::string>>(calls[0].args, 2, "t"),
            (std::vector<std::string>{"1", "2"}));
}

TEST_F(Vibration26, ShakeAndHostVibrationsHonourTheSetting) {
  struct Case {
    bool setting;
    int flag;
    std::size_t pulses;
  };
  for (Case c : {Case{true, 0, 1}, Case{true, 1, 0}, Case{false, 0, 0}}) {
    platform.Vibrator().Clear();
    platform.Host().ClearCalls();
    GameGlobalData::IsShake = c.setting;
    SdkUtils::Instance().Shake(c.flag);
    // Read before the calls below, so the count belongs to Shake alone: a non-zero flag or the
    // setting switched off gives no pulse.
    EXPECT_EQ(Pulses().size(), c.pulses) << c.setting << c.flag;
    SdkUtils::Instance().ShowVibratorNoDelay(20);
    VibrateAndroid::Vib();
    VibrateAndroid::Vibrate();
    EXPECT_EQ(platform.Host().CallCount("showVibratorNoDelay"), c.setting ? 1u : 0u);
  }
}

// Game time is at 1 s, so a recorded pulse time would differ from zero. With the setting off, the
// system service is not even looked up.
TEST_F(Vibration26, SettingOffMakesNoCallAndKeepsTheChannelTimes) {
  GameGlobalData::IsShake = false;
  Frame(1);
  VibrateUtil::Light();
  VibrateUtil::Medium();
  VibrateUtil::Heavy();
  EXPECT_TRUE(Pulses().empty());
  EXPECT_EQ(VibrateUtil::_time, (std::vector<float>{0, 0, 0}));
  EXPECT_EQ(platform.Host().CallCount("getSystemService"), 0u);
}

// The pulses fall at 0.05 s and 0.10 s. The call dropped at 0.09 s does not restart the interval;
// if it did, the one at 0.10 s would be just 0.01 s later and be dropped too.
TEST_F(Vibration26, EachChannelPulsesAtMostOncePerInterval) {
  Frame(0.05f);
  VibrateUtil::Light();
  Frame(0.04f);
  VibrateUtil::Light();  // 0.04 s after the last: dropped
  EXPECT_EQ(Pulses().size(), 1u);
  Frame(0.01f);
  VibrateUtil::Light();  // 0.05 s after: passes
  EXPECT_EQ(Pulses().size(), 2u);

  Frame(1);
  platform.Vibrator().Clear();
  VibrateUtil::Light();
  VibrateUtil::Medium();  // another channel
  EXPECT_EQ(Pulses().size(), 2u);
  VibrateUtil::Heavy();
  VibrateUtil::LightDelay();  // shares Heavy's channel
  EXPECT_EQ(Pulses().size(), 3u);
}

TEST_F(Vibration26, ImpactsAreOneShotEffects) {
  struct Case {
    VibrateTypes type;
    int64_t ms;
  };
  for (Case c : {Case{VibrateTypes::Selection, 30}, Case{VibrateTypes::LightImpact, 30},
                 Case{VibrateTypes::LightMoveImpact, 30}, Case{VibrateTypes::MediumImpact, 50},
                 Case{VibrateTypes::HeavyImpact, 300}}) {
    platform.Vibrator().Clear();
    VibrateAndroid::Haptic(c.type);
    auto v = Pulses();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].kind, Vibration::Kind::OneShot);
    EXPECT_EQ(v[0].timings, std::vector<int64_t>{c.ms});
    EXPECT_EQ(v[0].amplitudes, std::vector<int32_t>{255});
  }
  platform.Vibrator().Clear();
  // A value outside the enum is ignored and does not fall back to some default pulse.
  VibrateAndroid::Haptic(static_cast<VibrateTypes>(42));
  EXPECT_TRUE(Pulses().empty());
}

TEST_F(Vibration26, FailureIsOneWaveformPlayedOnce) {
  VibrateAndroid::Haptic(VibrateTypes::Failure);
  auto v = Pulses();
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].kind, Vibration::Kind::Waveform);
  // Off and on phases alternate, starting with an off phase of 0 ms, so the first pulse begins at
  // once. The amplitudes line up with them: 0 when off, 255 when on. A repeat of -1 means the
  // waveform is not looped.
  EXPECT_EQ(v[0].timings, (std::vector<int64_t>{0, 50, 30, 50, 30, 300, 30, 30}));
  EXPECT_EQ(v[0].amplitudes, (std::vector<int32_t>{0, 255, 0, 255, 0, 255, 0, 255}));
  EXPECT_EQ(v[0].repeat, -1);
  EXPECT_EQ(VibrateAndroid::AndroidSDKVersion(), 26);
}

// Below API 26 there are no effect objects, so a single pulse is a plain duration and a sequence
// is a plain pattern. The pattern's first number is the wait before the motor starts, here 0.
TEST_F(Vibration25, OldSystemsGetThePlainCalls) {
  Frame(1);
  VibrateUtil::Heavy();
  VibrateAndroid::Haptic(VibrateTypes::Success);
  auto v = Pulses();
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[0].kind, Vibration::Kind::Duration);
  EXPECT_EQ(v[0].timings, std::vector<int64_t>{300});
  EXPECT_EQ(v[1].kind, Vibration::Kind::Pattern);
  EXPECT_EQ(v[1].timings, (std::vector<int64_t>{0, 30, 30, 300}));
  EXPECT_EQ(VibrateAndroid::AndroidSDKVersion(), 25);
}
