#pragma once
/// Sprite sets: named sprites of one sheet image, loaded by resource path
/// ("Sprite/sprites_plane"). On disk a set is <path>.json next to its sheet image:
///   { "image": "sprites_plane.png", "pixelsPerUnit": 100,
///     "sprites": [ { "name": "plane_1", "x": 0, "y": 0, "w": 160, "h": 160,
///                    "pivotX": 0.5, "pivotY": 0.5, "border": [l, b, r, t],
///                    "opaque": true } ] }
/// (x, y: top left in the sheet; pivot from the bottom left, default the centre;
/// border: nine-slice insets in pixels, optional; opaque: no pixel lets what is under it
/// show, optional). The set is found through Resources:
/// under assets/ first, then under the generated assets (<build>/assets-gen, where
/// tools/sprites paints the game's sets). Main thread only.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

struct SpriteSet {
  std::string path;
  std::vector<Sprite> sprites;

  /// The sprite of that name, or nullptr.
  const Sprite* Find(std::string_view name) const;
  bool IsEmpty() const { return sprites.empty(); }
};

/// A set from its JSON text; sheet images are named relative to `folder`. Empty, with
/// the reason in `error`, when the text is malformed.
std::optional<SpriteSet> ParseSpriteSet(std::string_view json, const std::filesystem::path& folder,
                                        std::string path, std::string* error = nullptr);

class SpriteSets {
 public:
  /// The set at a resource path, loaded once. A missing or malformed set logs an error
  /// naming the path and gives an empty set (every lookup in it then fails).
  static const SpriteSet& Load(std::string_view path);
  /// A sprite by "<set path>/<name>" ("Sprite/sprites_plane/plane_3"); nullptr, logged
  /// once per key, when the set or the name is missing.
  static const Sprite* Find(std::string_view key);

  /// Forgets every loaded set.
  static void ResetForTests();
};

}  // namespace engine
