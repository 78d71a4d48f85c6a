#include "game/core/Singleton.h"

#include <vector>

namespace Singletons {
namespace {

struct Entry {
  bool (*exists)();
  void (*reset)();
};

// Never destroyed: singletons may still be made during static destruction.
std::vector<Entry>& Entries() {
  static auto* entries = new std::vector<Entry>();
  return *entries;
}

}  // namespace

void Register(bool (*exists)(), void (*reset)()) {
  Entries().push_back({exists, reset});
}

void ShutdownAll() {
  // A destructor may touch (and so remake) an instance dropped before it: go again
  // until none is left, a few rounds at most.
  for (int round = 0; round < 4; ++round) {
    bool any = false;
    const std::vector<Entry>& entries = Entries();
    for (std::size_t i = entries.size(); i-- > 0;) {
      const Entry entry = entries[i];  // a reset may register a new class
      if (entry.exists()) {
        any = true;
        entry.reset();
      }
    }
    if (!any) return;
  }
}

}  // namespace Singletons
