#pragma once
/// Notifier: the base of commands, proxies and mediators, so they send notifications
/// as `SendNotification("SET_GOLD")` through the process-wide hub.
#include <any>
#include <string>

namespace engine {

class Facade;

class Notifier {
 public:
  virtual ~Notifier() = default;

  /// Facade::Instance().SendNotification(name, body, type).
  void SendNotification(const std::string& name, std::any body = {},
                        const std::string& type = {}) const;

 protected:
  /// The process-wide hub (created on first use).
  Facade& GetFacade() const;
};

}  // namespace engine
