/*
 * Forwards game events and level progress to the platform's analytics package, and repeats each
 * one in the log while IsDebug is on. Attribute texts are split into key and value pairs on the
 * way to the package, but logged as they came. The package is fetched from the current platform on
 * each call, so a platform must be running whenever this wrapper is used.
 */
#include "game/services/UmSdk.h"

#include "engine/android/AndroidPlatform.h"
#include "engine/base/Log.h"

using engine::Log;
using engine::android::AnalyticsAttributes;

namespace {
engine::android::EventAnalytics& Package() {
  return engine::android::AndroidPlatform::Current().Analytics();
}

// With '@' as separator, "a@1" gives a=1, while "a" and "a@1@2" are skipped. "a@" passes with an
// empty value. Order of arrival is kept.
AnalyticsAttributes ToAttributes(const std::vector<std::string>& args, char splitChar) {
  AnalyticsAttributes attributes;
  for (const std::string& arg : args) {
    auto at = arg.find(splitChar);
    if (at == std::string::npos || arg.find(splitChar, at + 1) != std::string::npos) continue;
    std::string key = arg.substr(0, at);
    bool seen = false;
    // A linear search for the key; the first value wins, so "a@1" then "a@2" leaves a=1.
    for (const auto& [k, v] : attributes) seen = seen || k == key;
    if (!seen) attributes.emplace_back(std::move(key), arg.substr(at + 1));
  }
  return attributes;
}

// Each text is followed by "##", the last one too: "a@1" and "b@2" become "a@1##b@2##". Arguments
// that ToAttributes skips still appear here.
std::string Joined(const std::vector<std::string>& args) {
  std::string out;
  for (const std::string& a : args) out += a + "##";
  return out;
}
}  // namespace

UmSdk::UmSdk(bool isDebug) {
  // The package is started before its log switch is set.
  Package().Start();
  SetDebugLog(isDebug);
}

void UmSdk::SetDebugLog(bool islog) {
  // One flag drives both this wrapper's own log lines and the package's logging.
  IsDebug = islog;
  Package().SetLogEnabled(islog);
}

void UmSdk::OnEvent(const std::string& eventID) {
  Package().Event(eventID);
  if (IsDebug) Log::Message("UmSdk OnEvent:" + eventID);
}

void UmSdk::OnEvent(const std::string& eventID, const std::string& label) {
  Package().Event(eventID, label);
  if (IsDebug) Log::Message("UmSdk OnEvent:" + eventID + " label:" + label);
}

void UmSdk::OnEvent(const std::string& eventID, const std::vector<std::string>& args,
                    char splitChar) {
  Package().Event(eventID, ToAttributes(args, splitChar));
  if (IsDebug) Log::Message("UmSdk OnEvent:" + eventID + " " + Joined(args));
}

void UmSdk::OnEventValue(const std::string& eventID, const std::vector<std::string>& args,
                         char splitChar, int value) {
  Package().EventValue(eventID, ToAttributes(args, splitChar), value);
  if (IsDebug) {
    // The trailing "##" separates the value from the arguments: "a@1" with 5 ends in "a@1##5".
    Log::Message("UmSdk OnEventValue:" + eventID + " " + Joined(args) + std::to_string(value));
  }
}

void UmSdk::StartLevel(const std::string& levelID) {
  Package().StartLevel(levelID);
  if (IsDebug) Log::Message("UmSdk StartLevel:" + levelID);
}

void UmSdk::FinishLevel(const std::string& levelID) {
  Package().FinishLevel(levelID);
  if (IsDebug) Log::Message("UmSdk FinishLevel:" + levelID);
}

void UmSdk::FailLevel(const std::string& levelID) {
  Package().FailLevel(levelID);
  if (IsDebug) Log::Message("UmSdk FailLevel:" + levelID);
}
