#pragma once
/// The game-facing haptics: three strengths and a light variant, each throttled to one
/// pulse per 0.05 s of scaled game time on its channel and silenced by the player's
/// vibration setting (GameGlobalData::IsShake). A refused pulse is dropped. Heavy and
/// LightDelay share channel 2. Main thread only.
#include <vector>

class VibrateUtil {
 public:
  static void Light();       // channel 0
  static void Medium();      // channel 1
  static void Heavy();       // channel 2
  static void LightDelay();  // channel 2, light pulse
  /// Does nothing: the switch is GameGlobalData::IsShake.
  static void SetIsVibrate(bool isVibrate) { (void)isVibrate; }

  /// Whether channel may pulse now; when it may, its time becomes now.
  static bool IsCan(int channel);
  static void ResetForTests();

  static inline const float _interval = 0.05f;
  static inline std::vector<float> _time{0, 0, 0};
};
