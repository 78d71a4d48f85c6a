#pragma once
/// Command: the work bound to a notification name. The hub makes a new command from its
/// registered factory for every notification of that name, calls Execute once and
/// destroys it, so a command keeps no state between notifications. Execute may send
/// notifications; they are delivered at once, inside the call (depth-first).
#include "engine/mvc/Notification.h"
#include "engine/mvc/Notifier.h"

namespace engine {

class Command : public Notifier {
 public:
  virtual void Execute(const Notification& notification) = 0;
};

}  // namespace engine
