/*
 * Turns layout properties into live render components. Each registered function receives a
 * GameObject and its JSON properties, adds one component, applies the values and returns a pointer
 * to it. Absent properties fall back to the component's or settings struct's own default, or to a
 * literal given here. Data that a constructor takes is read first and the rest is set afterwards.
 * Shared helpers check lists and their entries, and throw std::invalid_argument on a wrong shape.
 */
#include "engine/render/RenderComponents.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/render/Animation.h"
#include "engine/render/Animator.h"
#include "engine/render/Armature.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSet.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutProps.h"
#include "engine/ui/LayoutRegistry.h"

namespace engine {
namespace {
using json = nlohmann::json;

// A sprite by key; unset (the lookup logs) when the key is missing or unknown.
Sprite ReadSprite(const json& props) {
  std::string key = ReadString(props, "sprite");
  // An empty key returns before SpriteSets::Find is called. A key that finds nothing also ends as
  // a default Sprite, so callers get a value either way.
  if (key.empty()) return {};
  const Sprite* sprite = SpriteSets::Find(key);
  return sprite ? *sprite : Sprite{};
}

// The renderer's current layer and order are the fallbacks, so an absent property leaves them
// alone: on layer 2 with only sortingOrder 5 given, the layer stays 2 and the order becomes 5.
void ReadSorting(Renderer& renderer, const json& props) {
  renderer.SetSortingLayer(ReadInt(props, "sortingLayer", renderer.SortingLayer()));
  renderer.SetSortingOrder(ReadInt(props, "sortingOrder", renderer.SortingOrder()));
}

// An array of objects under `key` (absent: empty).
const json& ReadArray(const json& props, const char* key) {
  // Static because it is returned by reference and has to outlive the call. A found array is a
  // reference into props and lasts only as long as props does.
  static const json empty = json::array();
  auto it = props.find(key);
  if (it == props.end()) return empty;
  // A property that is present but null is found, so it throws here and does not count as absent.
  if (!it->is_array())
    throw std::invalid_argument(std::string("property '") + key + "': not an array");
  return *it;
}

// The name is the one required field of a list entry. The error text begins with `what`: a bare
// string among an Animator's states gives "Animator state: not an object".
std::string NameOf(const json& entry, const char* what) {
  if (!entry.is_object()) throw std::invalid_argument(std::string(what) + ": not an object");
  std::string name = ReadString(entry, "name");
  if (name.empty()) throw std::invalid_argument(std::string(what) + ": no name");
  return name;
}

}  // namespace

void RegisterRenderComponents(LayoutRegistry& registry) {
  registry.Register("Camera", [](GameObject& object, const json& props) -> Component* {
    auto& camera = object.AddComponent<Camera>();
    camera.SetOrthographicSize(ReadFloat(props, "orthographicSize", camera.OrthographicSize()));
    camera.SetBackgroundColor(ReadColor(props, "backgroundColor", camera.BackgroundColor()));
    return &camera;
  });

  registry.Register("SpriteRenderer", [](GameObject& object, const json& props) -> Component* {
    auto& renderer = object.AddComponent<SpriteRenderer>(ReadSprite(props));
    renderer.SetColor(ReadColor(props, "color", Color::White()));
    renderer.SetFlipX(ReadBool(props, "flipX", false));
    renderer.SetFlipY(ReadBool(props, "flipY", false));
    // Called only when the property is present, so without it the size the constructor left stays;
    // {1, 1} is not a default size.
    if (props.contains("size")) renderer.SetSize(ReadVector2(props, "size", {1, 1}));
    renderer.SetSliced(ReadBool(props, "sliced", false));
    ReadSorting(renderer, props);
    return &renderer;
  });

  registry.Register("TextMesh", [](GameObject& object, const json& props) -> Component* {
    static constexpr std::pair<std::string_view, TextAlign> kAlign[] = {
        {"Left", TextAlign::Left}, {"Center", TextAlign::Center}, {"Right", TextAlign::Right}};
    auto& text = object.AddComponent<TextMesh>(ReadString(props, "text"));
    text.SetFontSize(ReadFloat(props, "fontSize", text.FontSize()));
    text.SetColor(ReadColor(props, "color", Color::White()));
    text.SetAlignment(ReadEnum(props, "alignment", kAlign, TextAlign::Center));
    text.SetWrapWidth(ReadFloat(props, "wrapWidth", 0));
    text.SetMaxWidth(ReadFloat(props, "maxWidth", 0));
    ReadSorting(text, props);
    return &text;
  });

  registry.Register("ParticleSystem", [](GameObject& object, const json& props) -> Component* {
    // Starts from the ParticleSettings defaults and overwrites them one by one. The component is
    // added only once all of them are read, so a throw on the way leaves the object without one.
    ParticleSettings s;
    s.durationSeconds = ReadFloat(props, "duration", s.durationSeconds);
    s.loop = ReadBool(props, "loop", s.loop);
    s.playOnAwake = ReadBool(props, "playOnAwake", s.playOnAwake);
    s.burstCount = ReadInt(props, "burst", s.burstCount);
    s.ratePerSecond = ReadFloat(props, "rate", s.ratePerSecond);
    s.maxParticles = ReadInt(props, "maxParticles", s.maxParticles);
    s.lifetimeSeconds = ReadFloat(props, "lifetime", s.lifetimeSeconds);
    // A range travels as a Vector2, x the minimum and y the maximum: [2, 5] gives startSpeedMin 2
    // and startSpeedMax 5. startSize works likewise.
    Vector2 speed = ReadVector2(props, "startSpeed", {s.startSpeedMin, s.startSpeedMax});
    s.startSpeedMin = speed.x;
    s.startSpeedMax = speed.y;
    Vector2 size = ReadVector2(props, "startSize", {s.startSizeMin, s.startSizeMax});
    s.startSizeMin = size.x;
    s.startSizeMax = size.y;
    s.startColor = ReadColor(props, "startColor", s.startColor);
    if (auto it = props.find("colorOverLifetime"); it != props.end()) {
      // Both ends are indexed below, so exactly two entries are needed. The presence of the
      // property turns the fade on; no separate switch is read.
      if (!it->is_array() || it->size() != 2) {
        throw std::invalid_argument("property 'colorOverLifetime': not [start, end]");
      }
      s.colorOverLifetime = true;
      s.lifetimeStart = ParseColorValue((*it)[0], "colorOverLifetime");
      s.lifetimeEnd = ParseColorValue((*it)[1], "colorOverLifetime");
    }
    s.directionDegrees = ReadFloat(props, "direction", s.directionDegrees);
    s.spreadDegrees = ReadFloat(props, "spread", s.spreadDegrees);
    s.gravity = ReadFloat(props, "gravity", s.gravity);
    s.unscaledTime = ReadBool(props, "unscaledTime", s.unscaledTime);
    s.seed = uint64_t(ReadInt(props, "seed", int(s.seed)));
    s.sprite = ReadSprite(props);
    auto& particles = object.AddComponent<ParticleSystem>(std::move(s));
    ReadSorting(particles, props);
    return &particles;
  });

  registry.Register("Animator", [](GameObject& object, const json& props) -> Component* {
    // Built in full before AddComponent, so a nameless entry throws before the Animator is added.
    // An entry with only a name gets length 1 and does not loop.
    std::vector<AnimatorState> states;
    for (const json& entry : ReadArray(props, "states")) {
      states.push_back({NameOf(entry, "Animator state"), ReadFloat(entry, "length", 1),
                        ReadBool(entry, "loop", false)});
    }
    auto& animator = object.AddComponent<Animator>(std::move(states));
    animator.SetSpeed(ReadFloat(props, "speed", 1));
    animator.SetUnscaledTime(ReadBool(props, "unscaledTime", false));
    return &animator;
  });

  registry.Register("Animation", [](GameObject& object, const json& props) -> Component* {
    auto& animation = object.AddComponent<Animation>();
    for (const json& entry : ReadArray(props, "clips")) {
      animation.AddClip({NameOf(entry, "Animation clip"), ReadFloat(entry, "length", 1),
                         ReadBool(entry, "loop", false)});
    }
    // Comes after the loop so that the clips are already added when Play runs.
    if (ReadBool(props, "playAutomatically", false)) animation.Play();
    return &animation;
  });

  registry.Register("Armature", [](GameObject& object, const json& props) -> Component* {
    std::vector<ArmatureAnimation> animations;
    for (const json& entry : ReadArray(props, "animations")) {
      animations.push_back({NameOf(entry, "Armature animation"), ReadFloat(entry, "length", 1)});
    }
    auto& armature = object.AddComponent<Armature>(std::move(animations));
    armature.SetSprite(ReadSprite(props));
    armature.SetColor(ReadColor(props, "color", Color::White()));
    if (!ReadBool(props, "shown", true)) armature.Hide();
    ReadSorting(armature, props);
    std::string play = ReadString(props, "play");
    // Started after the sprite, colour and visibility are set; playTimes is read only when an
    // animation is named.
    if (!play.empty()) armature.Play(play, ReadInt(props, "playTimes", 1));
    return &armature;
  });

  registry.Register("Light", [](GameObject& object, const json& props) -> Component* {
    auto& light = object.AddComponent<Light>();
    light.SetOn(ReadBool(props, "on", true));
    light.SetColor(ReadColor(props, "color", Color::White()));
    light.SetIntensity(ReadFloat(props, "intensity", 1));
    return &light;
  });
}

}  // namespace engine
