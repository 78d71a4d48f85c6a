#pragma once
/// SpriteResHelper: loads each sprite or texture set once per resource path and keeps
/// it for the run. A missing set is logged by the loader and gives an empty set (every
/// lookup in it then throws).
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "game/core/Singleton.h"
#include "game/core/sprites/SpriteResComponent.h"
#include "game/core/sprites/TextureResComponent.h"

class SpriteResHelper : public Singleton<SpriteResHelper> {
 public:
  SpriteResComponent& GetSpriteRes(std::string_view path);
  TextureResComponent& GetTextureRes(std::string_view path);
  /// Sets loaded so far (sprite and texture).
  std::size_t LoadedCount() const { return _dic.size() + _textureDic.size(); }

 private:
  friend class Singleton<SpriteResHelper>;
  SpriteResHelper() = default;

  std::map<std::string, std::unique_ptr<SpriteResComponent>, std::less<>> _dic;
  std::map<std::string, std::unique_ptr<TextureResComponent>, std::less<>> _textureDic;
};
