/*
 * Connects the hub to the speed-up bank by passing each bound notification on to SpeedUpCommand.
 * The command itself keeps no state.
 */
#include "game/economy/offline/TimerCommand.h"

#include "engine/mvc/Facade.h"
#include "game/core/Commands.h"
#include "game/economy/offline/SpeedUpCommand.h"

// Register and Unregister both walk this one list, so a name added here is bound and unbound
// alike.
const std::vector<std::string>& TimerCommand::Names() {
  static const std::vector<std::string> names = {
      Commands::TIMER_SPEED_UP, Commands::TIMER_SPEED_INIT, Commands::TIMER_EARNING_RATE_UP};
  return names;
}

void TimerCommand::Register(engine::Facade& hub) {
  for (const std::string& name : Names()) hub.RegisterCommand<TimerCommand>(name);
}

void TimerCommand::Unregister(engine::Facade& hub) {
  for (const std::string& name : Names()) hub.RemoveCommand(name);
}

void TimerCommand::Execute(const engine::Notification& notification) {
  SpeedUpCommand::Execute(notification);
}
