#pragma once
/// Base of the SDK bridges the ad manager drives. The base operations only log, and only
/// while debug logging is on; IsLoad answers false.
#include <functional>
#include <string>

#include "game/services/AdArgs.h"

using AdInitCallback = std::function<void(bool success, const std::string& message)>;

class AdBase {
 public:
  AdBase() = default;
  virtual ~AdBase() = default;
  AdBase(const AdBase&) = delete;
  AdBase& operator=(const AdBase&) = delete;

  /// Starts the SDK; `callback` runs on the main thread with its result.
  virtual void Init(const AdArgs& args, AdInitCallback callback);
  virtual void LoadBanner(const std::string& id);
  virtual void LoadInterstitial(const std::string& id);
  virtual void LoadVideo(const std::string& id);
  virtual void ShowBanner(const std::string& id, const std::string& scene);
  virtual void ShowInterstitial(const std::string& id, const std::string& scene);
  virtual void ShowVideo(const std::string& id, const std::string& scene);
  virtual void SetDebug(bool isDebug) { _isDebug = isDebug; }
  virtual bool IsLoad(const std::string& id);

 protected:
  bool _isDebug = false;
};
