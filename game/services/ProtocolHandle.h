#pragma once
/// A small request-protocol registry the game defines but does not use: protocols are
/// registered under a 32-bit key and asked with a parameter of their own type.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/base/Log.h"
#include "game/core/Singleton.h"

namespace Tarnwick::Protocol {

class IProtocolBase {
 public:
  virtual ~IProtocolBase() = default;
};

template <class T>
class IProtocol : public IProtocolBase {
 public:
  virtual void Request(const T& param) = 0;
  virtual void Response() = 0;
};

struct GameBaseLoadVO {
  std::string proptocolName;
  std::string keyName;
  bool isTutorial = false;
  std::string tutorialState;
};

class GameBaseLoadProtocol : public IProtocol<GameBaseLoadVO> {
 public:
  /// Logs "@@@@".
  void Request(const GameBaseLoadVO& param) override;
  /// Not implemented: throws std::logic_error.
  void Response() override;
};

struct ProtocolParam {
  std::any param;
};

class ProtocolHandle : public Tarnwick::Singleton<ProtocolHandle> {
 public:
  /// Adds a new T under `key` unless the key is taken.
  template <class T, class P>
  void Register(uint32_t key) {
    if (!_dic.count(key)) _dic[key] = std::make_unique<T>();
  }
  /// Nothing for an unknown key; a protocol of another parameter type is logged.
  template <class P>
  void Request(uint32_t key, const P& param) {
    auto it = _dic.find(key);
    if (it == _dic.end()) return;
    if (auto* protocol = dynamic_cast<IProtocol<P>*>(it->second.get())) {
      protocol->Request(param);
      return;
    }
    engine::Log::Error("Key:" + std::to_string(key) + " does not match T:" + typeid(P).name());
  }

  std::vector<std::any> aaa;

 private:
  friend class ::Singleton<ProtocolHandle>;
  ProtocolHandle() = default;
  std::map<uint32_t, std::unique_ptr<IProtocolBase>> _dic;
};

}  // namespace Tarnwick::Protocol
