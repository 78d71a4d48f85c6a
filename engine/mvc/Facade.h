#pragma once
/// Facade: the process-wide notification hub. It holds the proxies by name, binds
/// notification names to command factories and forwards every notification to the
/// mediators that listed its name.
///
/// The hub is created on first use and lives for the whole run. A game hub derives from
/// Facade and registers its proxies, then its commands, in its own constructor; it is
/// reached through Facade::Instance<T>(), which creates it on first use:
///
///   class ApplicationFacade : public engine::Facade {
///    public:
///     static ApplicationFacade& Instance() { return Facade::Instance<ApplicationFacade>(); }
///     ApplicationFacade() {
///       RegisterProxy(std::make_unique<SceneProxy>());
///       RegisterCommand<CoinCommand>("GOLD_UPDATE");
///     }
///   };
///
/// While that constructor runs (a proxy's OnRegister, say), Instance() already returns
/// the hub being built.
///
/// Sending is synchronous: SendNotification runs, inside the call, the bound command (a
/// new one from its factory) and then every mediator that listed the name, in the order
/// they were registered. A handler may send in turn; that notification is delivered at
/// once, before the outer one goes on (depth-first). A notification nobody handles has no
/// effect.
///
/// Changes during a send: registering and removing change the registry at once (the
/// OnRegister / OnRemove hooks run inside the call, HasMediator answers the new state), but
/// a notification already being delivered keeps the mediators it started with. So a
/// mediator registered while a notification is being sent does not get that notification,
/// though it gets any sent after its registration; one removed while a notification is
/// being sent still gets it, and is destroyed when the outermost send returns.
///
/// An exception from a command or a mediator is logged with its class and the
/// notification name, and the remaining handlers still get the notification.
///
/// Main thread only; only the creation of the hub is locked.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/mvc/Command.h"
#include "engine/mvc/Mediator.h"
#include "engine/mvc/Notification.h"
#include "engine/mvc/Proxy.h"

namespace engine {

class Facade {
 public:
  /// The hub, created as a plain Facade when none exists yet.
  static Facade& Instance();
  /// The hub, created as T when none exists yet. Throws std::logic_error when the hub
  /// already exists as another class.
  template <class T>
  static T& Instance();
  static bool Exists();
  /// Destroys the hub with everything registered (no OnRemove calls); the next
  /// Instance() creates a new one. Not during a send.
  static void ResetForTests();

  virtual ~Facade();
  Facade(const Facade&) = delete;
  Facade& operator=(const Facade&) = delete;

  using CommandFactory = std::function<std::unique_ptr<Command>()>;
  /// Binds `name` to a factory called once per notification; a second binding of the
  /// same name replaces the first.
  void RegisterCommand(const std::string& name, CommandFactory factory);
  template <class T>
  void RegisterCommand(const std::string& name) {
    static_assert(std::is_base_of_v<Command, T>);
    RegisterCommand(name, [] { return std::make_unique<T>(); });
  }
  bool HasCommand(std::string_view name) const;
  void RemoveCommand(std::string_view name);

  /// Registers under proxy->Name(), then calls OnRegister; returns the proxy, which the
  /// hub now owns. A proxy already registered under that name is removed first
  /// (OnRemove, destroyed), with a warning. NullReference for no proxy.
  template <class T>
  T* RegisterProxy(std::unique_ptr<T> proxy) {
    static_assert(std::is_base_of_v<Proxy, T>);
    T* registered = proxy.get();
    AddProxy(std::move(proxy));
    return registered;
  }
  /// nullptr, with a warning naming it, when no proxy has this name.
  Proxy* RetrieveProxy(std::string_view name) const;
  /// As above, and nullptr with an error when the proxy is not a T.
  template <class T>
  T* RetrieveProxy(std::string_view name) const {
    return Typed<T>(RetrieveProxy(name), "proxy", name);
  }
  bool HasProxy(std::string_view name) const;
  /// Calls OnRemove and hands the proxy back; nullptr when no proxy has this name.
  std::unique_ptr<Proxy> RemoveProxy(std::string_view name);

  /// Reads the mediator's interests, registers it, then calls OnRegister; returns the
  /// mediator, which the hub now owns. A second mediator of a name already registered is
  /// refused with a warning, destroyed, and nullptr returned. NullReference for none.
  template <class T>
  T* RegisterMediator(std::unique_ptr<T> mediator) {
    static_assert(std::is_base_of_v<Mediator, T>);
    T* registered = mediator.get();
    return AddMediator(std::move(mediator)) ? registered : nullptr;
  }
  /// nullptr, with a warning naming it, when no mediator has this name.
  Mediator* RetrieveMediator(std::string_view name) const;
  template <class T>
  T* RetrieveMediator(std::string_view name) const {
    return Typed<T>(RetrieveMediator(name), "mediator", name);
  }
  bool HasMediator(std::string_view name) const;
  /// Unregisters and calls OnRemove; the mediator is destroyed now, or when the
  /// outermost send returns if one is under way. Returns whether it was registered.
  bool RemoveMediator(std::string_view name);

  /// Delivers a notification (see the top of this file). An empty name is delivered like
  /// any other (normally to nobody). Sends nested deeper than 64 are refused with an
  /// error: a handler that re-sends its own notification would otherwise never return.
  void SendNotification(const std::string& name, std::any body = {}, const std::string& type = {});
  void NotifyObservers(const Notification& notification);

 protected:
  /// Only through Instance(): a Facade built any other way throws std::logic_error.
  Facade();

 private:
  struct MediatorEntry {
    std::unique_ptr<Mediator> mediator;
    std::vector<std::string> interests;
  };

  static Facade& Create(std::unique_ptr<Facade> (*make)());
  void AddProxy(std::unique_ptr<Proxy> proxy);
  bool AddMediator(std::unique_ptr<Mediator> mediator);
  static Facade* Existing();

  template <class T, class Base>
  static T* Typed(Base* found, const char* kind, std::string_view name) {
    if (!found) return nullptr;
    if (T* typed = dynamic_cast<T*>(found)) return typed;
    ReportWrongClass(kind, name, typeid(T));
    return nullptr;
  }
  static void ReportWrongClass(const char* kind, std::string_view name,
                               const std::type_info& wanted);

  const MediatorEntry* FindMediator(std::string_view name) const;

  std::map<std::string, CommandFactory, std::less<>> commands_;
  std::map<std::string, std::unique_ptr<Proxy>, std::less<>> proxies_;
  std::vector<MediatorEntry> mediators_;  // registration order
  std::map<std::string, std::vector<Mediator*>, std::less<>> observers_;
  // Removed during a send; kept alive until the outermost send returns.
  std::vector<std::unique_ptr<Mediator>> retired_;
  int sendDepth_ = 0;
};

template <class T>
T& Facade::Instance() {
  static_assert(std::is_base_of_v<Facade, T>, "the hub must derive from Facade");
  Facade& hub =
      Create([]() -> std::unique_ptr<Facade> { return std::unique_ptr<Facade>(new T()); });
  T* typed = dynamic_cast<T*>(&hub);
  if (!typed) {
    throw std::logic_error("Facade::Instance: the hub already exists as another class");
  }
  return *typed;
}

}  // namespace engine
