#pragma once
/// Assets by resource path: "Json/Level" names a file under the asset root, without its
/// extension. The root is, in order of preference: the one given to SetRoot, the
/// SKYMERGE_ASSETS environment variable, the project's assets/ folder.
/// A path must stay inside the root: absolute paths and ".." parts are refused with a
/// logged error, as are missing files. Text loads are cached by resolved file until
/// the root changes or ClearCache. Safe to call from any thread.
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources {
 public:
  /// Extensions LoadText tries, in order, before the path as given.
  static constexpr std::string_view kTextExtensions[] = {".json", ".txt", ".layout.json"};

  /// The text of path + ".json", ".txt" or ".layout.json", or of path itself; empty
  /// with a logged error naming the path when none exists.
  static std::optional<std::string> LoadText(std::string_view path);
  /// Whether LoadText would find the path (nothing logged).
  static bool HasText(std::string_view path);

  /// The file of a binary asset (png, wav, ogg) for loaders that open files
  /// themselves: path + each extension in order, then path itself. Empty with a logged
  /// error naming the path when none exists.
  static std::optional<std::filesystem::path> ResolveFile(
      std::string_view path, std::initializer_list<std::string_view> extensions);

  static std::filesystem::path Root();
  /// An empty path goes back to SKYMERGE_ASSETS or the built-in folder. Clears the cache.
  static void SetRoot(std::filesystem::path root);
  static void ClearCache();
  /// Built-in root, empty cache.
  static void ResetForTests();
};

}  // namespace engine
