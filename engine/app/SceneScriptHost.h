#pragma once
/// The script host over a running Application: objects are found by name path in the
/// scene, "Root/Child/Leaf" from a root object, where a segment "name[k]" takes the
/// k-th active object of that name among its siblings (a name alone is searched in the
/// whole scene); a UI element answers with the centre of its screen rectangle, a world
/// object with its position through the main camera; texts are read from InputField (its value), Text and TextMesh,
/// videos are scripted on the simulated ad SDK, screenshots use the software renderer
/// and the state is the StateSnapshot (which also answers the open screens and the
/// battle's phase).
#include "engine/app/Script.h"

namespace engine {
class GameObject;
}

namespace engine {

class SceneScriptHost : public ScriptHost {
 public:
  explicit SceneScriptHost(Application& app) : app_(app) {}

  std::optional<Vector2> ScreenPointOf(const std::string& path) override;
  std::optional<std::string> TextOf(const std::string& path) override;
  bool IsActive(const std::string& path) override;
  std::vector<std::string> OpenScreens() override;
  std::optional<std::string> BattlePhase() override;
  void SetNextVideo(const std::string& outcome) override;
  bool Screenshot(const std::string& file) override;
  std::string StateJson() override;

 private:
  GameObject* FindObject(const std::string& path);

  Application& app_;
};

}  // namespace engine
