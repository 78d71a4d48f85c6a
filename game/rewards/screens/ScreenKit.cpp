/*
 * Turns a sprite set and a picture name into the key an Image draws, and loose values into display
 * text. SetIcon gets its key from SpriteKey, which tries the set's own picture first and then the
 * alias table. AnyText passes its floating-point cases to NumberText, so both print numbers alike.
 * The table is the only state held here and never changes.
 */
#include "game/rewards/screens/ScreenKit.h"

#include <cmath>
#include <cstdio>
#include <map>

#include "engine/base/Log.h"
#include "engine/render/SpriteSet.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// Pictures the generated sheets draw under other names.
const std::map<std::string, std::string, std::less<>>& StandIns() {
  // Built on the first call and kept. The std::less<> comparator lets find take a string_view
  // without building a std::string.
  static const std::map<std::string, std::string, std::less<>> names = {
      {"luckdraw_zuanshi_icon", "luck_diamond"},
      {"airdrop_3", "luck_gift"},
      {"luckdraw_jingbi6_icon", "luck_gold_big"},
      {"luckdraw_shouyi_icon", "luck_speed"},
      {"luckdraw_jingbi1_icon", "luck_gold"},
      {"luck_plane", "luck_gift"},
      {"luck_offline", "luck_gold"},
      {"luck_offline_big", "luck_gold_big"},
      {"scene_1", "bg_1"},
      {"scene_2", "bg_2"},
      {"scene_3", "bg_3"},
      {"scene_4", "bg_4"},
      {"scene_5", "bg_5"},
      {"scene_6", "bg_6"}};
  return names;
}

}  // namespace

namespace screenkit {

std::string SpriteKey(std::string_view set, std::string_view name) {
  const engine::SpriteSet& sprites = engine::SpriteSets::Load(set);
  std::string chosen(name);
  // The set's own picture wins, and an alias counts only if this set has it. With no "scene_3" in
  // the set but a "bg_3", the key ends in "/bg_3". Aliases are not chained.
  if (!sprites.Find(chosen)) {
    auto alias = StandIns().find(name);
    if (alias == StandIns().end() || !sprites.Find(alias->second)) {
      engine::Log::Error("Sprite key is null:" + std::string(name) + " in " + std::string(set));
      return "";
    }
    chosen = alias->second;
  }
  return std::string(set) + "/" + chosen;
}

bool SetIcon(engine::Image* image, std::string_view set, std::string_view name) {
  if (!image) return false;
  std::string key = SpriteKey(set, name);
  // On failure the image keeps the sprite and size it had.
  if (key.empty()) return false;
  image->SetSprite(std::move(key));
  image->SetNativeSize();
  return true;
}

std::string NumberText(double value) {
  // The finite and 1e15 checks keep the cast to long long in range: 20.0 gives "20", while 0.5
  // falls through to seven significant digits and stays "0.5".
  if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15) {
    return std::to_string(static_cast<long long>(value));
  }
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g", value);
  return buf;
}

std::string AnyText(const std::any& value) {
  if (const auto* s = std::any_cast<std::string>(&value)) return *s;
  // A null character pointer counts as empty text.
  if (const auto* c = std::any_cast<const char*>(&value)) return *c ? *c : "";
  if (const auto* i = std::any_cast<int>(&value)) return std::to_string(*i);
  if (const auto* l = std::any_cast<long long>(&value)) return std::to_string(*l);
  // int64_t is long on some platforms and long long on others, and any_cast matches only the exact
  // type, so both are tried.
  if (const auto* l = std::any_cast<int64_t>(&value)) return std::to_string(*l);
  if (const auto* f = std::any_cast<float>(&value)) return NumberText(*f);
  if (const auto* d = std::any_cast<double>(&value)) return NumberText(*d);
  if (const auto* b = std::any_cast<bool>(&value)) return *b ? "True" : "False";
  return "";
}

}  // namespace screenkit
