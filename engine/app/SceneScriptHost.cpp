/*
 * Answers a script's questions about the running game: it resolves a name path to a game object
 * and reads a screen point or a text from it, and takes the open screens and the battle phase from
 * a state snapshot. FindObject is the shared first step of the path queries, with ParseSegment and
 * Pick handling one path level at a time. No lookup result is kept, so a query sees the scene as
 * it is at that call.
 */
#include "engine/app/SceneScriptHost.h"

#include <nlohmann/json.hpp>

#include "engine/android/AdSdkSimulator.h"
#include "engine/android/AndroidPlatform.h"
#include "engine/app/Application.h"
#include "engine/app/StateSnapshot.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/render/WindowLoop.h"
#include "engine/scene/Scene.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// "name" or "name[k]": the k-th active child of that name (k from 0).
struct Segment {
  std::string_view name;
  int index = 0;
};

// Item[2] gives the name Item and index 2; a name without brackets gets index 0. Anything but
// digits between the brackets yields nullopt. The name is a view into the caller's path, which
// must outlive the segment.
std::optional<Segment> ParseSegment(std::string_view text) {
  Segment segment{text, 0};
  if (!text.empty() && text.back() == ']') {
    const auto open = text.rfind('[');
    if (open == std::string_view::npos) return std::nullopt;
    int index = 0;
    for (char c : text.substr(open + 1, text.size() - open - 2)) {
      if (c < '0' || c > '9') return std::nullopt;
      index = index * 10 + (c - '0');
    }
    segment = {text.substr(0, open), index};
  }
  return segment;
}

GameObject* Pick(const std::vector<Transform*>& candidates, const Segment& segment) {
  int seen = 0;
  for (Transform* t : candidates) {
    GameObject& go = t->GetGameObject();
    // Hidden siblings are skipped before counting, so they use up no index. With three Items of
    // which the first is inactive, Item[0] is the second and Item[1] the third.
    if (go.Name() != segment.name || !go.ActiveInHierarchy()) continue;
    if (seen++ == segment.index) return &go;
  }
  return nullptr;
}

}  // namespace

GameObject* SceneScriptHost::FindObject(const std::string& path) {
  Scene& scene = app_.GetScene();
  // Without a bracket the whole path goes to Scene::Find. One bracket anywhere switches to the
  // walk below, where the first segment must be a root and a plain segment means its first active
  // match.
  if (path.find('[') == std::string::npos) return scene.Find(path);
  std::vector<Transform*> level;
  for (GameObject* root : scene.Roots()) level.push_back(&root->GetTransform());
  GameObject* found = nullptr;
  std::string_view rest = path;
  while (!rest.empty()) {
    const auto slash = rest.find('/');
    auto segment = ParseSegment(rest.substr(0, slash));
    rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    if (!segment) return nullptr;
    found = Pick(level, *segment);
    if (!found) return nullptr;
    level.clear();
    for (int i = 0; i < found->ChildObjectCount(); ++i) {
      level.push_back(&found->ChildObject(i).GetTransform());
    }
  }
  return found;
}

std::optional<Vector2> SceneScriptHost::ScreenPointOf(const std::string& path) {
  GameObject* object = FindObject(path);
  if (!object) return std::nullopt;
  if (auto* rect = dynamic_cast<RectTransform*>(&object->GetTransform())) {
    return rect->ScreenRect().Center();
  }
  const Camera* camera = Camera::Main();
  // Same answer as for a missing object, so RunScript reports both as no object.
  if (!camera) return std::nullopt;
  const Vector3 screen = camera->WorldToScreenPoint(object->GetTransform().Position());
  return Vector2{screen.x, screen.y};
}

std::optional<std::string> SceneScriptHost::TextOf(const std::string& path) {
  GameObject* object = FindObject(path);
  if (!object) return std::nullopt;
  // The input field is asked first, so its value wins if the object also carries a Text.
  if (auto* field = object->GetComponent<InputField>()) return field->GetText();
  if (auto* text = object->GetComponent<Text>()) return text->GetText();
  if (auto* mesh = object->GetComponent<TextMesh>()) return mesh->GetText();
  return std::nullopt;
}

bool SceneScriptHost::IsActive(const std::string& path) {
  return FindObject(path) != nullptr;
}

std::vector<std::string> SceneScriptHost::OpenScreens() {
  std::vector<std::string> names;
  const nlohmann::json state = StateSnapshot::Build();
  const auto screens = state.find("screens");
  // A snapshot without a screens array gives an empty list, which makes a no-screen condition
  // hold.
  if (screens == state.end() || !screens->is_array()) return names;
  for (const nlohmann::json& name : *screens) {
    if (name.is_string()) names.push_back(name.get<std::string>());
  }
  return names;
}

std::optional<std::string> SceneScriptHost::BattlePhase() {
  const nlohmann::json state = StateSnapshot::Build();
  const auto battle = state.find("battle");
  if (battle == state.end() || !battle->is_object()) return std::nullopt;
  const auto phase = battle->find("phase");
  // The type is checked before get, which throws if the value is not a string.
  if (phase == battle->end() || !phase->is_string()) return std::nullopt;
  return phase->get<std::string>();
}

void SceneScriptHost::SetNextVideo(const std::string& outcome) {
  using android::AdEvent;
  auto& ads = app_.GetAndroid().Ads();
  if (outcome == "reward") {
    ads.ScriptShow({AdEvent::Shown, AdEvent::VideoComplete, AdEvent::Closed});
  } else if (outcome == "close") {
    ads.ScriptShow({AdEvent::Shown, AdEvent::Closed});
  } else {
    // Any other word ends in an error event; of those, ParseScript lets only fail through.
    ads.ScriptShow({AdEvent::Error});
  }
}

bool SceneScriptHost::Screenshot(const std::string& file) {
  return SaveScreenshot(app_.GetRenderWorld(), file);
}

std::string SceneScriptHost::StateJson() {
  return StateSnapshot::Json();
}

}  // namespace engine
