/*
 * Checks the vibrator service on both sides of API level 26, where effects come in. Calls go
 * through the JavaRef from getSystemService, and the tests read the resulting list from the
 * platform's Vibrator(). Effects are built by static factory calls, which check their arguments
 * before anything reaches the vibrator.
 */
#include <gtest/gtest.h>

#include "engine/android/AndroidPlatform.h"
#include "tests/engine/android/ApiLevel.h"

using namespace engine::android;

TEST(Vibrator, OldApiTakesDurationsAndPatternsOnly) {
  AndroidPlatform platform(Api(25));
  JavaRef vibrator = platform.Activity()->Call<JavaRef>("getSystemService", "vibrator");
  vibrator->Call<void>("vibrate", int64_t{300});
  // The timings alternate between off and on, starting with off: no wait, then 30 ms of vibration.
  // A repeat of -1 plays them once.
  vibrator->Call<void>("vibrate", std::vector<int64_t>{0, 30}, -1);
  vibrator->Call<void>("cancel");
  EXPECT_THROW(vibrator->Call<void>("vibrate", JavaRef()), JavaException);
  auto v = platform.Vibrator().Vibrations();
  // Four calls were made, but the one that threw leaves no entry. A cancel does leave one.
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[0].kind, Vibration::Kind::Duration);
  EXPECT_EQ(v[0].timings, std::vector<int64_t>{300});
  EXPECT_EQ(v[1].kind, Vibration::Kind::Pattern);
  EXPECT_EQ(v[2].kind, Vibration::Kind::Cancel);
}

TEST(Vibrator, EffectsFromApi26) {
  AndroidPlatform platform(Api(26));
  JavaRef vibrator = platform.Activity()->Call<JavaRef>("getSystemService", "vibrator");
  JavaClass effect("android.os.VibrationEffect");
  vibrator->Call<void>("vibrate", effect.CallStatic<JavaRef>("createOneShot", int64_t{50}, 255));
  vibrator->Call<void>("vibrate",
                       effect.CallStatic<JavaRef>("createWaveform", std::vector<int64_t>{0, 30},
                                                  std::vector<int32_t>{0, 255}, -1));
  auto v = platform.Vibrator().Vibrations();
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[0].kind, Vibration::Kind::OneShot);
  EXPECT_EQ(v[0].timings, std::vector<int64_t>{50});
  EXPECT_EQ(v[0].amplitudes, std::vector<int32_t>{255});
  EXPECT_EQ(v[1].kind, Vibration::Kind::Waveform);
  EXPECT_EQ(v[1].amplitudes, (std::vector<int32_t>{0, 255}));
  EXPECT_EQ(v[1].repeat, -1);
}

TEST(Vibrator, EffectFactoryRejectsWhatAndroidRejects) {
  AndroidPlatform platform(Api(30));
  JavaClass effect("android.os.VibrationEffect");
  // A one-shot needs an amplitude above zero and, in the next check, a duration above zero.
  EXPECT_THROW(effect.CallStatic<JavaRef>("createOneShot", int64_t{50}, 0), JavaException);
  EXPECT_THROW(effect.CallStatic<JavaRef>("createOneShot", int64_t{0}, 255), JavaException);
  // Two timings need two amplitudes, and only one is given.
  EXPECT_THROW(effect.CallStatic<JavaRef>("createWaveform", std::vector<int64_t>{0, 30},
                                          std::vector<int32_t>{0}, -1),
               JavaException);
  // The repeat is an index into the timings, so with two of them 2 is already past the end.
  EXPECT_THROW(effect.CallStatic<JavaRef>("createWaveform", std::vector<int64_t>{0, 30}, 2),
               JavaException);
}
