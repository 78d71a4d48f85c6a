#pragma once
// A booted engine with the core's layout types, the hub and fresh singletons; the
// screen manager's layers on request, and a recorder of notifications with their time.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/testing/NotificationRecorder.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRegistry.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/BehviourObjectPoolMgr.h"
#include "game/core/GameDataHelper.h"
#include "game/core/RegisterLayoutComponent.h"
#include "game/core/Singleton.h"
#include "game/core/effects/EffectHelper.h"
#include "game/core/float/FloatItemMgr.h"
#include "game/core/sound/AudioManager.h"
#include "game/core/sprites/SpriteResHelper.h"
#include "game/core/ui/UIViewManager.h"
#include "tests/game/FolderLayoutTypes.h"

namespace screens_test {

using Heard = engine::testing::HeardNotification;

/// A layout built from JSON under a parent.
inline engine::GameObject* Build(const nlohmann::json& tree, engine::Transform* parent) {
  return engine::LayoutLoader::Instantiate(engine::Scene::Active(), tree, parent, "test",
                                           engine::LayoutRegistry::Shared());
}

inline void ResetCoreSingletons() {
  Singletons::ResetAll();
}

class ScreensFixture : public ::testing::Test {
 protected:
  ScreensFixture() {
    ResetCoreSingletons();
    InstallLayoutTypes({&RegisterCoreLayoutComponents});
  }
  ~ScreensFixture() override { ResetCoreSingletons(); }

  UIViewManager& Manager() { return UIViewManager::Instance(); }

  /// The layers start-up makes, with the blocker on 70.
  void SpawnLayers() {
    for (int id : {20, 50, 60, 80, 90, 100, 110, 130}) {
      Manager().SpawnLayer(id, id, UIViewManager::Type::UI);
    }
    for (int id : {70, 75, 120}) Manager().SpawnLayer(id, id, UIViewManager::Type::Sprite);
    Manager().SetSpriteMark(70);
  }

  /// Records these notifications with the seconds since the fixture began.
  void Listen(std::vector<std::string> names) {
    ApplicationFacade::Instance().RegisterMediator(
        std::make_unique<engine::testing::NotificationRecorder>(heard, std::move(names),
                                                                "HeardRecorder"));
  }
  double Now() const { return engine::Time::RealtimeSinceStartup() - origin; }
  /// Steps frames until `seconds` since the fixture began.
  void RunUntil(double seconds) {
    while (Now() + 1e-6 < seconds) app.Step();
  }

  engine::testing::TestApp app;
  double origin = engine::Time::RealtimeSinceStartup();
  std::vector<Heard> heard;
};

}  // namespace screens_test
