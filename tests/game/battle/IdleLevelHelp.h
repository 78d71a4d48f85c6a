#pragma once
// A block spawner that lays nothing, for tests that place their own blocks or need only
// the block manager's pause state.
#include "game/battle/ILevelHelp.h"

namespace battle_test {

class IdleLevelHelp : public ILevelHelp {
 public:
  void OnInit() override {}
  void OnUpdate(float) override {}
  void ResleaseLevel() override {}
  void OnPause() override {}
  void OnResume() override {}
  void OnStop() override {}
};

}  // namespace battle_test
