/*
 * Prepares the scene in two calls: one makes the plain camera, canvas and light objects, the other
 * makes the manager and activates it, which starts the game. CreateSceneObjects therefore goes
 * first, so that start-up finds those objects in place.
 */
#include "game/core/startup/GameScene.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/startup/GameManager.h"

namespace GameScene {

void CreateSceneObjects(engine::Scene& scene) {
  engine::GameObject& camera = scene.CreateObject("MainCamera");
  camera.SetTag("MainCamera");
  camera.GetTransform().SetPosition({0, 0, -10});
  camera.AddComponent<engine::Camera>();

  engine::GameObject& canvas = scene.CreateObject("MainCanvas");
  engine::RectTransform::Ensure(canvas);
  canvas.AddComponent<engine::Canvas>();

  scene.CreateObject("Point Light").AddComponent<engine::Light>();
}

GameManager& CreateGameManager(engine::Scene& scene, GameParts& parts, bool isTest,
                               bool withOutSDK) {
  // Created inactive so the switches are set before its Awake runs.
  engine::GameObject& object = scene.CreateObject("GameManager");
  object.SetActive(false);
  GameManager& manager = object.AddComponent<GameManager>();
  manager.isTest = isTest;
  manager.withOutSDK = withOutSDK;
  manager.parts = &parts;
  // Awake runs inside this call, so each field it reads must be assigned above; without parts it
  // throws.
  object.SetActive(true);
  return manager;
}

}  // namespace GameScene
