/*
 * Finds asset files under two roots, the main one and then the generated one, and keeps the texts
 * it has loaded. The public functions share one State behind a mutex and work out the roots anew
 * on each call, so an override or a changed environment variable is picked up. LoadText goes from
 * cache to Resolve to reading the file; ResolveFile hands back only the path and caches nothing.
 */
#include "engine/resources/Resources.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/base/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

struct State {
  std::mutex mutex;
  fs::path root;                                       // empty: environment or built-in
  fs::path generated;                                  // the same
  std::unordered_map<std::string, std::string> texts;  // roots + '\n' + path -> text
};

// Built on first use, so it is ready even for calls made while other globals are being
// constructed.
State& Shared() {
  static State state;
  return state;
}

// An explicit override wins, then the environment variable, then the built-in folder. A variable
// set to nothing counts as unset.
fs::path Pick(const fs::path& set, const char* variable, const char* builtIn) {
  if (!set.empty()) return set;
  if (const char* env = std::getenv(variable); env && *env) return env;
  return builtIn;
}

// The folders searched, in order.
struct Roots {
  fs::path main, generated;
  // Both roots are part of the cache key, so a text loaded under one pair is never returned for
  // another.
  std::string Key() const { return main.string() + '\n' + generated.string(); }
};

// The caller must hold state.mutex.
Roots RootsLocked(const State& state) {
  return {Pick(state.root, "SKYMERGE_ASSETS", SKYMERGE_ASSET_DIR),
          Pick(state.generated, "SKYMERGE_GENERATED_ASSETS", SKYMERGE_GENERATED_ASSET_DIR)};
}

std::string Quoted(std::string_view path) {
  return "\"" + std::string(path) + "\"";
}

// A resource path is relative and never climbs out of the root.
bool IsInsideRoot(std::string_view path) {
  // System calls end a path at a NUL, so one inside would make them open a different file from the
  // one named.
  if (path.empty() || path.find('\0') != std::string_view::npos) return false;
  fs::path p(path);
  if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
  for (const fs::path& part : p) {
    // Refuses any "..", even in "a/../b", which would stay inside.
    if (part == "..") return false;
  }
  return true;
}

// The extensions are tried in the order given, before the exact name. They are appended, not
// swapped in: "level.1" with ".json" looks for "level.1.json". With the error_code overload a file
// system error reads as "not found" instead of throwing.
std::optional<fs::path> Find(const fs::path& root, std::string_view path,
                             const std::vector<std::string_view>& extensions) {
  std::error_code ec;
  for (std::string_view ext : extensions) {
    fs::path candidate = root / (std::string(path) + std::string(ext));
    if (fs::is_regular_file(candidate, ec)) return candidate;
  }
  fs::path exact = root / std::string(path);
  if (fs::is_regular_file(exact, ec)) return exact;
  return std::nullopt;
}

std::string List(const std::vector<std::string_view>& extensions) {
  std::string list;
  for (std::string_view ext : extensions) list += std::string(ext) + ", ";
  return list + "exact";
}

std::optional<fs::path> Resolve(const Roots& roots, std::string_view path,
                                const std::vector<std::string_view>& extensions, bool quiet) {
  if (!IsInsideRoot(path)) {
    if (!quiet) Log::Error("Resources: refused path " + Quoted(path) + ": outside the asset root");
    return std::nullopt;
  }
  std::optional<fs::path> found = Find(roots.main, path, extensions);
  // The generated root is searched only after every extension and the exact name have failed in
  // the main one, so a main file wins whatever its extension.
  if (!found && roots.generated != roots.main) found = Find(roots.generated, path, extensions);
  if (!found && !quiet) {
    Log::Error("Resources: no resource " + Quoted(path) + " under " + roots.main.string() + " or " +
               roots.generated.string() + " (tried " + List(extensions) + ")");
  }
  return found;
}

const std::vector<std::string_view>& TextExtensions() {
  static const std::vector<std::string_view> list(std::begin(Resources::kTextExtensions),
                                                  std::end(Resources::kTextExtensions));
  return list;
}

}  // namespace

std::optional<std::string> Resources::LoadText(std::string_view path) {
  State& state = Shared();
  // Held through the read as well, so threads asking for the same text at once read the file only
  // once.
  std::lock_guard lock(state.mutex);
  const Roots roots = RootsLocked(state);
  const std::string key = roots.Key() + '\n' + std::string(path);
  // Only texts that loaded are stored, so a refused path never matches here and a missing file is
  // looked for again on the next call.
  if (auto it = state.texts.find(key); it != state.texts.end()) return it->second;

  std::optional<fs::path> file = Resolve(roots, path, TextExtensions(), false);
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(in), {}};
  // An empty file passes this test and gives an empty string, not nullopt.
  if (in.bad() || !in.is_open()) {
    Log::Error("Resources: cannot read " + Quoted(path) + " (" + file->string() + ")");
    return std::nullopt;
  }
  state.texts.emplace(key, text);
  return text;
}

bool Resources::HasText(std::string_view path) {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  // Quiet, because a missing text is an ordinary answer here, not an error to log.
  return Resolve(RootsLocked(state), path, TextExtensions(), true).has_value();
}

std::optional<fs::path> Resources::ResolveFile(std::string_view path,
                                               std::initializer_list<std::string_view> extensions) {
  State& state = Shared();
  Roots roots;
  {
    // The lock covers only copying the roots; the file checks run without it.
    std::lock_guard lock(state.mutex);
    roots = RootsLocked(state);
  }
  return Resolve(roots, path, std::vector<std::string_view>(extensions), false);
}

fs::path Resources::Root() {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  return RootsLocked(state).main;
}

fs::path Resources::GeneratedRoot() {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  return RootsLocked(state).generated;
}

void Resources::SetGeneratedRoot(fs::path root) {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  state.generated = std::move(root);
  // The keys already tell roots apart; clearing frees the old texts and makes a return to an
  // earlier root read its files afresh.
  state.texts.clear();
}

void Resources::SetRoot(fs::path root) {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  state.root = std::move(root);
  state.texts.clear();
}

void Resources::ClearCache() {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  // Later loads read from disk again, picking up files edited since.
  state.texts.clear();
}

void Resources::ResetForTests() {
  // An empty path sends Pick back to the environment or built-in folder. SetRoot takes the mutex
  // itself, and it is not recursive, so it must not be locked here.
  SetRoot({});
}

}  // namespace engine
