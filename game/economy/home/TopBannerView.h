#pragma once
/// TopBannerView: the wallet strip at the top of the home screen, on UI layer 50, not a
/// popup. Loads "ui_topbannerview"; its first show registers TopBannerMediate. It tells
/// the wallet where its counters are on screen (ICoinCounters).
#include "game/core/ui/ScreenView.h"
#include "game/economy/home/TopBannerViewComponent.h"
#include "game/economy/wallet/ICoinCounters.h"

namespace engine {
class Transform;
}

class TopBannerView : public ScreenView<TopBannerViewComponent>, public ICoinCounters {
 public:
  static constexpr const char* kLayout = "ui_topbannerview";

  /// Takes itself back from the wallet when it was the counters handed over.
  ~TopBannerView() override;

  TopBannerView();

  /// The centres of tranGold / tranDiamond, turned from the screen into the world
  /// through the main camera (a counter that is not on a canvas gives its world
  /// position); nullopt before the layout is loaded.
  std::optional<engine::Vector2> GoldCounterPoint() const override;
  std::optional<engine::Vector2> DiamondCounterPoint() const override;

 protected:
  std::unique_ptr<engine::Mediator> MakeMediator() override;

 private:
  std::optional<engine::Vector2> CounterPoint(const engine::Transform* counter) const;
};
