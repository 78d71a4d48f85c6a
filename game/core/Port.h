#pragma once
/// Port<I>: where a lower folder reaches the one implementation of I that a folder above it
/// provides. The composition root hands it over with Use() before the first frame; Get()
/// throws naming I until then; Singletons::ResetAll() empties every port. I names itself
/// with `static constexpr const char* kPortName`. Main thread only.
///
/// Every port that the linked code can Get() is known to Ports::Unset(), so start-up can
/// name all the missing ones at once instead of failing at the first call.
#include <stdexcept>
#include <string>
#include <vector>

namespace Ports {
/// Records a port (once per interface, before main). Returns true.
bool Declare(const char* name, bool (*isSet)(), void (*reset)());
/// The names of the declared ports that have nothing handed over, sorted.
std::vector<std::string> Unset();
/// Empties every port (joined to Singletons::ResetAll()).
void ResetAll();
}  // namespace Ports

template <class I>
class Port {
 public:
  /// Borrowed until the next Use, Reset or Singletons::ResetAll().
  static void Use(I& implementation) {
    (void)declared_;
    Slot() = &implementation;
  }
  static I& Get() {
    (void)declared_;
    if (!Slot()) throw std::logic_error(std::string("no ") + I::kPortName + " handed over");
    return *Slot();
  }
  static bool IsSet() { return Slot() != nullptr; }
  /// Empties the port if it still holds `implementation` (an implementation going away).
  static void Release(const I& implementation) {
    if (Slot() == &implementation) Slot() = nullptr;
  }
  static void Reset() { Slot() = nullptr; }

 private:
  static I*& Slot() {
    static I* slot = nullptr;
    return slot;
  }
  static inline const bool declared_ = Ports::Declare(I::kPortName, &IsSet, &Reset);
};
