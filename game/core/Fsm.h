#pragma once
/// Finite state machines over one owner object. A machine holds one instance of each of
/// its state classes; the current state gets enter, per-frame update, leave and destroy
/// calls and may subscribe handlers to integer events. Machines are made, ticked and
/// destroyed by FsmManager (the boss's skills use one). Main thread only.
///
/// Misuse throws std::logic_error: two states of one class, starting or changing to a
/// state the machine lacks, changing or firing events while not running.
#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/mvc/Notification.h"

namespace Vorskel::Framework::Fsm {

template <class T>
class FsmState;
template <class T>
class Fsm;

/// The full class name of a type, as machines and states are named.
inline std::string FullName(const std::type_info& type) {
  return engine::detail::TypeName(type);
}

/// What the manager knows of every machine, whatever its owner type.
class FsmBase {
 public:
  virtual ~FsmBase() = default;
  virtual std::type_index ownerType() const = 0;
  virtual int fsmStateCount() const = 0;
  virtual bool isRunning() const = 0;
  virtual bool isDestroyed() const = 0;
  /// Empty while not running.
  virtual std::string currentStateName() const = 0;
  virtual float currentStateTime() const = 0;
  /// elapseSeconds is scaled frame time (it counts into the state time), realElapseSeconds
  /// unscaled.
  virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
  virtual void Shutdown() = 0;
};

/// The machine as its states see it.
template <class T>
class IFsm : public FsmBase {
 public:
  virtual T& owner() const = 0;
  virtual FsmState<T>* currentState() const = 0;

  template <class TState>
  void Start() {
    StartState(typeid(TState), true);
  }
  /// A state the machine lacks is logged ("FSM State Start is null: ...") and ignored.
  void Start(const std::type_info& type) { StartState(type, false); }
  template <class TState>
  bool HasState() const {
    return FindState(typeid(TState)) != nullptr;
  }
  template <class TState>
  TState* GetState() const {
    return dynamic_cast<TState*>(FindState(typeid(TState)));
  }
  FsmState<T>* GetState(const std::type_info& type) const { return FindState(type); }
  virtual std::vector<FsmState<T>*> GetAllStates() const = 0;
  void GetAllStates(std::vector<FsmState<T>*>& results) const {
    results.clear();
    for (FsmState<T>* s : GetAllStates()) results.push_back(s);
  }
  void FireEvent(const std::any& sender, int eventId) { FireEvent(sender, eventId, std::any()); }
  virtual void FireEvent(const std::any& sender, int eventId, const std::any& userData) = 0;

 protected:
  virtual void StartState(const std::type_info& type, bool strict) = 0;
  virtual FsmState<T>* FindState(const std::type_info& type) const = 0;
};

/// A handler of one event id: (machine, sender, user data).
template <class T>
using FsmEventHandler = std::function<void(IFsm<T>&, const std::any&, const std::any&)>;

/// One state of a machine over T. Override the hooks you need; the base OnDestroy drops
/// the event handlers.
template <class T>
class FsmState {
 public:
  virtual ~FsmState() = default;

  virtual void OnInit(IFsm<T>& fsm) { (void)fsm; }
  virtual void OnEnter(IFsm<T>& fsm) { (void)fsm; }
  virtual void OnUpdate(IFsm<T>& fsm, float elapseSeconds, float realElapseSeconds) {
    (void)fsm, (void)elapseSeconds, (void)realElapseSeconds;
  }
  virtual void OnLeave(IFsm<T>& fsm, bool isShutdown) { (void)fsm, (void)isShutdown; }
  virtual void OnDestroy(IFsm<T>& fsm) {
    (void)fsm;
    m_EventHandlers.clear();
  }

  /// Adds a handler for eventId; returns its token for UnsubscribeEvent.
  int SubscribeEvent(int eventId, FsmEventHandler<T> handler) {
    int token = ++nextToken_;
    for (auto& entry : m_EventHandlers) {
      if (entry.id == eventId) {
        entry.handlers.emplace_back(token, std::move(handler));
        return token;
      }
    }
    m_EventHandlers.push_back({eventId, {{token, std::move(handler)}}});
    return token;
  }
  /// Removes the handler of that token; unknown ids and tokens are ignored.
  void UnsubscribeEvent(int eventId, int token) {
    for (auto& entry : m_EventHandlers) {
      if (entry.id != eventId) continue;
      std::erase_if(entry.handlers, [token](const auto& h) { return h.first == token; });
    }
  }

  /// The state's shortcut to Fsm<T>::ChangeState.
  template <class TState>
  void ChangeState(IFsm<T>& fsm) {
    auto* machine = dynamic_cast<Fsm<T>*>(&fsm);
    if (!machine) throw std::logic_error("FsmState::ChangeState: not a Fsm of this owner");
    machine->template ChangeState<TState>();
  }

  /// Runs the handlers of eventId in subscription order.
  void OnEvent(IFsm<T>& fsm, const std::any& sender, int eventId, const std::any& userData) {
    for (const auto& entry : m_EventHandlers) {
      if (entry.id != eventId) continue;
      auto handlers = entry.handlers;  // a handler may unsubscribe while we run
      for (const auto& h : handlers) h.second(fsm, sender, userData);
      return;
    }
  }

 private:
  struct Entry {
    int id;
    std::vector<std::pair<int, FsmEventHandler<T>>> handlers;
  };
  std::vector<Entry> m_EventHandlers;
  int nextToken_ = 0;
};

template <class T>
class Fsm final : public IFsm<T> {
 public:
  /// Adds the states in order, each keyed by its class, calling its OnInit as it is added
  /// (an OnInit sees only the states before it). Not running afterwards.
  Fsm(T& owner, std::vector<std::unique_ptr<FsmState<T>>> states) : owner_(&owner) {
    for (auto& state : states) {
      if (!state) throw std::logic_error("Fsm: a state is missing");
      std::type_index key(typeid(*state));
      for (const auto& s : states_) {
        if (s.first == key)
          throw std::logic_error("Fsm: two states of class " + FullName(typeid(*state)));
      }
      states_.emplace_back(key, std::move(state));
      states_.back().second->OnInit(*this);
    }
  }

  std::type_index ownerType() const override { return typeid(T); }
  T& owner() const override { return *owner_; }
  int fsmStateCount() const override { return static_cast<int>(states_.size()); }
  bool isRunning() const override { return current_ != nullptr; }
  bool isDestroyed() const override { return destroyed_; }
  FsmState<T>* currentState() const override { return current_; }
  std::string currentStateName() const override {
    return current_ ? FullName(typeid(*current_)) : std::string();
  }
  float currentStateTime() const override { return time_; }

  /// Leaves the current state and enters TState (also when TState is current).
  template <class TState>
  void ChangeState() {
    FsmState<T>* target = FindState(typeid(TState));
    if (!target) throw std::logic_error("Fsm::ChangeState: no state " + FullName(typeid(TState)));
    if (!current_) throw std::logic_error("Fsm::ChangeState: the machine is not running");
    current_->OnLeave(*this, false);
    time_ = 0;
    current_ = target;
    current_->OnEnter(*this);
  }

  std::vector<FsmState<T>*> GetAllStates() const override {
    std::vector<FsmState<T>*> all;
    for (const auto& s : states_) all.push_back(s.second.get());
    return all;
  }

  void FireEvent(const std::any& sender, int eventId, const std::any& userData) override {
    if (!current_) throw std::logic_error("Fsm::FireEvent: the machine is not running");
    current_->OnEvent(*this, sender, eventId, userData);
  }
  using IFsm<T>::FireEvent;

  void Update(float elapseSeconds, float realElapseSeconds) override {
    if (!current_) return;
    time_ += elapseSeconds;
    current_->OnUpdate(*this, elapseSeconds, realElapseSeconds);
  }

  void Shutdown() override {
    if (current_) {
      FsmState<T>* leaving = current_;
      current_ = nullptr;
      time_ = 0;
      leaving->OnLeave(*this, true);
    }
    for (auto& s : states_) s.second->OnDestroy(*this);
    // A state may be shutting its own machine down from inside its update: keep the
    // state objects alive as long as the machine.
    for (auto& s : states_) destroyedStates_.push_back(std::move(s.second));
    states_.clear();
    destroyed_ = true;
  }

 protected:
  void StartState(const std::type_info& type, bool strict) override {
    FsmState<T>* state = FindState(type);
    if (!state) {
      if (strict) throw std::logic_error("Fsm::Start: no state " + FullName(type));
      engine::Log::Message("FSM State Start is null: " + FullName(type));
      return;
    }
    current_ = state;
    time_ = 0;
    current_->OnEnter(*this);
  }

  FsmState<T>* FindState(const std::type_info& type) const override {
    std::type_index key(type);
    for (const auto& s : states_) {
      if (s.first == key) return s.second.get();
    }
    return nullptr;
  }

 private:
  T* owner_;
  std::vector<std::pair<std::type_index, std::unique_ptr<FsmState<T>>>> states_;
  std::vector<std::unique_ptr<FsmState<T>>> destroyedStates_;
  FsmState<T>* current_ = nullptr;
  float time_ = 0;
  bool destroyed_ = false;
};

}  // namespace Vorskel::Framework::Fsm
