#pragma once
/// SpriteResComponent: an ordered set of named sprites (a sprite-set resource such as
/// "Sprite/sprites_plane") answering lookups by name. Loaded and cached by
/// SpriteResHelper; the name map is built on first use.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

class SpriteResComponent {
 public:
  std::vector<engine::Sprite> sprites;

  /// Builds the name map once; later calls do nothing. Nameless entries are skipped, a
  /// repeated name is a layout error (logged; the first stays).
  void Init();
  /// Throws std::out_of_range "Sprite key is null:" + name for a name the set lacks.
  const engine::Sprite& GetSprite(std::string_view name);

 private:
  bool _isInit = false;
  std::map<std::string, const engine::Sprite*, std::less<>> _dic;
};
