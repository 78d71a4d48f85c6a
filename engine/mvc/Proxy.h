#pragma once
/// Proxy: a named piece of model state held by the hub for the whole run. Game proxies
/// derive from it and keep their own typed fields; `Data` is for proxies that only hold
/// one value. Retrieve it with Facade::RetrieveProxy(name).
#include <any>
#include <string>
#include <utility>

#include "engine/mvc/Notifier.h"

namespace engine {

class Proxy : public Notifier {
 public:
  explicit Proxy(std::string name, std::any data = {})
      : name_(std::move(name)), data_(std::move(data)) {}

  const std::string& Name() const { return name_; }
  const std::any& Data() const { return data_; }
  void SetData(std::any data) { data_ = std::move(data); }

  /// Called by the hub once the proxy is registered (it can already be retrieved).
  virtual void OnRegister() {}
  /// Called by the hub when the proxy is removed or replaced.
  virtual void OnRemove() {}

 private:
  std::string name_;
  std::any data_;
};

}  // namespace engine
