/*
 * Finds sprites by key through a process-wide cache of parsed sets. Find splits the key and asks
 * Load for the set; on a cache miss Load goes through LoadFromDisk, which checks the path,
 * resolves and reads the file and hands the text to ParseSpriteSet. A failed load is cached too,
 * as an empty set. The cache has no lock, and the pointers and references handed out point into
 * it, so they last until ResetForTests.
 */
#include "engine/render/SpriteSet.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/base/Log.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// The transparent comparators let both containers be searched with a string_view; `reported` holds
// the keys whose failed lookup has been logged.
struct State {
  std::map<std::string, std::unique_ptr<SpriteSet>, std::less<>> sets;
  std::set<std::string, std::less<>> reported;
};

State& Shared() {
  static State state;
  return state;
}

// Resource paths stay inside their root.
bool IsSafe(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos)
    return false;
  // Compares whole path parts: "a/../b" is refused although it would stay inside, while "a..b"
  // passes.
  for (const auto& part : fs::path(path)) {
    if (part == "..") return false;
  }
  return true;
}

std::optional<SpriteSet> LoadFromDisk(std::string_view path) {
  if (!IsSafe(path)) {
    Log::Error("SpriteSets: refused sprite set path \"" + std::string(path) + "\"");
    return std::nullopt;
  }
  // Resources searches assets/ and then the generated assets.
  std::optional<fs::path> file;
  if (Resources::HasText(path)) file = Resources::ResolveFile(path, {".json"});
  if (!file) {
    Log::Error("SpriteSets: no sprite set \"" + std::string(path) + "\" under " +
               Resources::Root().string() + " or " + Resources::GeneratedRoot().string());
    return std::nullopt;
  }
  std::ifstream in(*file);
  // The extra parentheses round the first argument keep this from being parsed as a function
  // declaration. A file that cannot be read yields empty text, which the parser then reports as
  // malformed.
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string error;
  auto set = ParseSpriteSet(text, file->parent_path(), std::string(path), &error);
  if (!set) Log::Error("SpriteSets: malformed sprite set \"" + std::string(path) + "\": " + error);
  return set;
}
}  // namespace

const Sprite* SpriteSet::Find(std::string_view name) const {
  for (const Sprite& sprite : sprites) {
    if (sprite.name == name) return &sprite;
  }
  return nullptr;
}

std::optional<SpriteSet> ParseSpriteSet(std::string_view json, const fs::path& folder,
                                        std::string path, std::string* error) {
  auto fail = [&](std::string why) -> std::optional<SpriteSet> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return fail("not a JSON object");
  if (!doc.contains("image") || !doc["image"].is_string()) return fail("no \"image\"");
  if (!doc.contains("sprites") || !doc["sprites"].is_array()) return fail("no \"sprites\" array");
  std::string image = doc["image"].get<std::string>();
  if (!IsSafe(image)) return fail("image outside the set's folder: " + image);
  float ppu = doc.value("pixelsPerUnit", 100.0f);
  if (!(ppu > 0)) return fail("pixelsPerUnit must be positive");

  SpriteSet set;
  set.path = std::move(path);
  std::string texture = (folder / image).string();
  // One bad entry rejects the whole set, so callers never get a partly filled one.
  for (const auto& entry : doc["sprites"]) {
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
      return fail("a sprite without a name");
    }
    Sprite sprite;
    sprite.name = entry["name"].get<std::string>();
    sprite.texture = texture;
    // A missing field takes its default, but one that is present with an unconvertible type, such
    // as text for a number, throws and is reported below.
    try {
      sprite.rect = {entry.value("x", 0.0f), entry.value("y", 0.0f), entry.value("w", 0.0f),
                     entry.value("h", 0.0f)};
      sprite.pivot = {entry.value("pivotX", 0.5f), entry.value("pivotY", 0.5f)};
      sprite.opaque = entry.value("opaque", false);
      if (entry.contains("border")) {
        const auto& border = entry["border"];
        if (!border.is_array() || border.size() != 4)
          return fail("border of " + sprite.name + " is not 4 numbers");
        for (std::size_t i = 0; i < 4; ++i) sprite.border[i] = border[i].get<float>();
      }
    } catch (const nlohmann::json::exception&) {
      return fail("a field of " + sprite.name + " is not a number");
    }
    // Width and height default to 0, so an entry that omits either is refused here.
    if (sprite.rect.width <= 0 || sprite.rect.height <= 0)
      return fail("sprite " + sprite.name + " has no size");
    sprite.pixelsPerUnit = ppu;
    set.sprites.push_back(std::move(sprite));
  }
  return set;
}

const SpriteSet& SpriteSets::Load(std::string_view path) {
  State& state = Shared();
  auto found = state.sets.find(path);
  if (found != state.sets.end()) return *found->second;
  auto loaded = LoadFromDisk(path);
  auto set =
      std::make_unique<SpriteSet>(loaded ? std::move(*loaded) : SpriteSet{std::string(path), {}});
  // The set lives behind its own pointer in the map, so the reference stays good while other sets
  // are added.
  return *state.sets.emplace(std::string(path), std::move(set)).first->second;
}

const Sprite* SpriteSets::Find(std::string_view key) {
  // Splits at the last slash, since set paths contain slashes themselves:
  // "Sprite/sprites_plane/plane_3" gives "Sprite/sprites_plane" and "plane_3". A key with no
  // slash, or only a leading one, loads nothing.
  std::size_t slash = key.rfind('/');
  const Sprite* sprite = nullptr;
  if (slash != std::string_view::npos && slash > 0) {
    sprite = Load(key.substr(0, slash)).Find(key.substr(slash + 1));
  }
  if (!sprite) {
    State& state = Shared();
    if (state.reported.insert(std::string(key)).second) {
      Log::Error("SpriteSets: no sprite \"" + std::string(key) + "\"");
    }
  }
  return sprite;
}

// Also makes failed lookups log again. Sprite pointers obtained earlier dangle after this.
void SpriteSets::ResetForTests() {
  State& state = Shared();
  state.sets.clear();
  state.reported.clear();
}

}  // namespace engine
