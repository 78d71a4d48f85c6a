#pragma once
// Coin counters at fixed points at the top of the screen, where the wallet's flights land
// when no top banner is up; Show() hands them over with a flight layer (120).
#include <optional>

#include "engine/base/Math.h"
#include "game/core/Port.h"
#include "game/core/float/FloatItemMgr.h"
#include "game/core/ui/UIViewManager.h"
#include "game/economy/wallet/ICoinCounters.h"

struct FixedCoinCounters : ICoinCounters {
  std::optional<engine::Vector2> GoldCounterPoint() const override {
    return engine::Vector2{-3, 8};
  }
  std::optional<engine::Vector2> DiamondCounterPoint() const override {
    return engine::Vector2{3, 8};
  }
  void Show() {
    UIViewManager& views = UIViewManager::Instance();
    if (!views.HasLayer(120)) views.SpawnLayer(120, 120, UIViewManager::Type::Sprite);
    FloatItemMgr::Instance().Init(&views.GetLayerTran(120));
    Port<ICoinCounters>::Use(*this);
  }
};
