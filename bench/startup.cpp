// Start-up to the first frame on screen: the game in its window (`skymerge --frames 1`,
// a save folder of its own that the first run fills) beside a minimal SDL program that
// opens the same 540x960 window with a renderer, clears and presents one frame
// (this program run with --minimal-window). Both are whole processes, timed from
// spawn to exit. Run it under a display, so both open a real window and renderer:
//   xvfb-run -a -s "-screen 0 1280x1024x24" ./build/bench/bench_startup
// Without one both fall back to SDL's dummy video driver and the software renderer,
// where a window costs almost nothing and the ratio says little.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

std::string self;

int MinimalWindow() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        540, 960, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!renderer) return 1;
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

// Runs the program to its end; false when it failed.
bool Run(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_WindowedStartup(benchmark::State& state) {
  const std::string folder =
      (std::filesystem::temp_directory_path() / ("skymerge-startup-" + std::to_string(getpid())))
          .string();
  const std::vector<std::string> args{SKYMERGE_BINARY, "--frames",   "1",
                                      "--quiet",       "--data-dir", folder};
  if (!Run(args)) state.SkipWithError("skymerge --frames 1 failed");  // fills the save
  for (auto _ : state) {
    if (!Run(args)) state.SkipWithError("skymerge --frames 1 failed");
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WindowedStartup)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WindowedStartupRaw(benchmark::State& state) {
  for (auto _ : state) {
    if (!Run({self, "--minimal-window"})) state.SkipWithError("the minimal window failed");
  }
}
BENCHMARK(BM_WindowedStartupRaw)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--minimal-window") == 0) return MinimalWindow();
  self = std::filesystem::canonical("/proc/self/exe").string();
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
