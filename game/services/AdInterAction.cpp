/*
 * Answers the caller when an interstitial closes and keeps the placement loaded by asking
 * AdManager for the next ad after a close or an error.
 */
#include "game/services/AdInterAction.h"

#include "engine/timer/Timers.h"
#include "game/core/GameGlobalData.h"
#include "game/services/AdManager.h"

AdInterAction::AdInterAction() {
  // The listeners capture this and are copied into AdArgs, so the action must outlive them;
  // AdManager's _actions owns it.
  _event.OnLoad = [this](const std::string& id) { OnLoad(id); };
  _event.OnClick = [this](const std::string& id) { OnClick(id); };
  _event.OnShow = [this](const std::string& id) { OnShow(id); };
  _event.OnClose = [this](const std::string& id) { OnClose(id); };
  _event.OnError = [this](const std::string& id, const std::string& msg) { OnError(id, msg); };
}

void AdInterAction::OnLoad(const std::string& id) {
  AdAction::OnLoad(id);
}

void AdInterAction::OnClose(const std::string& id) {
  (void)id;
  // A close with no show pending pays nobody but still reloads.
  if (_showPending) {
    if (AdCompleteCallback callback = TakeCompletion()) callback(true);
  }
  Tarnwick::AdManager::Instance().LoadInterstitial(GameGlobalData::AD_INTER);
}

void AdInterAction::OnError(const std::string& id, const std::string& msg) {
  (void)id, (void)msg;
  engine::Timers::Current().After(_reloadTime, [] {
    Tarnwick::AdManager::Instance().LoadInterstitial(GameGlobalData::AD_INTER);
  });
}
