#pragma once
/// The game's own ScreenOutside: rewarded videos on the ad manager's one video placement
/// (GameGlobalData::AD_VEDIO) with the screen's scene tag; web addresses to the
/// platform's browser, which this desktop build lacks (the address is logged). The wiring
/// hands one to Port<ScreenOutside> at start-up; tests that drive the simulated ad SDK do
/// the same.
#include "game/core/ui/ScreenOutside.h"

class GameOutside : public ScreenOutside {
 public:
  bool IsVideoLoaded(const std::string& tag) const override;
  void ShowVideo(const std::string& tag, std::function<void(bool)> onComplete) override;
  void OpenUrl(const std::string& url) override;
};
