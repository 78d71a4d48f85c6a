// skymerge: the desktop game. With --headless it runs the same game without a window:
// for a number of frames, or playing a script (see README.md).
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "app/Program.h"
#include "engine/app/Runner.h"
#include "engine/base/Log.h"

namespace {

volatile std::sig_atomic_t interrupted = 0;
void OnSignal(int) {
  interrupted = 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = engine::ParseRunOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "skymerge: %s\n%s\n", error.c_str(), engine::RunUsage().c_str());
    return 2;
  }
  if (!options->headless && !options->window && !options->script.empty()) {
    options->headless = true;
  }
  engine::Log::SetEchoLevel(options->verbose && !options->quiet ? engine::LogLevel::Message
                                                                 : engine::LogLevel::Warning);
  // Closing the terminal that started the game (SIGHUP) ends it as SIGTERM does.
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  std::signal(SIGHUP, OnSignal);

  skymerge::ProgramHooks hooks;
  hooks.stopRequested = [] { return interrupted != 0; };
  return skymerge::RunProgram(*options, hooks);
}
