/*
 * Turns the command-line words into a RunOptions, and works out a save folder and a language for
 * runs that name neither. ParseRunOptions goes through the words once, checks a value before
 * storing it and stops at the first bad one with a message in its error argument. When --data-dir
 * or --lang is absent it leaves those fields empty; DefaultSaveFolder and LanguageFromEnvironment
 * are separate calls that the caller makes to fill them.
 */
#include "engine/app/Runner.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/store/SqliteStore.h"

namespace engine {
namespace {

// Accepts the text if strtoll reads it to its end, so 12x fails. The empty check is needed because
// strtoll would give 0 with nothing left over, and errno is cleared first because strtoll sets it
// on overflow but does not reset it.
bool ParseInt64(const std::string& text, long long& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtoll(text.c_str(), &end, 10);
  return errno == 0 && end && *end == '\0';
}

}  // namespace

std::string RunUsage() {
  return "usage: skymerge [--headless] [--frames N] [--seed S] [--screenshot FILE.png]\n"
         "                [--script FILE|-] [--state-out FILE.json] [--data-dir DIR]\n"
         "                [--clock UNIX_SECONDS] [--tz +HH:MM] [--lang en|cn|tc] [--quiet]\n"
         "                [--verbose] [--report-first-frame] [--window]";
}

// The length test comes first so that the fixed positions can be read. Hours stop at 14 and
// minutes at 59; -05:30 gives 5 * 3600 + 30 * 60 = 19800, returned as -19800.
std::optional<int> ParseUtcOffset(const std::string& text) {
  if (text.size() != 6 || (text[0] != '+' && text[0] != '-') || text[3] != ':') return {};
  auto digit = [&](std::size_t i) { return text[i] >= '0' && text[i] <= '9'; };
  if (!digit(1) || !digit(2) || !digit(4) || !digit(5)) return {};
  const int hours = (text[1] - '0') * 10 + (text[2] - '0');
  const int minutes = (text[4] - '0') * 10 + (text[5] - '0');
  if (hours > 14 || minutes > 59) return {};
  const int seconds = hours * 3600 + minutes * 60;
  return text[0] == '-' ? -seconds : seconds;
}

std::optional<RunOptions> ParseRunOptions(const std::vector<std::string>& args,
                                          std::string& error) {
  RunOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Takes the next word as the current flag's value and moves i past it, so the loop does not
    // read it as a flag. On null the error is already set.
    auto value = [&]() -> const std::string* {
      if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return nullptr;
      }
      return &args[++i];
    };
    long long number = 0;
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--quiet") {
      options.quiet = true;
    } else if (arg == "--verbose") {
      options.verbose = true;
    } else if (arg == "--report-first-frame") {
      options.reportFirstFrame = true;
    } else if (arg == "--window") {
      options.window = true;
    } else if (arg == "--frames" || arg == "--seed" || arg == "--clock") {
      const std::string* v = value();
      if (!v) return {};
      // Negative numbers are refused, so --frames -1 is an error; running without a limit means
      // leaving the flag out.
      if (!ParseInt64(*v, number) || number < 0) {
        error = arg + ": not a whole number: " + *v;
        return {};
      }
      if (arg == "--frames") options.frames = static_cast<int>(number);
      if (arg == "--seed") options.seed = static_cast<uint64_t>(number);
      if (arg == "--clock") options.clock = static_cast<double>(number);
    } else if (arg == "--tz") {
      const std::string* v = value();
      if (!v) return {};
      options.utcOffsetSeconds = ParseUtcOffset(*v);
      if (!options.utcOffsetSeconds) {
        error = "--tz: expected +HH:MM or -HH:MM, got " + *v;
        return {};
      }
    } else if (arg == "--lang") {
      const std::string* v = value();
      if (!v) return {};
      if (*v != "en" && *v != "cn" && *v != "tc") {
        error = "--lang: expected en, cn or tc, got " + *v;
        return {};
      }
      options.language = *v;
    } else if (arg == "--screenshot" || arg == "--script" || arg == "--state-out" ||
               arg == "--data-dir") {
      const std::string* v = value();
      if (!v) return {};
      if (arg == "--screenshot") options.screenshot = *v;
      if (arg == "--script") options.script = *v;
      if (arg == "--state-out") options.stateOut = *v;
      if (arg == "--data-dir") options.dataDir = *v;
    } else {
      error = "unknown argument: " + arg;
      return {};
    }
  }
  return options;
}

std::string DefaultSaveFolder() {
  namespace fs = std::filesystem;
  fs::path folder = SqliteStore::DefaultFolder();
  if (folder.empty()) folder = fs::current_path() / "skymerge-data";
  std::error_code ec;
  fs::create_directories(folder, ec);
  return folder.string();
}

// The first variable that is set and not empty decides alone, even if a later one names Chinese.
// zh_TW.UTF-8 gives tc, zh_CN or a bare zh gives cn, and C gives en.
std::string LanguageFromEnvironment() {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (!value || !*value) continue;
    const std::string text = value;
    if (text.rfind("zh", 0) == 0) {
      const bool traditional = text.find("TW") != std::string::npos ||
                               text.find("HK") != std::string::npos ||
                               text.find("Hant") != std::string::npos;
      return traditional ? "tc" : "cn";
    }
    return "en";
  }
  return "en";
}

}  // namespace engine
