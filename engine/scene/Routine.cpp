/*
 * Gives Routine sole ownership of its coroutine frame, destroying a held frame on destruction or
 * move assignment.
 */
#include "engine/scene/Routine.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

}  // namespace engine
