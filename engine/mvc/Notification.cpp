/*
 * Turns type identities into readable names and logs a warning with them when a body is read as a
 * type it does not hold.
 */
#include "engine/mvc/Notification.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/base/Log.h"

namespace engine::detail {

std::string TypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle returns a malloc'd buffer, so the deleter is free.
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

void WarnBodyType(const std::string& notification, const std::type_info& wanted,
                  const std::type_info& held) {
  Log::Warning("notification \"" + notification + "\" carries " + TypeName(held) + ", not " +
               TypeName(wanted) + "; using the fallback");
}

}  // namespace engine::detail
