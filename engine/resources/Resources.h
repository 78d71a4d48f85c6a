#pragma once
/// Assets by resource path: "Json/Level" names a file under the asset root, without its
/// extension. Two folders are searched, in order:
///   the root: the one given to SetRoot, else $SKYMERGE_ASSETS, else the project's assets/;
///   the generated root (what the build's tools make, such as Sound/*.wav): the one
///   given to SetGeneratedRoot, else $SKYMERGE_GENERATED_ASSETS, else <build>/assets-gen.
/// A path must stay inside them: absolute paths and ".." parts are refused with a
/// logged error, as are missing files. Text loads are cached until a root changes or
/// ClearCache. Safe to call from any thread.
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
  static std::filesystem::path GeneratedRoot();
  /// An empty path goes back to the environment or the built-in folder. Clears the cache.
  static void SetRoot(std::filesystem::path root);
  static void SetGeneratedRoot(std::filesystem::path root);
  static void ClearCache();
  /// Built-in roots, empty cache.
  static void ResetForTests();
};

}  // namespace engine
