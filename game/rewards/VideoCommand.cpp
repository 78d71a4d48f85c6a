/*
 * Binds the video-close notification to VipManager::OnVideoClose; Register and Unregister walk the
 * same Names list, but OnVideoClose tests the name again, so a name added here counts nothing
 * until it is accepted there too.
 */
#include "game/rewards/VideoCommand.h"

#include "engine/mvc/Facade.h"
#include "game/core/Commands.h"
#include "game/rewards/VipManager.h"

const std::vector<std::string>& VideoCommand::Names() {
  static const std::vector<std::string> names = {Commands::Video_Close};
  return names;
}

void VideoCommand::Register(engine::Facade& hub) {
  for (const std::string& name : Names()) hub.RegisterCommand<VideoCommand>(name);
}

void VideoCommand::Unregister(engine::Facade& hub) {
  for (const std::string& name : Names()) hub.RemoveCommand(name);
}

void VideoCommand::Execute(const engine::Notification& notification) {
  VipManager::OnVideoClose(notification);
}
