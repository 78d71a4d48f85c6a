#pragma once
/// The game's bridge to the Android host activity: the start-up switches, A/B values, the
/// advertising id, attribution events, version texts and the vibrator, each one instance
/// call by name on the activity (AndroidPlatform::Current().Activity()). Java exceptions
/// (a host without one of the methods) are not caught. Main thread only.
#include <string>
#include <vector>

#include "engine/android/JavaValue.h"
#include "game/core/Singleton.h"
#include "game/services/AnalyzeDic.h"

class SdkUtils : public Singleton<SdkUtils> {
 public:
  std::vector<std::string> GetAdParam() { return GetAdParamAndroid(); }
  bool GetAdTest() { return GetAdTestAndroid(); }
  bool GetAdDebug() { return GetIsAdDebug(); }
  bool GetUmTest() { return GetUmTestAndroid(); }
  bool GetUmDebug() { return GetUmDebugAndroid(); }
  bool IsABTestKey(const std::string& key, const std::string& value) {
    return IsABTestAndroid(key, value);
  }
  std::string GetABTestKey(const std::string& key) { return GetABTestAndroid(key); }

  /// The advertising id; a non-empty answer is kept for the rest of the run, an empty one
  /// is asked again next time.
  std::string GetGaID();
  void AdjustTrackEvent(const std::string& eventName);
  void AdjustTrackEventParam(const std::string& eventName, const AnalyzeDic& dic);

  /// The host's vibrator methods; nothing when the player turned vibration off.
  void ShowVibrator(const std::vector<int64_t>& arr);
  void ShowVibratorNoDelay(int64_t arr);
  void CancelVibrator();
  /// 0: the default device vibration (when the player allows vibration); anything else
  /// does nothing.
  void Shake(int shakeFlag);

  std::string GetVersion();
  std::string GetVersionCode();
  std::string GetPackName();
  void GoToAppStoreReview() {}
  void CheckUpdateVersionUtil() {}

  /// The host activity, looked up anew on every call.
  engine::android::JavaRef GetMainActivity();
  /// The static field `className` of the Java class `package` + "." + `className`.
  engine::android::JavaValue GetAndroidClass(const std::string& package,
                                             const std::string& className);

  std::string gaidTemp;

 private:
  friend class Singleton<SdkUtils>;
  SdkUtils() = default;

  std::vector<std::string> GetAdParamAndroid();
  bool GetAdTestAndroid();
  bool GetIsAdDebug();
  bool GetUmTestAndroid();
  bool GetUmDebugAndroid();
  bool IsABTestAndroid(const std::string& key, const std::string& value);
  std::string GetABTestAndroid(const std::string& key);
};

/// Length of the engine's default device vibration, milliseconds.
inline constexpr int64_t kDefaultVibrationMillis = 400;
