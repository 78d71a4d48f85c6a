#pragma once
/// The desktop runners: the command line, the save folder, and the headless loop. The
/// windowed loop lives with the window (engine/render) and shares these options.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct RunOptions {
  bool headless = false;
  int frames = -1;    // headless: frames to run; -1 runs until the game quits
  uint64_t seed = 0;  // 0: seeded from the clock
  std::string screenshot;
  std::string script;
  std::string stateOut;
  std::string dataDir;          // empty: the default save folder
  std::optional<double> clock;  // fake wall clock start (Unix seconds)
  std::optional<int> utcOffsetSeconds;
  std::string language;  // empty: from the environment
  bool quiet = false;    // the console shows warnings and errors only (the default)
  bool verbose = false;  // the console shows message lines too
  // Window: "first frame" on stdout once it is shown; the frame counts at the end.
  bool reportFirstFrame = false;
  bool window = false;  // a --script is played in the window (else headless)
};

/// Parses argv. On a bad argument returns nullopt and fills `error` with a one-line
/// message naming the argument.
std::optional<RunOptions> ParseRunOptions(const std::vector<std::string>& args, std::string& error);
std::string RunUsage();

/// SqliteStore::DefaultFolder() (an absolute $XDG_DATA_HOME/skymerge, else
/// ~/.local/share/skymerge), else ./skymerge-data; created if missing.
std::string DefaultSaveFolder();
/// "en", "cn" or "tc" from LANGUAGE / LC_ALL / LC_MESSAGES / LANG.
std::string LanguageFromEnvironment();
/// "+08:00" / "-05:30" to seconds.
std::optional<int> ParseUtcOffset(const std::string& text);

}  // namespace engine
