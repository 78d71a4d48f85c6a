/*
 * Sends analytics events to the host activity by splitting each dictionary into two parallel
 * lists, since the call passes names and values as separate arguments.
 */
#include "game/services/FireBaseSdk.h"

#include "engine/android/JavaObject.h"
#include "game/services/SdkUtils.h"

void FireBaseSdk::OnEvent(const std::string& eventName, const AnalyzeDic& dic) {
  std::vector<std::string> keys;
  std::vector<std::string> values;
  ParseArray(dic, keys, values);
  SdkUtils::Instance().GetMainActivity()->Call<void>("fireBaseOnEvent", eventName, keys, values);
}

// Both lists are emptied first, so a reused vector holds this dictionary alone; keys[i] belongs to
// values[i].
void FireBaseSdk::ParseArray(const AnalyzeDic& dic, std::vector<std::string>& keys,
                             std::vector<std::string>& values) {
  keys.clear();
  values.clear();
  for (const auto& [key, value] : dic) {
    keys.push_back(key);
    values.push_back(value);
  }
}

engine::android::JavaRef FireBaseSdk::ParseMap(const AnalyzeDic& dic) {
  engine::android::JavaRef map = engine::android::JavaClass("java.util.HashMap").New();
  for (const auto& [key, value] : dic) map->Call<void>("put", key, value);
  return map;
}
