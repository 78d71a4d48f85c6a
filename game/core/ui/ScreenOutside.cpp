#include "game/core/ui/ScreenOutside.h"

#include <stdexcept>

#include "game/core/Singleton.h"

namespace {
ScreenOutside* current = nullptr;
}  // namespace

void ScreenOutside::Use(ScreenOutside& outside) {
  // A reset between tests drops a fake the test owned.
  static const bool joined = Singletons::Join(&ResetForTests);
  (void)joined;
  current = &outside;
}

ScreenOutside& ScreenOutside::Get() {
  if (!current) throw std::logic_error("ScreenOutside: none handed over at start-up (Use)");
  return *current;
}

void ScreenOutside::ResetForTests() {
  current = nullptr;
}
