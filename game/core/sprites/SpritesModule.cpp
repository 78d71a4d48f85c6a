/*
 * Makes the two flip-book components available to layouts. The module record points to
 * RegisterSpriteTypes, which registers both types through one template, so they read the same
 * properties. When a layout creates one, the callback copies the properties into the component and
 * ReadFrames turns the sprite keys into sprites.
 */
#include "game/core/sprites/SpritesModule.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/SpriteSet.h"
#include "engine/ui/LayoutProps.h"
#include "engine/ui/LayoutRegistry.h"
#include "game/core/GameModule.h"
#include "game/core/RegisterLayoutComponent.h"
#include "game/core/sprites/SpriteAnimation.h"

namespace {

using namespace layout_types;

std::vector<engine::Sprite> ReadFrames(const json& props) {
  std::vector<engine::Sprite> frames;
  auto it = props.find("frames");
  if (it == props.end()) return frames;
  if (!it->is_array()) throw std::invalid_argument("property 'frames': not a list");
  for (const json& key : *it) {
    if (!key.is_string()) throw std::invalid_argument("property 'frames': not a sprite key");
    const engine::Sprite* sprite = engine::SpriteSets::Find(key.get<std::string>());
    // An unknown key becomes a blank sprite instead of being dropped, so the later frames keep
    // their index and the animation its length. Only a wrong JSON type throws.
    frames.push_back(sprite ? *sprite : engine::Sprite{});
  }
  return frames;
}

template <class T>
void RegisterAnimation(engine::LayoutRegistry& registry, const char* type) {
  RegisterLayoutComponent<T>(registry, type, [](auto& anim, const json& props, LayoutContext&) {
    anim.framerate = engine::ReadInt(props, "framerate", anim.framerate);
    anim.ignoreTimeScale = engine::ReadBool(props, "ignoreTimeScale", anim.ignoreTimeScale);
    anim.loop = engine::ReadBool(props, "loop", anim.loop);
    // The index is not checked against the frame count here; ShowFrame draws nothing for an index
    // out of range.
    anim.frameIndex = engine::ReadInt(props, "frameIndex", 0);
    anim.frames = ReadFrames(props);
  });
}

void RegisterSpriteTypes(engine::LayoutRegistry& registry) {
  RegisterAnimation<SpriteAnimation>(registry, "SpriteAnimation");
  RegisterAnimation<SpriteUpdateAnimation>(registry, "SpriteUpdateAnimation");
}

}  // namespace

const GameModule& CoreSpritesModule() {
  static const GameModule module{.folder = "game/core/sprites",
                                 .layoutTypes = &RegisterSpriteTypes};
  return module;
}
