/*
 * Sends through the hub looked up at each call; with no hub yet, this creates a plain Facade.
 */
#include "engine/mvc/Notifier.h"

#include <utility>

#include "engine/mvc/Facade.h"

namespace engine {

void Notifier::SendNotification(const std::string& name, std::any body,
                                const std::string& type) const {
  Facade::Instance().SendNotification(name, std::move(body), type);
}

Facade& Notifier::GetFacade() const {
  return Facade::Instance();
}

}  // namespace engine
