/*
 * Gives the ad bridge harmless defaults: an operation writes at most one debug line and starts
 * nothing, so a bridge overrides those it supports.
 */
#include "game/services/AdBase.h"

#include "engine/base/Log.h"

using engine::Log;

// The SDK's keys are arguments here but never reach the log.
void AdBase::Init(const AdArgs& args, AdInitCallback callback) {
  (void)args, (void)callback;
  // The callback is dropped uncalled; with such a bridge the caller of AdManager::CreateSDK hears
  // only from the start timeout.
  if (_isDebug) Log::Message("DorvoSdk 初始化");
}

void AdBase::LoadBanner(const std::string& id) {
  if (_isDebug) Log::Message("LoadBanner-----------------------:" + id);
}

void AdBase::LoadInterstitial(const std::string& id) {
  if (_isDebug) Log::Message("LoadInterstitial-----------------------:" + id);
}

void AdBase::LoadVideo(const std::string& id) {
  if (_isDebug) Log::Message("LoadVideo-----------------------:" + id);
}

void AdBase::ShowBanner(const std::string& id, const std::string& scene) {
  if (_isDebug) Log::Message("ShowBanner---------------------------:" + id + "@@" + scene);
}

void AdBase::ShowInterstitial(const std::string& id, const std::string& scene) {
  if (_isDebug) {
    Log::Message("ShowInterstitial---------------------------:" + id + "@@" + scene);
  }
}

void AdBase::ShowVideo(const std::string& id, const std::string& scene) {
  if (_isDebug) Log::Message("ShowVideo---------------------------:" + id + "@@" + scene);
}

bool AdBase::IsLoad(const std::string& id) {
  (void)id;
  // Outside test mode AdManager::IsLoad passes this answer on, so no placement counts as ready
  // until a bridge overrides it.
  return false;
}
