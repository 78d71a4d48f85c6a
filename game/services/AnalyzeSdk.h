#pragma once
/// The analytics dispatcher: every event of the catalogue fans out to the event-analytics
/// wrapper (UmSdk) and Firebase (FireBaseSdk); level start / finish / failure also go to
/// the publisher's analytics front. In test mode no wrapper exists and every send is
/// dropped. Sends before Init find no wrapper and are dropped too. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "game/core/Singleton.h"
#include "game/services/AnalyzeDic.h"
#include "game/services/FireBaseSdk.h"
#include "game/services/UmSdk.h"

namespace Tarnwick {

class AnalyzeSdk : public Tarnwick::Singleton<AnalyzeSdk> {
 public:
  bool IsTestUm = false;
  bool IsDebugUm = false;

  /// Creates both wrappers with the debug switch as it is now (outside test mode).
  void Init();
  void SetUmDebug(bool isDebug) { IsDebugUm = isDebug; }

  void OnEvent(const std::string& eventID);
  void OnEventByLabel(const std::string& eventID, const std::string& label);
  void OnEventByArgs(const std::string& eventID, const std::vector<std::string>& args);
  void OnEventValue(const std::string& eventID, const std::vector<std::string>& args, int value);
  void FireBaseOnEvent(const std::string& eventName, const AnalyzeDic& dic);
  void StartLevel(const std::string& levelID);
  void FinishLevel(const std::string& levelID);
  void FailLevel(const std::string& levelID);
  /// "1" in test mode, else the host's A/B value.
  std::string GetABTestKey(const std::string& key);

  UmSdk* Um() const { return _umSdk.get(); }
  FireBaseSdk* FireBase() const { return _fireBaseSdk.get(); }

 private:
  friend class ::Singleton<AnalyzeSdk>;
  AnalyzeSdk() = default;

  std::unique_ptr<UmSdk> _umSdk;
  std::unique_ptr<FireBaseSdk> _fireBaseSdk;
  char _splitChar = '\0';
};

/// Attribution events through the host activity; no event of the game uses it.
class AdjustSdk : public Tarnwick::Singleton<AdjustSdk> {
 public:
  void TrackEvent(const std::string& eventName);
  void TrackEventParam(const std::string& eventName, const AnalyzeDic& dic);

 private:
  friend class ::Singleton<AdjustSdk>;
  AdjustSdk() = default;
};

}  // namespace Tarnwick
