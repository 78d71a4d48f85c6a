#pragma once
/// The game's Firebase wrapper: events go to the host activity's "fireBaseOnEvent" with
/// the keys and values as two arrays in the dictionary's order.
#include <string>
#include <vector>

#include "engine/android/JavaValue.h"
#include "game/services/AnalyzeDic.h"

class FireBaseSdk {
 public:
  explicit FireBaseSdk(bool isDebug) : IsDebug(isDebug) {}

  bool IsDebug = false;
  void SetDebugLog(bool islog) { IsDebug = islog; }

  void OnEvent(const std::string& eventName, const AnalyzeDic& dic);
  static void ParseArray(const AnalyzeDic& dic, std::vector<std::string>& keys,
                         std::vector<std::string>& values);
  /// The dictionary as a "java.util.HashMap" (not used by the event path).
  static engine::android::JavaRef ParseMap(const AnalyzeDic& dic);
};
