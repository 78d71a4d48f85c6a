/*
 * Creates the wallet strip with its mediator and answers where its two counters lie in world
 * space, the target for flying coins. Both lookups share CounterPoint, and give nullopt while the
 * component, its transform or the main camera is missing.
 */
#include "game/economy/home/TopBannerView.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameGlobalData.h"
#include "game/economy/home/TopBannerMediate.h"

TopBannerView::~TopBannerView() {
  // Without this the port could keep pointing at a destroyed view.
  Port<ICoinCounters>::Release(*this);
}

TopBannerView::TopBannerView()
    : ScreenView({.layout = kLayout, .layer = GameGlobalData::LAYER_UI_50}) {}

std::unique_ptr<engine::Mediator> TopBannerView::MakeMediator() {
  return std::make_unique<TopBannerMediate>(*this);
}

std::optional<engine::Vector2> TopBannerView::GoldCounterPoint() const {
  return CounterPoint(component ? component->tranGold.Get() : nullptr);
}

std::optional<engine::Vector2> TopBannerView::DiamondCounterPoint() const {
  return CounterPoint(component ? component->tranDiamond.Get() : nullptr);
}

std::optional<engine::Vector2> TopBannerView::CounterPoint(const engine::Transform* counter) const {
  if (!counter) return std::nullopt;
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return std::nullopt;
  // A counter on a canvas is in design pixels; the coins fly in the world.
  const auto* rect = dynamic_cast<const engine::RectTransform*>(counter);
  // A plain transform is already in world space and needs no conversion, though the camera check
  // above still applies to it.
  if (!rect) return counter->Position().XY();
  const engine::Vector2 screen = rect->ScreenRect().Center();
  const engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  return engine::Vector2{world.x, world.y};
}
