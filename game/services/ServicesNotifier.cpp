#include "game/services/ServicesNotifier.h"

#include "engine/base/Log.h"

namespace {
ServicesNotifier::Sender& Slot() {
  static ServicesNotifier::Sender sender;
  return sender;
}
}  // namespace

void ServicesNotifier::Install(Sender sender) {
  Slot() = std::move(sender);
}

void ServicesNotifier::Send(const std::string& name, const std::any& body) {
  if (!Slot()) {
    engine::Log::Warning("ServicesNotifier: no hub installed, dropped \"" + name + "\"");
    return;
  }
  Slot()(name, body);
}

void ServicesNotifier::ResetForTests() {
  Slot() = nullptr;
}
