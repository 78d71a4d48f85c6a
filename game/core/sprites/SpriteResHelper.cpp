/*
 * Loads sprite and texture sets by path and answers lookups by name. The helper fills a set, calls
 * Init to index it and caches it, so later requests for the path return the same object. The
 * lookups call Init themselves as well, which covers a set that was filled without the helper. An
 * empty set is cached like any other, so its path is not loaded again.
 */
#include "game/core/sprites/SpriteResHelper.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/render/SpriteSet.h"

void SpriteResComponent::Init() {
  if (_isInit) return;
  _isInit = true;
  // The map stores pointers into the sprites vector, so the vector must not grow or be replaced
  // after this loop.
  for (const engine::Sprite& sprite : sprites) {
    if (sprite.name.empty()) continue;
    if (!_dic.emplace(sprite.name, &sprite).second) {
      engine::Log::Error("SpriteResComponent: sprite \"" + sprite.name + "\" listed twice");
    }
  }
}

const engine::Sprite& SpriteResComponent::GetSprite(std::string_view name) {
  Init();
  auto it = _dic.find(name);
  if (it == _dic.end()) throw std::out_of_range("Sprite key is null:" + std::string(name));
  return *it->second;
}

void TextureResComponent::Init() {
  if (_isInit) return;
  _isInit = true;
  for (const std::string& name : textures) {
    if (name.empty()) continue;
    if (!_dic.emplace(name, path + "/" + name).second) {
      engine::Log::Error("TextureResComponent: texture \"" + name + "\" listed twice");
    }
  }
}

const std::string& TextureResComponent::GetTexture(std::string_view name) {
  Init();
  auto it = _dic.find(name);
  if (it == _dic.end()) throw std::out_of_range("Texture key is null:" + std::string(name));
  return it->second;
}

SpriteResComponent& SpriteResHelper::GetSpriteRes(std::string_view path) {
  auto it = _dic.find(path);
  if (it != _dic.end()) return *it->second;
  auto res = std::make_unique<SpriteResComponent>();
  // The sprites must be in place before Init, which indexes once and ignores anything added later.
  res->sprites = engine::SpriteSets::Load(path).sprites;
  res->Init();
  return *_dic.emplace(std::string(path), std::move(res)).first->second;
}

TextureResComponent& SpriteResHelper::GetTextureRes(std::string_view path) {
  auto it = _textureDic.find(path);
  if (it != _textureDic.end()) return *it->second;
  auto res = std::make_unique<TextureResComponent>();
  res->path = std::string(path);
  for (const engine::Sprite& sprite : engine::SpriteSets::Load(path).sprites) {
    res->textures.push_back(sprite.name);
  }
  res->Init();
  // The map owns the set through a unique_ptr and drops none, so references handed out earlier
  // stay valid as more sets are added.
  return *_textureDic.emplace(std::string(path), std::move(res)).first->second;
}
