/*
 * Counts nested scopes; comparing exception counts, instead of testing for any, lets a scope
 * opened during another exception's unwinding still save.
 */
#include "game/core/SaveScope.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/store/KeyValueStore.h"

SaveScope::SaveScope() : uncaught_(std::uncaught_exceptions()) {
  ++depth_;
}

SaveScope::~SaveScope() {
  if (--depth_ > 0) return;
  if (std::uncaught_exceptions() > uncaught_) {
    engine::Log::Error("SaveScope: the step ended by an exception; its writes are not saved");
    return;
  }
  engine::KeyValueStore::Shared().Save();
}
