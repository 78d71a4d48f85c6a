/*
 * Turns each service call into a by-name call on the host activity, where the template argument
 * states the type expected back from Java. The activity is fetched for each call, so no reference
 * to it is held between calls. The only state kept here is the advertising id, while the vibration
 * calls also depend on the player's setting in GameGlobalData.
 */
#include "game/services/SdkUtils.h"

#include "engine/android/AndroidPlatform.h"
#include "game/core/GameGlobalData.h"

using engine::android::JavaClass;
using engine::android::JavaRef;

JavaRef SdkUtils::GetMainActivity() {
  return engine::android::AndroidPlatform::Current().Activity();
}

engine::android::JavaValue SdkUtils::GetAndroidClass(const std::string& package,
                                                     const std::string& className) {
  // The class name is used twice: package "a.b" with class "C" reads the static field C of a.b.C.
  return JavaClass(package + "." + className).GetStaticValue(className);
}

std::vector<std::string> SdkUtils::GetAdParamAndroid() {
  return GetMainActivity()->Call<std::vector<std::string>>("getAdParam");
}
bool SdkUtils::GetAdTestAndroid() {
  return GetMainActivity()->Call<bool>("getIsAdTest");
}
bool SdkUtils::GetIsAdDebug() {
  return GetMainActivity()->Call<bool>("getIsAdDebug");
}
bool SdkUtils::GetUmTestAndroid() {
  return GetMainActivity()->Call<bool>("getIsUmTest");
}
bool SdkUtils::GetUmDebugAndroid() {
  return GetMainActivity()->Call<bool>("getIsUmDebug");
}
bool SdkUtils::IsABTestAndroid(const std::string& key, const std::string& value) {
  return GetMainActivity()->Call<bool>("isABTestKey", key, value);
}
std::string SdkUtils::GetABTestAndroid(const std::string& key) {
  return GetMainActivity()->Call<std::string>("getABTestValue", key);
}

std::string SdkUtils::GetGaID() {
  // The empty text doubles as "not known yet", so an empty answer stored below leads to another
  // host call next time.
  if (!gaidTemp.empty()) return gaidTemp;
  gaidTemp = GetMainActivity()->Call<std::string>("getGoogleAdsID");
  return gaidTemp;
}

void SdkUtils::AdjustTrackEvent(const std::string& eventName) {
  GetMainActivity()->Call<void>("adjustEvent", eventName);
}

void SdkUtils::AdjustTrackEventParam(const std::string& eventName, const AnalyzeDic& dic) {
  std::vector<std::string> keys;
  std::vector<std::string> values;
  // One pass fills both lists, so equal indexes form a pair.
  for (const auto& [key, value] : dic) {
    keys.push_back(key);
    values.push_back(value);
  }
  GetMainActivity()->Call<void>("adjustEventParam", eventName, keys, values);
}

// The vibration calls honour the player's setting like VibrateUtil does.
void SdkUtils::ShowVibrator(const std::vector<int64_t>& arr) {
  if (GameGlobalData::IsShake) GetMainActivity()->Call<bool>("showVibrator", arr);
}

void SdkUtils::ShowVibratorNoDelay(int64_t arr) {
  if (GameGlobalData::IsShake) GetMainActivity()->Call<bool>("showVibratorNoDelay", arr);
}

void SdkUtils::CancelVibrator() {
  // Not tied to the player's setting, so a vibration already running can still be stopped after
  // the setting is turned off.
  GetMainActivity()->Call<bool>("cancelVibrator");
}

void SdkUtils::Shake(int shakeFlag) {
  // Both conditions are tested before the host is touched, so a non-zero flag costs no Java call.
  if (shakeFlag != 0 || !GameGlobalData::IsShake) return;
  JavaRef vibrator = GetMainActivity()->Call<JavaRef>("getSystemService", "vibrator");
  // A null service reference is skipped. The constant is an int64_t, matching the Java long that
  // Android's vibrate takes.
  if (vibrator) vibrator->Call<void>("vibrate", kDefaultVibrationMillis);
}

std::string SdkUtils::GetVersion() {
  return GetMainActivity()->Call<std::string>("getVersion");
}
std::string SdkUtils::GetVersionCode() {
  return GetMainActivity()->Call<std::string>("getBuildId");
}
std::string SdkUtils::GetPackName() {
  return GetMainActivity()->Call<std::string>("getPackName");
}
