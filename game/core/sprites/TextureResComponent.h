#pragma once
/// TextureResComponent: an ordered set of named textures (scene backgrounds), answering
/// lookups by name with the texture key a RawImage draws ("<set path>/<name>").
#include <map>
#include <string>
#include <string_view>
#include <vector>

class TextureResComponent {
 public:
  /// Texture names in set order, and the set's resource path.
  std::vector<std::string> textures;
  std::string path;

  void Init();
  /// The texture key; throws std::out_of_range "Texture key is null:" + name when absent.
  const std::string& GetTexture(std::string_view name);

 private:
  bool _isInit = false;
  std::map<std::string, std::string, std::less<>> _dic;
};
