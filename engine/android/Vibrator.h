#pragma once
/// Stand-in for the Android system vibrator ("getSystemService"("vibrator")) and, from API
/// level 26, the class "android.os.VibrationEffect". Nothing vibrates: every request is
/// recorded for tests and for the desktop runner's log.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/android/JavaObject.h"

namespace engine::android {

/// One request to the vibrator.
struct Vibration {
  enum class Kind {
    Duration,  // vibrate(long ms), before API 26
    Pattern,   // vibrate(long[] pattern, int repeat), before API 26
    OneShot,   // vibrate(VibrationEffect.createOneShot(ms, amplitude))
    Waveform,  // vibrate(VibrationEffect.createWaveform(timings[, amplitudes], repeat))
    Cancel,    // cancel()
  };
  Kind kind = Kind::Duration;
  std::vector<int64_t> timings;     // milliseconds; one entry for Duration and OneShot
  std::vector<int32_t> amplitudes;  // empty when none was given
  int32_t repeat = -1;              // index to repeat from; -1 plays once
};

/// A VibrationEffect object as the factory methods create it.
class VibrationEffectObject : public JavaObject {
 public:
  static constexpr const char* kClassName = "android.os.VibrationEffect";
  explicit VibrationEffectObject(Vibration description);
  const Vibration& Description() const { return description_; }

 private:
  Vibration description_;
};

class SystemVibrator : public JavaObject {
 public:
  static constexpr const char* kClassName = "android.os.SystemVibrator";
  /// `apiLevel` decides which "vibrate" overloads exist (effects only from 26).
  explicit SystemVibrator(int apiLevel);

  std::vector<Vibration> Vibrations() const;
  void Clear();

 private:
  void Record(Vibration v);

  int apiLevel_;
  mutable std::mutex mutex_;
  std::vector<Vibration> vibrations_;
};

/// The static factory "android.os.VibrationEffect": "createOneShot"(long, int),
/// "createWaveform"(long[], int) and "createWaveform"(long[], int[], int). Registered while
/// it lives; AndroidPlatform creates it only for API level 26 and above.
class VibrationEffectClass {
 public:
  VibrationEffectClass();

 private:
  JavaClassDefinition definition_;
};

}  // namespace engine::android
