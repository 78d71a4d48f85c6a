// Start-up to the first frame on screen: the game in its window (`skymerge --frames 1
// --report-first-frame`, a save folder of its own that the first run fills) beside a
// minimal SDL program that opens the same 540x960 window with a renderer, clears and
// presents one frame (this program run with --minimal-window). Both are whole processes
// and both print "first frame" right after their first present: the time is from spawn
// to that line. The counter `to_exit_ms` is from spawn to the process's end (for the game
// that includes the save on quit and the teardown). Run it under a display, so both open
// a real window and renderer:
//   xvfb-run -a -s "-screen 0 1280x1024x24" ./build/bench/bench_startup
// Without one both fall back to SDL's dummy video driver and the software renderer,
// where a window costs almost nothing and the ratio says little.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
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
  std::fputs("first frame\n", stdout);
  std::fflush(stdout);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

struct Timing {
  bool ok = false;
  double firstFrame = 0;  // seconds from spawn to the "first frame" line
  double exit = 0;        // seconds from spawn to the end of the process
};

// Runs the program to its end, its standard output read through a pipe.
Timing Run(std::vector<std::string> args) {
  using Clock = std::chrono::steady_clock;
  Timing timing;
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  int out[2];
  if (pipe(out) != 0) return timing;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, out[1]);
  const Clock::time_point start = Clock::now();
  pid_t pid = 0;
  const bool spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (!spawned) {
    close(out[0]);
    return timing;
  }
  static const std::string kMark = "first frame\n";
  std::string text;
  bool marked = false;
  char buffer[4096];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) {
    text.append(buffer, std::size_t(n));
    if (!marked && (text.rfind(kMark, 0) == 0 || text.find("\n" + kMark) != std::string::npos)) {
      marked = true;
      timing.firstFrame = std::chrono::duration<double>(Clock::now() - start).count();
    }
  }
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  timing.exit = std::chrono::duration<double>(Clock::now() - start).count();
  timing.ok = marked && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return timing;
}

// Times runs of `args`: the iteration's time is spawn to the first frame.
void TimeRuns(benchmark::State& state, std::vector<std::string> args, const char* failure) {
  double exitSeconds = 0;
  for (auto _ : state) {
    const Timing timing = Run(args);
    if (!timing.ok) {
      state.SkipWithError(failure);
      break;
    }
    state.SetIterationTime(timing.firstFrame);
    exitSeconds += timing.exit;
  }
  if (state.iterations() > 0) {
    state.counters["to_exit_ms"] = exitSeconds * 1000 / double(state.iterations());
  }
}

void BM_WindowedStartup(benchmark::State& state) {
  const std::string folder =
      (std::filesystem::temp_directory_path() / ("skymerge-startup-" + std::to_string(getpid())))
          .string();
  const std::vector<std::string> args{SKYMERGE_BINARY, "--frames",   "1",   "--report-first-frame",
                                      "--quiet",       "--data-dir", folder};
  if (!Run(args).ok) state.SkipWithError("skymerge --frames 1 failed");  // fills the save
  TimeRuns(state, args, "skymerge --frames 1 failed");
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WindowedStartup)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_WindowedStartupRaw(benchmark::State& state) {
  TimeRuns(state, {self, "--minimal-window"}, "the minimal window failed");
}
BENCHMARK(BM_WindowedStartupRaw)->Unit(benchmark::kMillisecond)->UseManualTime();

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
