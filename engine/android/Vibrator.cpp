/*
 * Turns the vibration calls arriving through the Java bridge into Vibration records. The vibrate
 * handler picks an overload by exact argument types, while the effect factory checks its arguments
 * and returns an object carrying a finished description. Creating an effect records nothing; its
 * description joins the list once the object is passed to vibrate. One mutex guards that list, so
 * recording, reading and clearing may happen on different threads.
 */
#include "engine/android/Vibrator.h"

namespace engine::android {

VibrationEffectObject::VibrationEffectObject(Vibration description)
    : JavaObject(kClassName), description_(std::move(description)) {}

SystemVibrator::SystemVibrator(int apiLevel) : JavaObject(kClassName), apiLevel_(apiLevel) {
  AddInterface("android.os.Vibrator");
  Define("vibrate", [this](const JavaArgs& args) -> JavaValue {
    // Types must match exactly, with no widening: int64_t 500 is recorded as a Duration with
    // timings {500}, while int32_t 500 falls through to NoSuchMethodError.
    if (HasSignature<int64_t>(args)) {
      Record({Vibration::Kind::Duration, {std::get<int64_t>(args[0])}, {}, -1});
    } else if (HasSignature<std::vector<int64_t>, int32_t>(args)) {
      Record({Vibration::Kind::Pattern,
              std::get<std::vector<int64_t>>(args[0]),
              {},
              std::get<int32_t>(args[1])});
    } else if (apiLevel_ >= 26 && HasSignature<JavaRef>(args)) {
      // The cast gives null both for an empty JavaRef and for an object of another class, so both
      // throw here. A null stored as monostate fails the signature test and ends in
      // NoSuchMethodError instead.
      auto* effect = dynamic_cast<VibrationEffectObject*>(std::get<JavaRef>(args[0]).get());
      if (!effect) throw JavaException("NullPointerException: vibrate(null effect)");
      Record(effect->Description());
    } else {
      throw JavaException("NoSuchMethodError: " + std::string(kClassName) +
                          ".vibrate with these arguments");
    }
    return {};
  });
  Define("cancel", [this](const JavaArgs&) -> JavaValue {
    Record({Vibration::Kind::Cancel, {}, {}, -1});
    return {};
  });
  Define("hasVibrator", [](const JavaArgs&) -> JavaValue { return true; });
}

void SystemVibrator::Record(Vibration v) {
  std::lock_guard lock(mutex_);
  vibrations_.push_back(std::move(v));
}

std::vector<Vibration> SystemVibrator::Vibrations() const {
  std::lock_guard lock(mutex_);
  return vibrations_;
}

void SystemVibrator::Clear() {
  std::lock_guard lock(mutex_);
  vibrations_.clear();
}

namespace {
void CheckAmplitude(int32_t amplitude, const char* method) {
  // -1 is the system's default amplitude; otherwise 1..255.
  if (amplitude != -1 && (amplitude < 1 || amplitude > 255)) {
    throw JavaException(std::string("IllegalArgumentException: ") + method + " amplitude " +
                        std::to_string(amplitude));
  }
}
}  // namespace

VibrationEffectClass::VibrationEffectClass() : definition_(VibrationEffectObject::kClassName) {
  definition_.DefineStatic("createOneShot", [](const JavaArgs& args) -> JavaValue {
    // Arg widens an int to long, so an int duration is accepted here, unlike in vibrate.
    auto ms = Arg<int64_t>(args, 0, "createOneShot");
    auto amplitude = Arg<int32_t>(args, 1, "createOneShot");
    if (ms <= 0) throw JavaException("IllegalArgumentException: createOneShot duration");
    CheckAmplitude(amplitude, "createOneShot");
    return std::make_shared<VibrationEffectObject>(
        Vibration{Vibration::Kind::OneShot, {ms}, {amplitude}, -1});
  });
  definition_.DefineStatic("createWaveform", [](const JavaArgs& args) -> JavaValue {
    Vibration v{Vibration::Kind::Waveform, {}, {}, -1};
    if (HasSignature<std::vector<int64_t>, int32_t>(args)) {
      v.timings = std::get<std::vector<int64_t>>(args[0]);
      v.repeat = std::get<int32_t>(args[1]);
    } else if (HasSignature<std::vector<int64_t>, std::vector<int32_t>, int32_t>(args)) {
      v.timings = std::get<std::vector<int64_t>>(args[0]);
      v.amplitudes = std::get<std::vector<int32_t>>(args[1]);
      v.repeat = std::get<int32_t>(args[2]);
      if (v.amplitudes.size() != v.timings.size()) {
        throw JavaException("IllegalArgumentException: createWaveform lengths differ");
      }
    } else {
      throw JavaException("NoSuchMethodError: createWaveform with these arguments");
    }
    // With three timings, -1 to 2 pass and 3 throws; with none, only -1 passes. The cast keeps the
    // comparison signed: against an unsigned size, -1 would become huge and be refused.
    if (v.repeat < -1 || v.repeat >= static_cast<int32_t>(v.timings.size())) {
      throw JavaException("ArrayIndexOutOfBoundsException: createWaveform repeat");
    }
    return std::make_shared<VibrationEffectObject>(std::move(v));
  });
}

}  // namespace engine::android
