// skymerge: the desktop game. With --headless it runs the same game without a window.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Runner.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = engine::ParseRunOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "skymerge: %s\n%s\n", error.c_str(), engine::RunUsage().c_str());
    return 2;
  }
  if (options->quiet) engine::Log::SetEchoLevel(engine::LogLevel::Warning);
  if (options->clock || options->utcOffsetSeconds) {
    engine::Clock::UseFake(options->clock.value_or(engine::Clock::UnixSeconds()),
                           options->utcOffsetSeconds.value_or(engine::Clock::UtcOffsetSeconds()));
  }
  engine::ApplicationOptions appOptions;
  appOptions.seed = options->seed ? options->seed
                                  : static_cast<uint64_t>(engine::Clock::UnixMillis());
  appOptions.language =
      options->language.empty() ? engine::LanguageFromEnvironment() : options->language;

  if (!options->headless) {
    std::fprintf(stderr, "skymerge: the window is not available in this build; run with --headless\n");
    return 1;
  }
  engine::Application app(appOptions);
  engine::RunFrames(app, options->frames < 0 ? 120 : options->frames);
  app.Quit();
  return 0;
}
