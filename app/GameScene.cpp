#include "app/GameScene.h"

#include "engine/app/Application.h"
#include "engine/scene/Scene.h"
#include "game/core/GameManager.h"
#include "game/core/GameScene.h"
#include "game/core/ui/TipView.h"
#include "game/core/ui/UIViewManager.h"
#include "game/services/AnalyzeManager.h"
#include "game/services/ServicesStartup.h"
#include "game/services/UrlController.h"
#include "game/rewards/DailyFeatures.h"

namespace skymerge {
namespace {

// The start-up steps of the folders above core, in GameManager's order.
void WireSeams(engine::Scene& scene) {
  GameManagerSeams& seams = GameManager::seams;
  // The daily features put their proxies and command bodies in before the hub exists.
  DailyFeatures::Install();
  seams.startDailyManagers = [] { DailyFeatures::InitManagers(); };
  seams.saveManagers = [] { DailyFeatures::SaveManagers(); };
  seams.startServices = [&scene](GameManager& manager) {
    engine::GameObject& object = scene.CreateObject("UrlController");
    ServicesStartup::Run(manager.withOutSDK, &object.AddComponent<UrlController>());
  };
  seams.registerViews = [](UIViewManager& views) {
    views.RegisterView(std::make_unique<TipView>());
  };
  seams.uploadPlayTime = [] {
    AnalyzeManager::Instance().UploadMainTime();
    AnalyzeManager::Instance().UploadBattleTime();
  };
}

}  // namespace

void BuildGameScene(engine::Application& app) {
  engine::Scene& scene = app.GetScene();
  GameScene::CreateSceneObjects(scene);
  WireSeams(scene);
  // The desktop runs the simulated publisher SDK, so rewarded videos work as on a phone.
  GameScene::CreateGameManager(scene, /*isTest=*/false, /*withOutSDK=*/false);
}

}  // namespace skymerge
