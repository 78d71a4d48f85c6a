#pragma once
/// The game's wrapper over the event-analytics package (engine::android::EventAnalytics
/// of the running platform). Attribute arguments arrive as "key@value" texts.
#include <string>
#include <vector>

class UmSdk {
 public:
  /// Starts the package, then SetDebugLog(isDebug).
  explicit UmSdk(bool isDebug);

  bool IsDebug = false;
  void SetDebugLog(bool islog);

  void OnEvent(const std::string& eventID);
  void OnEvent(const std::string& eventID, const std::string& label);
  /// Each argument split at every `splitChar`: exactly two parts give one attribute; an
  /// argument with no separator or more than one, or a repeated key, is skipped.
  void OnEvent(const std::string& eventID, const std::vector<std::string>& args, char splitChar);
  void OnEventValue(const std::string& eventID, const std::vector<std::string>& args,
                    char splitChar, int value);
  void StartLevel(const std::string& levelID);
  void FinishLevel(const std::string& levelID);
  void FailLevel(const std::string& levelID);
};
