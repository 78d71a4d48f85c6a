/*
 * Keeps one list of the declared ports, each with its own test and reset function, so that all of
 * them can be checked or emptied without knowing their types.
 */
#include "game/core/Port.h"

#include <algorithm>

#include "game/core/Singleton.h"

namespace Ports {
namespace {

struct Entry {
  const char* name;
  bool (*isSet)();
  void (*reset)();
};

// Filled before main by the ports' static members; never destroyed.
std::vector<Entry>& Entries() {
  // Created by the first Declare, whichever source file's static members happen to run first.
  static auto* entries = new std::vector<Entry>();
  return *entries;
}

}  // namespace

bool Declare(const char* name, bool (*isSet)(), void (*reset)()) {
  Entries().push_back({name, isSet, reset});
  return Singletons::Join(&ResetAll);
}

std::vector<std::string> Unset() {
  std::vector<std::string> names;
  for (const Entry& entry : Entries()) {
    if (!entry.isSet()) names.emplace_back(entry.name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

void ResetAll() {
  for (const Entry& entry : Entries()) entry.reset();
}

}  // namespace Ports
