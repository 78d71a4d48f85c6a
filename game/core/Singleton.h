#pragma once
/// One process-wide instance per class, created on the first Instance() call through the
/// class's parameterless constructor (which may be private: befriend Singleton<T>).
/// Main thread only; ResetForTests() drops the instance so the next call builds a fresh one.
///
/// The instances hold scene objects and handles into the engine, so they must go before
/// the engine does: the program calls Singletons::ShutdownAll() at the end of the run,
/// which drops them newest first, instead of leaving them to static destruction.
#include <memory>

///
/// Process-wide state that is not a Singleton<T> (the hub, static holders) joins the same
/// registry at its first use with Singletons::Join(), so that tests reset every game
/// singleton with one call, Singletons::ResetAll().
namespace Singletons {
/// Drops every instance, in the reverse order of their classes' first creation.
/// Instances made again while doing so are dropped too.
void ShutdownAll();
/// Called once per class, at its first creation.
void Register(bool (*exists)(), void (*reset)());
/// Joins `reset` to ResetAll(); joining again does nothing. Returns true, for a
/// function-local `static const bool` that joins on first use.
bool Join(void (*reset)());
/// For tests: resets everything that joined (newest first: the hub and holders point into
/// the instances), then drops every instance as ShutdownAll() does.
void ResetAll();
}  // namespace Singletons

template <class T>
class Singleton {
 public:
  static T& Instance() {
    std::unique_ptr<T>& slot = Slot();
    if (!slot) {
      static const bool registered = (Singletons::Register(&HasInstance, &ResetForTests), true);
      (void)registered;
      slot.reset(new T());
    }
    return *slot;
  }
  /// Whether Instance() has made it (a snapshot or a teardown must not create one).
  static bool HasInstance() { return Slot() != nullptr; }
  static void ResetForTests() { Slot().reset(); }

 protected:
  Singleton() = default;
  ~Singleton() = default;

 private:
  static std::unique_ptr<T>& Slot() {
    static std::unique_ptr<T> slot;
    return slot;
  }
};

namespace Tarnwick {
/// The same facility under the namespace of the publisher-side managers.
template <class T>
using Singleton = ::Singleton<T>;
}  // namespace Tarnwick
