#include "app/GameScene.h"

#include "engine/app/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace skymerge {

void BuildGameScene(engine::Application& app) {
  engine::Scene& scene = app.GetScene();
  engine::GameObject& camera = scene.CreateObject("MainCamera");
  camera.SetTag("MainCamera");
  camera.GetTransform().SetPosition({0, 0, -10});
  camera.AddComponent<engine::Camera>();

  engine::GameObject& canvas = scene.CreateObject("MainCanvas");
  engine::RectTransform::Ensure(canvas);
  canvas.AddComponent<engine::Canvas>();

  scene.CreateObject("Point Light").AddComponent<engine::Light>();
}

}  // namespace skymerge
