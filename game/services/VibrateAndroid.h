#pragma once
/// Drives the Android system vibrator through the Java bridge: one-shot pulses of a
/// length and an amplitude, and waveforms; the amplitude-aware effects from API level 26
/// on, the plain "vibrate" calls before. The activity and the vibrator are fetched on first
/// use. Main thread only.
#include <cstdint>
#include <vector>

#include "engine/android/JavaValue.h"

enum class VibrateTypes {
  Selection = 0,
  Success = 1,
  Warning = 2,
  Failure = 3,
  LightImpact = 4,
  MediumImpact = 5,
  HeavyImpact = 6,
  LightMoveImpact = 7,
};

class VibrateAndroid {
 public:
  static inline const int64_t LightDuration = 30;
  static inline const int64_t MediumDuration = 50;
  static inline const int64_t HeavyDuration = 300;
  static inline const int32_t LightAmplitude = 255;
  static inline const int32_t MediumAmplitude = 255;
  static inline const int32_t HeavyAmplitude = 255;

  static void Haptic(VibrateTypes type);
  static void AndroidVibrate(int64_t milliseconds);
  static void AndroidVibrate(int64_t milliseconds, int32_t amplitude);
  static void AndroidVibrate(const std::vector<int64_t>& pattern, int32_t repeat);
  static void AndroidVibrate(const std::vector<int64_t>& pattern,
                             const std::vector<int32_t>& amplitudes, int32_t repeat);
  static void AndroidCancelVibrations();
  /// The API level, read once from the system description (the number after its first
  /// '-'); 0, with a logged error, when the description has none.
  static int AndroidSDKVersion();
  /// 50 ms. Honours the player's vibration setting.
  static void Vibrate();
  /// The default device vibration. Honours the player's vibration setting.
  static void Vib();

  /// The waveforms, built from the durations and amplitudes above.
  static const std::vector<int64_t>& SuccessPattern();
  static const std::vector<int32_t>& SuccessPatternAmplitude();
  static const std::vector<int64_t>& WarningPattern();
  static const std::vector<int32_t>& WarningPatternAmplitude();
  static const std::vector<int64_t>& FailurePattern();
  static const std::vector<int32_t>& FailurePatternAmplitude();

  /// Forgets the activity, the vibrator, the effect and the API level.
  static void ResetForTests();

 private:
  static engine::android::JavaRef Vibrator();
};
