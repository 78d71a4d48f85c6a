/*
 * Keeps the completion callback of the running show and hands it out once, leaving no show
 * pending.
 */
#include "game/services/AdAction.h"

#include "engine/base/Log.h"

void AdAction::BeginShow(AdCompleteCallback callback) {
  if (_showPending) {
    engine::Log::Warning("AdAction: a new show replaces one still pending; it ends unrewarded");
    if (AdCompleteCallback earlier = TakeCompletion()) earlier(false);
  }
  _onComplete = std::move(callback);
  _showPending = true;
}

void AdAction::OnLoad(const std::string& id) {
  (void)id;
  engine::Log::Message("+++++++++++++");
}

AdCompleteCallback AdAction::TakeCompletion() {
  AdCompleteCallback callback = std::move(_onComplete);
  // A moved-from std::function has an unspecified value, so only this assignment makes it surely
  // empty.
  _onComplete = nullptr;
  _showPending = false;
  return callback;
}
