#include "game/core/Singleton.h"

#include <algorithm>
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

// The resets joined with Join(), in the order they joined.
std::vector<void (*)()>& Joined() {
  static auto* joined = new std::vector<void (*)()>();
  return *joined;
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

bool Join(void (*reset)()) {
  std::vector<void (*)()>& joined = Joined();
  if (std::find(joined.begin(), joined.end(), reset) == joined.end()) joined.push_back(reset);
  return true;
}

void ResetAll() {
  // By index: a reset may make another holder join.
  for (std::size_t i = Joined().size(); i-- > 0;) Joined()[i]();
  ShutdownAll();
}

}  // namespace Singletons
