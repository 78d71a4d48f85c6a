/*
 * Implements the hub that owns proxies and mediators and delivers notifications by name. Create
 * builds the single instance under a lock and publishes it through an atomic pointer, so later
 * lookups take no lock. A send runs the command bound to the name first, then the mediators listed
 * for it in observers_, in the order they registered. Calls into commands, proxies and mediators
 * go through Guard, so one that throws is logged and the rest still run. sendDepth_ tracks nested
 * sends: it stops runaway recursion and tells when removed mediators can be destroyed.
 */
#include "engine/mvc/Facade.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <utility>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// Sends are delivered inside the call, so a command that sends its own name would otherwise
// recurse until the stack runs out.
constexpr int kMaxSendDepth = 64;

// Guards owned and the changes to published; readers use the atomic alone.
std::mutex creationMutex;
std::atomic<Facade*> published{nullptr};
// Never deleted at exit: game mediators and proxies may reach other statics in their
// destructors, and those may be gone by then. ResetForTests deletes it.
Facade* owned = nullptr;
// Lets a hub under construction be reached from its own constructor (a proxy's
// OnRegister may send) without taking the creation lock again.
thread_local Facade* underConstruction = nullptr;
// Set by Create just before it calls the factory and used up by the constructor, so each
// permission is good for one hub.
thread_local bool constructionAllowed = false;

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// Runs one handler; an exception is logged with the handler's class and what it was
// doing, and the caller goes on.
template <class Call>
void Guard(const std::type_info& handler, std::string_view what, Call&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    Log::Error("Facade: " + detail::TypeName(handler) + " threw " + std::string(what) + ": " +
               error.what());
  } catch (...) {
    Log::Error("Facade: " + detail::TypeName(handler) + " threw " + std::string(what) +
               ": a non-standard exception");
  }
}

}  // namespace

// underConstruction is set here, in the base constructor, so the constructor of a derived hub can
// already reach it.
Facade::Facade() {
  if (!constructionAllowed) {
    throw std::logic_error("Facade: the hub is created only through Facade::Instance()");
  }
  constructionAllowed = false;
  underConstruction = this;
}

Facade::~Facade() = default;

// While a hub is being built, only the building thread gets it; other threads still see nullptr.
Facade* Facade::Existing() {
  if (Facade* hub = published.load(std::memory_order_acquire)) return hub;
  return underConstruction;
}

// The first call decides which hub is made; later ones return it and ignore their own factory.
Facade& Facade::Create(std::unique_ptr<Facade> (*make)()) {
  // Also catches a call made from inside the hub's constructor, which would otherwise lock
  // creationMutex a second time on the same thread.
  if (Facade* hub = Existing()) return *hub;
  std::lock_guard lock(creationMutex);
  // Another thread may have finished the hub while this one waited for the lock.
  if (Facade* hub = published.load(std::memory_order_acquire)) return *hub;
  constructionAllowed = true;
  std::unique_ptr<Facade> hub;
  try {
    hub = make();
  } catch (...) {
    // Both are reset because the factory may throw before the constructor uses the permission, or
    // after it has stored a pointer to an object that is now gone.
    constructionAllowed = false;
    underConstruction = nullptr;
    throw;
  }
  underConstruction = nullptr;
  owned = hub.release();
  // The release store pairs with the acquire loads, so a thread that sees the pointer also sees
  // the finished hub.
  published.store(owned, std::memory_order_release);
  return *owned;
}

Facade& Facade::Instance() {
  return Create([]() -> std::unique_ptr<Facade> { return std::unique_ptr<Facade>(new Facade()); });
}

bool Facade::Exists() {
  return Existing() != nullptr;
}

void Facade::ResetForTests() {
  Facade* hub = nullptr;
  {
    std::lock_guard lock(creationMutex);
    hub = owned;
    owned = nullptr;
    published.store(nullptr, std::memory_order_release);
  }
  // Outside the lock: a destructor that reaches for the hub gets a fresh one, not a
  // deadlock.
  delete hub;
}

// Commands ------------------------------------------------------------------------------

void Facade::RegisterCommand(const std::string& name, CommandFactory factory) {
  if (!factory) throw NullReference("Facade::RegisterCommand: no factory for " + Quoted(name));
  // Replaces an earlier binding without a warning, unlike proxies and mediators.
  commands_[name] = std::move(factory);
}

bool Facade::HasCommand(std::string_view name) const {
  return commands_.contains(name);
}

void Facade::RemoveCommand(std::string_view name) {
  if (auto it = commands_.find(name); it != commands_.end()) commands_.erase(it);
}

// Proxies -------------------------------------------------------------------------------

void Facade::AddProxy(std::unique_ptr<Proxy> proxy) {
  if (!proxy) throw NullReference("Facade::RegisterProxy: no proxy");
  const std::string name = proxy->Name();
  if (HasProxy(name)) {
    Log::Warning("Facade: proxy " + Quoted(name) + " registered again; the earlier one is removed");
    // The returned owner is discarded, so the earlier proxy gets OnRemove and is destroyed before
    // the new one goes in.
    RemoveProxy(name);
  }
  // Taken before the pointer is moved; the object itself stays where it is.
  Proxy& registered = *proxy;
  proxies_.emplace(name, std::move(proxy));
  // Runs once the proxy is in the map, so OnRegister can look it up. If it throws, the proxy stays
  // registered.
  Guard(typeid(registered), "in OnRegister", [&] { registered.OnRegister(); });
}

Proxy* Facade::RetrieveProxy(std::string_view name) const {
  auto it = proxies_.find(name);
  if (it == proxies_.end()) {
    Log::Warning("Facade: no proxy named " + Quoted(name));
    return nullptr;
  }
  return it->second.get();
}

bool Facade::HasProxy(std::string_view name) const {
  return proxies_.contains(name);
}

// Hands ownership to the caller; ignoring the result destroys the proxy. It is out of the map
// before OnRemove runs, so a lookup from there no longer finds it.
std::unique_ptr<Proxy> Facade::RemoveProxy(std::string_view name) {
  auto it = proxies_.find(name);
  if (it == proxies_.end()) return nullptr;
  std::unique_ptr<Proxy> proxy = std::move(it->second);
  proxies_.erase(it);
  const Proxy& removed = *proxy;
  Guard(typeid(removed), "in OnRemove", [&] { proxy->OnRemove(); });
  return proxy;
}

// Mediators -----------------------------------------------------------------------------

const Facade::MediatorEntry* Facade::FindMediator(std::string_view name) const {
  auto it = std::find_if(mediators_.begin(), mediators_.end(), [&](const MediatorEntry& entry) {
    return entry.mediator->Name() == name;
  });
  // Points into mediators_, so use it before the list changes.
  return it == mediators_.end() ? nullptr : &*it;
}

// A duplicate name keeps the first mediator and destroys the new one without OnRegister, the
// opposite of what AddProxy does.
bool Facade::AddMediator(std::unique_ptr<Mediator> mediator) {
  if (!mediator) throw NullReference("Facade::RegisterMediator: no mediator");
  if (HasMediator(mediator->Name())) {
    Log::Warning("Facade: mediator " + Quoted(mediator->Name()) +
                 " is already registered; the second one is dropped");
    return false;
  }
  MediatorEntry entry;
  const Mediator& listed = *mediator;
  // If this throws, the interests stay empty: the mediator is still registered but receives
  // nothing.
  Guard(typeid(listed), "in ListNotificationInterests",
        [&] { entry.interests = mediator->ListNotificationInterests(); });
  // Listed twice still means delivered once.
  std::vector<std::string> unique;
  // The first mention keeps its place: "a", "b", "a" becomes "a", "b".
  for (std::string& name : entry.interests) {
    if (std::find(unique.begin(), unique.end(), name) == unique.end()) {
      unique.push_back(std::move(name));
    }
  }
  entry.interests = std::move(unique);
  entry.mediator = std::move(mediator);
  Mediator& registered = *entry.mediator;
  // The same list is kept in the entry, so RemoveMediator knows which observer lists to clean
  // without asking the mediator again.
  for (const std::string& name : entry.interests) observers_[name].push_back(&registered);
  mediators_.push_back(std::move(entry));
  Guard(typeid(registered), "in OnRegister", [&] { registered.OnRegister(); });
  return true;
}

Mediator* Facade::RetrieveMediator(std::string_view name) const {
  const MediatorEntry* entry = FindMediator(name);
  if (!entry) {
    Log::Warning("Facade: no mediator named " + Quoted(name));
    return nullptr;
  }
  return entry->mediator.get();
}

bool Facade::HasMediator(std::string_view name) const {
  return FindMediator(name) != nullptr;
}

bool Facade::RemoveMediator(std::string_view name) {
  auto it = std::find_if(mediators_.begin(), mediators_.end(), [&](const MediatorEntry& entry) {
    return entry.mediator->Name() == name;
  });
  if (it == mediators_.end()) return false;
  // Takes over ownership, so the mediator is still alive for OnRemove after its entry is erased.
  MediatorEntry entry = std::move(*it);
  mediators_.erase(it);
  Mediator* removed = entry.mediator.get();
  for (const std::string& interest : entry.interests) {
    auto list = observers_.find(interest);
    if (list == observers_.end()) continue;
    std::erase(list->second, removed);
    // A name nobody listens to any more leaves the map, so the next send finds no list to copy.
    if (list->second.empty()) observers_.erase(list);
  }
  // Already unlisted, so a notification sent from OnRemove does not come back to this mediator.
  Guard(typeid(*removed), "in OnRemove", [&] { removed->OnRemove(); });
  // A send under way may still hold it in its list of receivers.
  if (sendDepth_ > 0) retired_.push_back(std::move(entry.mediator));
  return true;
}

// Sending -------------------------------------------------------------------------------

void Facade::SendNotification(const std::string& name, std::any body, const std::string& type) {
  // The notification is a temporary that lives until delivery ends; a handler must copy what it
  // wants to keep.
  NotifyObservers(Notification(name, std::move(body), type));
}

void Facade::NotifyObservers(const Notification& notification) {
  const std::string& name = notification.Name();
  // With 64 sends active, the next one nested inside them is dropped and the outer ones carry on.
  if (sendDepth_ >= kMaxSendDepth) {
    Log::Error("Facade: " + Quoted(name) + " sent " + std::to_string(kMaxSendDepth) +
               " levels deep inside other notifications; dropped");
    return;
  }
  // Matched by the decrement at the end; handler exceptions are caught on the way, so they cannot
  // skip it.
  ++sendDepth_;
  const std::string what = "on " + Quoted(name);

  if (auto it = commands_.find(name); it != commands_.end()) {
    // A copy: the command may rebind or remove its own name.
    CommandFactory factory = it->second;
    std::unique_ptr<Command> command;
    try {
      command = factory();
      if (!command) Log::Error("Facade: the factory bound to " + Quoted(name) + " made no command");
    } catch (const std::exception& error) {
      Log::Error("Facade: the factory bound to " + Quoted(name) + " threw: " + error.what());
    } catch (...) {
      Log::Error("Facade: the factory bound to " + Quoted(name) +
                 " threw a non-standard exception");
    }
    // The command is destroyed at the end of this block, before the mediators hear of the
    // notification.
    if (command) {
      const Command& made = *command;
      Guard(typeid(made), what, [&] { command->Execute(notification); });
    }
  }

  // Looked up after the command has run, so a mediator registered by that command still receives
  // this notification.
  if (auto it = observers_.find(name); it != observers_.end()) {
    // The receivers as the send began: registrations and removals by the handlers take
    // effect after this notification.
    const std::vector<Mediator*> receivers = it->second;
    for (Mediator* mediator : receivers) {
      Guard(typeid(*mediator), what, [&] { mediator->HandleNotification(notification); });
    }
  }

  // Only the outermost send gets to 0, and by then no receiver list that could name a retired
  // mediator is in use.
  if (--sendDepth_ == 0 && !retired_.empty()) {
    // Moved out first: a destructor that sends or removes must not find the list mid-clear.
    std::vector<std::unique_ptr<Mediator>> done = std::move(retired_);
    retired_.clear();
  }
}

// Only logs; kind is the word put before the quoted name, and wanted supplies the class name that
// ends the message.
void Facade::ReportWrongClass(const char* kind, std::string_view name,
                              const std::type_info& wanted) {
  Log::Error("Facade: " + std::string(kind) + " " + Quoted(name) + " is not a " +
             detail::TypeName(wanted));
}

}  // namespace engine
