#include "engine/app/SceneScriptHost.h"

#include "engine/android/AdSdkSimulator.h"
#include "engine/android/AndroidPlatform.h"
#include "engine/app/Application.h"
#include "engine/app/StateSnapshot.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/render/WindowLoop.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

std::optional<Vector2> SceneScriptHost::ScreenPointOf(const std::string& path) {
  GameObject* object = app_.GetScene().Find(path);
  if (!object) return std::nullopt;
  if (auto* rect = dynamic_cast<RectTransform*>(&object->GetTransform())) {
    return rect->ScreenRect().Center();
  }
  const Camera* camera = Camera::Main();
  if (!camera) return std::nullopt;
  const Vector3 screen = camera->WorldToScreenPoint(object->GetTransform().Position());
  return Vector2{screen.x, screen.y};
}

std::optional<std::string> SceneScriptHost::TextOf(const std::string& path) {
  GameObject* object = app_.GetScene().Find(path);
  if (!object) return std::nullopt;
  if (auto* text = object->GetComponent<Text>()) return text->GetText();
  if (auto* mesh = object->GetComponent<TextMesh>()) return mesh->GetText();
  return std::nullopt;
}

void SceneScriptHost::SetNextVideo(const std::string& outcome) {
  using android::AdEvent;
  auto& ads = app_.GetAndroid().Ads();
  if (outcome == "reward") {
    ads.ScriptShow({AdEvent::Shown, AdEvent::VideoComplete, AdEvent::Closed});
  } else if (outcome == "close") {
    ads.ScriptShow({AdEvent::Shown, AdEvent::Closed});
  } else {
    ads.ScriptShow({AdEvent::Error});
  }
}

bool SceneScriptHost::Screenshot(const std::string& file) {
  return SaveScreenshot(app_.GetRenderWorld(), file);
}

std::string SceneScriptHost::StateJson() { return StateSnapshot::Json(); }

}  // namespace engine
