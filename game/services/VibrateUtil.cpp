/*
 * Each call passes IsCan for its channel before it reaches VibrateAndroid::Haptic, which checks
 * neither the setting nor the time.
 */
#include "game/services/VibrateUtil.h"

#include "engine/scene/Time.h"
#include "game/core/GameGlobalData.h"
#include "game/services/VibrateAndroid.h"

// Only an accepted pulse moves the channel's time, so refused calls don't lengthen the wait: after
// one at 1.00, 1.03 is refused and 1.05 passes.
bool VibrateUtil::IsCan(int channel) {
  if (!GameGlobalData::IsShake) return false;
  if (channel < 0 || channel >= static_cast<int>(_time.size())) return false;
  float now = static_cast<float>(engine::Time::Now());
  // A small tolerance: float frame times summing to 0.05 must pass.
  if (now - _time[channel] < _interval - 1e-5f) return false;
  _time[channel] = now;
  return true;
}

void VibrateUtil::Light() {
  if (IsCan(0)) VibrateAndroid::Haptic(VibrateTypes::LightImpact);
}
void VibrateUtil::Medium() {
  if (IsCan(1)) VibrateAndroid::Haptic(VibrateTypes::MediumImpact);
}
void VibrateUtil::Heavy() {
  if (IsCan(2)) VibrateAndroid::Haptic(VibrateTypes::HeavyImpact);
}
void VibrateUtil::LightDelay() {
  if (IsCan(2)) VibrateAndroid::Haptic(VibrateTypes::LightMoveImpact);
}

void VibrateUtil::ResetForTests() {
  _time = {0, 0, 0};
}
