#pragma once
/// The interstitial action: a close reports true to the pending show's callback and loads
/// the interstitial placement again; a load error reloads it 10 seconds (scaled) later.
#include "game/services/AdAction.h"

class AdInterAction : public AdAction {
 public:
  AdInterAction();

  void OnLoad(const std::string& id) override;
  void OnClose(const std::string& id) override;
  void OnError(const std::string& id, const std::string& msg) override;
};
