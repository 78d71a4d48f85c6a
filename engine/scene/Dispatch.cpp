/*
 * Supplies the class names and error lines that Dispatch logs when a message throws.
 */
#include "engine/scene/Dispatch.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/base/Log.h"

namespace engine {

std::string ClassName(const Object& object) {
  const char* mangled = typeid(object).name();
  int status = 0;
  // __cxa_demangle allocates its result with malloc, hence the free deleter; on failure the
  // mangled name is used.
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  // Drop namespaces: logs name the class the way its source file does.
  if (auto colon = name.rfind("::"); colon != std::string::npos && name.find('<') == std::string::npos) {
    // "engine::DrawLayer" becomes "DrawLayer"; names with '<' stay whole, as the last "::" may lie
    // inside a template argument.
    name.erase(0, colon + 2);
  }
  return name;
}

namespace detail {

void Dispatch::Report(const Object& target, const char* message, const char* what) {
  Log::Error(ClassName(target) + "." + message + ": " + what);
}

}  // namespace detail
}  // namespace engine
