/*
 * Delivers each notification to exactly one receiver: the installed sender if there is one, else
 * the application facade.
 */
#include "game/services/ServicesNotifier.h"

#include "game/core/ApplicationFacade.h"
#include "game/core/Singleton.h"

namespace {
ServicesNotifier::Sender& Slot() {
  // Runs once, on the first use of the slot, so repeated calls don't join again.
  [[maybe_unused]] static const bool joined = Singletons::Join(&ServicesNotifier::ResetForTests);
  static ServicesNotifier::Sender sender;
  return sender;
}
}  // namespace

void ServicesNotifier::Install(Sender sender) {
  Slot() = std::move(sender);
}

void ServicesNotifier::Send(const std::string& name, const std::any& body) {
  // An empty std::function tests false; calling it would throw.
  if (Slot()) {
    Slot()(name, body);
  } else {
    ApplicationFacade::Instance().SendNotification(name, body);
  }
}

void ServicesNotifier::ResetForTests() {
  Slot() = nullptr;
}
