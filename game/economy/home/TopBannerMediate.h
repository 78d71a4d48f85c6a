#pragma once
/// TopBannerMediate: the wallet texts (gold with a short pop, gold per second, diamonds),
/// the relay of every gold change to the price colours of the main screen and the shop,
/// and the diamonds-by-video button (16 to 23 diamonds). Stays registered while the
/// banner is hidden, so its texts follow the wallet during a battle too.
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "game/core/ui/ScreenMediator.h"

class TopBannerView;
class TopBannerViewComponent;

class TopBannerMediate : public ScreenMediator<TopBannerView> {
 public:
  static constexpr const char* NAME = "TopBannerMediate";

  explicit TopBannerMediate(TopBannerView& view);

  std::vector<std::string> ListNotificationInterests() const override;
  void HandleNotification(const engine::Notification& notification) override;
  void OnRegister() override;
  /// Drops the listeners OnRegister put on the layout.
  void OnRemove() override;

  /// Gold per second: the board's earnings x speed-up rate x earning multiplier.
  static double SecondGold();
  void AddDiamondByVideo();

  /// Bounds of the video grant: lower inclusive, upper exclusive.
  int videoDiamondArr[2] = {16, 24};

 private:
  void SetGold();
  void SetSecondGold();
  void SetDiamond();

  engine::Tween _tween;
};
