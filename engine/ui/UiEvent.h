#pragma once
/// UiEvent<Args...>: the listener list of a widget (a button's click, a slider's value).
/// Listeners added or removed while it is being invoked take effect after that
/// invocation. A listener that throws is logged and the others still run.
#include <cstddef>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

namespace engine {

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  /// Returns a token for RemoveListener.
  int AddListener(Listener listener) {
    const int token = next_++;
    listeners_.push_back({token, std::move(listener), false});
    return token;
  }
  void RemoveListener(int token) {
    for (Entry& entry : listeners_) {
      if (entry.token == token) entry.removed = true;
    }
    Compact();
  }
  void RemoveAllListeners() {
    for (Entry& entry : listeners_) entry.removed = true;
    Compact();
  }
  std::size_t ListenerCount() const {
    std::size_t n = 0;
    for (const Entry& entry : listeners_) n += entry.removed ? 0 : 1;
    return n;
  }

  void Invoke(Args... args) {
    // A snapshot: changes made by listeners apply from the next call on.
    std::vector<Listener> snapshot;
    snapshot.reserve(listeners_.size());
    for (const Entry& entry : listeners_) {
      if (!entry.removed) snapshot.push_back(entry.listener);
    }
    for (Listener& listener : snapshot) {
      try {
        listener(args...);
      } catch (const std::exception& e) {
        Log::Error(std::string("UiEvent listener threw: ") + e.what());
      } catch (...) {
        Log::Error("UiEvent listener threw an unknown exception");
      }
    }
  }

 private:
  struct Entry {
    int token;
    Listener listener;
    bool removed;
  };
  void Compact() {
    std::erase_if(listeners_, [](const Entry& e) { return e.removed; });
  }

  std::vector<Entry> listeners_;
  int next_ = 1;
};

}  // namespace engine
