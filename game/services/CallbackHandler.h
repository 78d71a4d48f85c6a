#pragma once
/// Receives the messages the Android side sends to the game by method name; the game
/// ignores all three.
#include <string>

#include "engine/scene/Behaviour.h"

namespace Vorskel {

class CallbackHandler : public engine::Behaviour {
 public:
  void ShareSuc(const std::string& context) { (void)context; }
  void ShareFail(const std::string& context) { (void)context; }
  void Init(const std::string& context) { (void)context; }
};

}  // namespace Vorskel
