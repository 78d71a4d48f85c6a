/*
 * Turns a haptic type into a pulse or a waveform and hands it to Android's vibrator object. Haptic
 * picks the durations and amplitudes, the AndroidVibrate overloads choose the Java call by
 * AndroidSDKVersion, and Vibrator supplies the object they call it on. The fetched objects and the
 * API level sit in one State, filled on first need and kept until ResetForTests. Vib takes another
 * path, through SdkUtils.
 */
#include "game/services/VibrateAndroid.h"

#include <charconv>
#include <string>

#include "engine/android/AndroidPlatform.h"
#include "engine/base/Log.h"
#include "game/core/GameGlobalData.h"
#include "game/core/Singleton.h"
#include "game/services/SdkUtils.h"

using engine::android::JavaClass;
using engine::android::JavaRef;

namespace {
struct State {
  // -1 means not read yet; 0 is a finished read that found no level, so the two must stay
  // distinct.
  int _sdkVersion = -1;
  JavaRef CurrentActivity;
  JavaRef AndroidVibrator;
  JavaRef VibrationEffect;  // the last effect created
};
State& S() {
  [[maybe_unused]] static const bool joined = Singletons::Join(&VibrateAndroid::ResetForTests);
  static State state;
  return state;
}
constexpr int32_t kOff = 0;
}  // namespace

void VibrateAndroid::ResetForTests() {
  S() = State{};
}

// Asks for the activity on every call, so a changed one is noticed and its vibrator fetched anew.
// Without the service it throws; the cached reference is then still empty, so the next call tries
// again.
JavaRef VibrateAndroid::Vibrator() {
  State& s = S();
  JavaRef activity = SdkUtils::Instance().GetMainActivity();
  // Fetched on first use, and again for a new platform (a second application).
  if (!s.AndroidVibrator || s.CurrentActivity != activity) {
    s.CurrentActivity = activity;
    s.AndroidVibrator = s.CurrentActivity->Call<JavaRef>("getSystemService", "vibrator");
    if (!s.AndroidVibrator) {
      throw engine::android::JavaException("NullPointerException: no \"vibrator\" service");
    }
  }
  return s.AndroidVibrator;
}

// Times alternate between waiting and vibrating, starting with a wait of 0 so the pulse begins at
// once: 30 ms on, 30 off, 300 on, 360 ms in all.
const std::vector<int64_t>& VibrateAndroid::SuccessPattern() {
  static const std::vector<int64_t> p{0, LightDuration, LightDuration, HeavyDuration};
  return p;
}
// One amplitude per entry of SuccessPattern, with kOff on the waits. createWaveform rejects arrays
// of different lengths, so change both lists together.
const std::vector<int32_t>& VibrateAndroid::SuccessPatternAmplitude() {
  static const std::vector<int32_t> a{kOff, LightAmplitude, kOff, HeavyAmplitude};
  return a;
}
const std::vector<int64_t>& VibrateAndroid::WarningPattern() {
  static const std::vector<int64_t> p{0, HeavyDuration, LightDuration, MediumDuration};
  return p;
}
const std::vector<int32_t>& VibrateAndroid::WarningPatternAmplitude() {
  static const std::vector<int32_t> a{kOff, HeavyAmplitude, kOff, MediumAmplitude};
  return a;
}
// Four pulses of 50, 50, 300 and 30 ms with 30 ms gaps, 520 ms in all.
const std::vector<int64_t>& VibrateAndroid::FailurePattern() {
  static const std::vector<int64_t> p{0,
                                      MediumDuration,
                                      LightDuration,
                                      MediumDuration,
                                      LightDuration,
                                      HeavyDuration,
                                      LightDuration,
                                      LightDuration};
  return p;
}
const std::vector<int32_t>& VibrateAndroid::FailurePatternAmplitude() {
  static const std::vector<int32_t> a{kOff, MediumAmplitude, kOff, MediumAmplitude,
                                      kOff, HeavyAmplitude,  kOff, LightAmplitude};
  return a;
}

// Does not look at GameGlobalData::IsShake, so callers check it first, as VibrateUtil does. A
// value outside the enum does nothing.
void VibrateAndroid::Haptic(VibrateTypes type) {
  switch (type) {
    case VibrateTypes::Selection:
    case VibrateTypes::LightImpact:
    case VibrateTypes::LightMoveImpact:
      AndroidVibrate(LightDuration, LightAmplitude);
      break;
    case VibrateTypes::MediumImpact:
      AndroidVibrate(MediumDuration, MediumAmplitude);
      break;
    case VibrateTypes::HeavyImpact:
      AndroidVibrate(HeavyDuration, HeavyAmplitude);
      break;
    case VibrateTypes::Success:
      // A repeat index of -1 plays the waveform once; 0 or more would loop from that entry until
      // cancelled.
      AndroidVibrate(SuccessPattern(), SuccessPatternAmplitude(), -1);
      break;
    case VibrateTypes::Warning:
      AndroidVibrate(WarningPattern(), WarningPatternAmplitude(), -1);
      break;
    case VibrateTypes::Failure:
      AndroidVibrate(FailurePattern(), FailurePatternAmplitude(), -1);
      break;
    default:
      break;
  }
}

void VibrateAndroid::AndroidVibrate(int64_t milliseconds) {
  Vibrator()->Call<void>("vibrate", milliseconds);
}

// VibrationEffect exists only from API level 26, so below that the amplitude is dropped and only
// the length counts.
void VibrateAndroid::AndroidVibrate(int64_t milliseconds, int32_t amplitude) {
  if (AndroidSDKVersion() < 26) {
    AndroidVibrate(milliseconds);
    return;
  }
  // Fetched before the effect is created, so a missing service throws while the stored effect is
  // still the old one.
  JavaRef vibrator = Vibrator();
  S().VibrationEffect = JavaClass("android.os.VibrationEffect")
                            .CallStatic<JavaRef>("createOneShot", milliseconds, amplitude);
  vibrator->Call<void>("vibrate", S().VibrationEffect);
}

void VibrateAndroid::AndroidVibrate(const std::vector<int64_t>& pattern, int32_t repeat) {
  if (AndroidSDKVersion() < 26) {
    Vibrator()->Call<void>("vibrate", pattern, repeat);
    return;
  }
  JavaRef vibrator = Vibrator();
  S().VibrationEffect = JavaClass("android.os.VibrationEffect")
                            .CallStatic<JavaRef>("createWaveform", pattern, repeat);
  vibrator->Call<void>("vibrate", S().VibrationEffect);
}

void VibrateAndroid::AndroidVibrate(const std::vector<int64_t>& pattern,
                                    const std::vector<int32_t>& amplitudes, int32_t repeat) {
  // The older call takes no amplitudes; the on and off times alone shape the pulse.
  if (AndroidSDKVersion() < 26) {
    Vibrator()->Call<void>("vibrate", pattern, repeat);
    return;
  }
  JavaRef vibrator = Vibrator();
  S().VibrationEffect = JavaClass("android.os.VibrationEffect")
                            .CallStatic<JavaRef>("createWaveform", pattern, amplitudes, repeat);
  vibrator->Call<void>("vibrate", S().VibrationEffect);
}

void VibrateAndroid::AndroidCancelVibrations() {
  Vibrator()->Call<void>("cancel");
}

int VibrateAndroid::AndroidSDKVersion() {
  State& s = S();
  if (s._sdkVersion != -1) return s._sdkVersion;
  std::string os = engine::android::AndroidPlatform::Current().OperatingSystem();
  auto dash = os.find('-');
  int level = 0;
  bool ok = false;
  if (dash != std::string::npos) {
    // Three characters hold a two-digit level and the blank after it: "API-33 (" gives "33 ",
    // trimmed to 33. Other leftover characters fail the end check below.
    std::string digits = os.substr(dash + 1, 3);
    while (!digits.empty() && digits.back() == ' ') digits.pop_back();
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
    ok = error == std::errc() && end == digits.data() + digits.size() && level > 0;
  }
  if (!ok) {
    engine::Log::Error("VibrateAndroid: no API level in the system description \"" + os +
                       "\"; using the plain vibrator calls");
    // Parsing may have left a number here before the text was rejected, as with "33x". Zero sends
    // every overload down its pre-26 branch.
    level = 0;
  }
  // A failed read is stored too, so the error is logged once and not at each pulse.
  s._sdkVersion = level;
  return level;
}

void VibrateAndroid::Vibrate() {
  if (GameGlobalData::IsShake) AndroidVibrate(MediumDuration);
}

void VibrateAndroid::Vib() {
  SdkUtils::Instance().Shake(0);
}
