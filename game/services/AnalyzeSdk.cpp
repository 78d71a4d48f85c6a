/*
 * Forwards game events to the two wrappers that Init creates. Each send through a wrapper checks
 * the test switch and the wrapper pointer at the time of the call, so turning IsTestUm on after
 * Init also stops those sends. AdjustSdk keeps no state and hands its events straight to SdkUtils,
 * without looking at the test switch.
 */
#include "game/services/AnalyzeSdk.h"

#include "game/services/DorvoAnalyticsLiteSDK.h"
#include "game/services/SdkUtils.h"

namespace Tarnwick {

void AnalyzeSdk::Init() {
  if (IsTestUm) return;
  // Both wrappers receive IsDebugUm here, so SetUmDebug has to come before Init to reach them. A
  // second Init replaces them and leaves pointers taken earlier from Um() or FireBase() dangling.
  _umSdk = std::make_unique<UmSdk>(IsDebugUm);
  _fireBaseSdk = std::make_unique<FireBaseSdk>(IsDebugUm);
  _splitChar = '@';
}

void AnalyzeSdk::OnEvent(const std::string& eventID) {
  if (!IsTestUm && _umSdk) _umSdk->OnEvent(eventID);
}

void AnalyzeSdk::OnEventByLabel(const std::string& eventID, const std::string& label) {
  if (!IsTestUm && _umSdk) _umSdk->OnEvent(eventID, label);
}

void AnalyzeSdk::OnEventByArgs(const std::string& eventID, const std::vector<std::string>& args) {
  if (!IsTestUm && _umSdk) _umSdk->OnEvent(eventID, args, _splitChar);
}

void AnalyzeSdk::OnEventValue(const std::string& eventID, const std::vector<std::string>& args,
                              int value) {
  if (!IsTestUm && _umSdk) _umSdk->OnEventValue(eventID, args, _splitChar, value);
}

void AnalyzeSdk::FireBaseOnEvent(const std::string& eventName, const AnalyzeDic& dic) {
  if (!IsTestUm && _fireBaseSdk) _fireBaseSdk->OnEvent(eventName, dic);
}

void AnalyzeSdk::StartLevel(const std::string& levelID) {
  // Stands ahead of the test check, so this call is made in test mode too.
  DorvoAnalyticsLiteSDK::sendEvent("StartLevel", levelID);
  if (!IsTestUm && _umSdk) _umSdk->StartLevel(levelID);
}

void AnalyzeSdk::FinishLevel(const std::string& levelID) {
  DorvoAnalyticsLiteSDK::sendEvent("FinishLevel", levelID);
  if (!IsTestUm && _umSdk) _umSdk->FinishLevel(levelID);
}

void AnalyzeSdk::FailLevel(const std::string& levelID) {
  DorvoAnalyticsLiteSDK::sendEvent("FailLevel", levelID);
  if (!IsTestUm && _umSdk) _umSdk->FailLevel(levelID);
}

std::string AnalyzeSdk::GetABTestKey(const std::string& key) {
  if (IsTestUm) return "1";
  return SdkUtils::Instance().GetABTestKey(key);
}

void AdjustSdk::TrackEvent(const std::string& eventName) {
  SdkUtils::Instance().AdjustTrackEvent(eventName);
}

void AdjustSdk::TrackEventParam(const std::string& eventName, const AnalyzeDic& dic) {
  SdkUtils::Instance().AdjustTrackEventParam(eventName, dic);
}

}  // namespace Tarnwick
