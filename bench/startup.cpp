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
//
// Idling: the game left alone at home for 5 s (from 1 s after its first frame), beside
// the minimal window presenting a cleared frame at the same 60 a second
// (--minimal-window-idle): the CPU each used over those 5 s, as a share of one core, the
// peak resident memory (VmHWM) at their end, and the frames run and drawn (presented) a
// second. BM_WindowedIdleOffline is the game with its offline earnings popup open (a
// save left at home half an hour earlier). The minimal window presents through SDL's
// default renderer (/software:0, GL under X) or through SDL's software renderer into the
// window's own image (/software:1), as the game does on an X server without direct
// rendering (Xvfb).
//
// Ten battles: the game in its window playing a script (--window --script) through the
// tutorial and ten battles, home after each, every frame drawn; its peak resident
// memory at the end (BM_WindowedTenBattles).
//
// A long pending queue: the start-up to the first frame on a returning player's save with
// 100,000 gift boxes waiting for a free place, beside the same save with none
// (BM_WindowedStartupPendingBoxes/boxes:100000 against /boxes:0).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/store/SqliteStore.h"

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

// Presents a cleared frame 60 times a second until told to quit (SIGTERM), paced as the
// game's loop is; then prints the frames it presented, as the game does.
int MinimalWindowIdle(bool software) {
  if (software) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        540, 960, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!renderer) return 1;
  for (long frames = 0;; ++frames) {
    const Uint64 start = SDL_GetPerformanceCounter();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) {
        std::printf("frames: %ld run, %ld drawn\n", frames, frames);
        std::fflush(stdout);
        return 0;
      }
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    if (frames == 0) {
      std::fputs("first frame\n", stdout);
      std::fflush(stdout);
    }
    const double spent =
        double(SDL_GetPerformanceCounter() - start) / double(SDL_GetPerformanceFrequency());
    if (spent < 1 / 60.0) SDL_Delay(Uint32((1 / 60.0 - spent) * 1000));
  }
}

struct Timing {
  bool ok = false;
  double firstFrame = 0;  // seconds from spawn to the "first frame" line
  double exit = 0;        // seconds from spawn to the end of the process
  bool exitedOk = false;  // status 0, whether or not it printed the line
};

// Starts the program with its standard output on a pipe; its pid and the pipe's reading
// end in `output`, or -1 when it does not start.
pid_t SpawnReadingOutput(std::vector<std::string>& args, int& output) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  int out[2];
  if (pipe(out) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, out[1]);
  pid_t pid = 0;
  const bool spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (!spawned) {
    close(out[0]);
    return -1;
  }
  output = out[0];
  return pid;
}

// Runs the program to its end, its standard output read through a pipe.
Timing Run(std::vector<std::string> args) {
  using Clock = std::chrono::steady_clock;
  Timing timing;
  const Clock::time_point start = Clock::now();
  int output = -1;
  const pid_t pid = SpawnReadingOutput(args, output);
  if (pid < 0) return timing;
  static const std::string kMark = "first frame\n";
  std::string text;
  bool marked = false;
  char buffer[4096];
  for (ssize_t n; (n = read(output, buffer, sizeof buffer)) > 0;) {
    text.append(buffer, std::size_t(n));
    if (!marked && (text.rfind(kMark, 0) == 0 || text.find("\n" + kMark) != std::string::npos)) {
      marked = true;
      timing.firstFrame = std::chrono::duration<double>(Clock::now() - start).count();
    }
  }
  close(output);
  int status = 0;
  waitpid(pid, &status, 0);
  timing.exit = std::chrono::duration<double>(Clock::now() - start).count();
  timing.exitedOk = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  timing.ok = marked && timing.exitedOk;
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

// CPU seconds (user and system) a live process has used so far; negative when unknown.
double CpuSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto close = text.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  double ticks = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14 || i == 15) ticks += std::stod(field);  // utime, stime
  }
  return ticks / double(sysconf(_SC_CLK_TCK));
}

// A line of /proc/<pid>/status in MiB ("VmHWM", "VmRSS"); negative when absent.
double StatusMiB(pid_t pid, const std::string& key) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) / 1024;
  }
  return -1;
}

struct Idle {
  bool ok = false;
  double cpuShare = 0;  // of one core over the measured time
  double peakMiB = 0;
  double runPerSecond = 0;    // frames, from the first to the end
  double drawnPerSecond = 0;  // of them, presented
};

// The "frames: R run, D drawn" line a window prints as it ends.
bool FrameCounts(const std::string& text, double& run, double& drawn) {
  const auto at = text.rfind("frames: ");
  return at != std::string::npos &&
         std::sscanf(text.c_str() + at, "frames: %lf run, %lf drawn", &run, &drawn) == 2;
}

// Starts the program, waits for its first frame and a second more, then measures its
// CPU over `seconds` and its peak memory; ends it with SIGTERM.
Idle MeasureIdle(std::vector<std::string> args, double seconds) {
  Idle idle;
  int output = -1;
  const pid_t pid = SpawnReadingOutput(args, output);
  if (pid < 0) return idle;
  std::string text;
  char buffer[4096];
  bool marked = false;
  while (!marked) {
    const ssize_t n = read(output, buffer, sizeof buffer);
    if (n <= 0) break;
    text.append(buffer, std::size_t(n));
    marked = text.find("first frame\n") != std::string::npos;
  }
  using Clock = std::chrono::steady_clock;
  const Clock::time_point shown = Clock::now();
  if (marked) {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const double cpu0 = CpuSeconds(pid);
    const Clock::time_point t0 = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const double cpu1 = CpuSeconds(pid);
    const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
    idle.peakMiB = StatusMiB(pid, "VmHWM");
    idle.cpuShare = (cpu1 - cpu0) / wall;
    idle.ok = cpu0 >= 0 && cpu1 >= 0 && idle.peakMiB > 0;
  }
  kill(pid, SIGTERM);
  const double lived = std::chrono::duration<double>(Clock::now() - shown).count();
  for (ssize_t n; (n = read(output, buffer, sizeof buffer)) > 0;)
    text.append(buffer, std::size_t(n));
  close(output);
  int status = 0;
  waitpid(pid, &status, 0);
  double run = 0, drawn = 0;
  if (idle.ok && FrameCounts(text, run, drawn)) {
    idle.runPerSecond = run / lived;
    idle.drawnPerSecond = drawn / lived;
  } else {
    idle.ok = false;
  }
  return idle;
}

void ReportIdle(benchmark::State& state, std::vector<std::string> args, const char* failure) {
  double cpu = 0, peak = 0, run = 0, drawn = 0;
  for (auto _ : state) {
    const Idle idle = MeasureIdle(args, 5);
    if (!idle.ok) {
      state.SkipWithError(failure);
      break;
    }
    state.SetIterationTime(5);
    cpu += idle.cpuShare;
    peak = std::max(peak, idle.peakMiB);
    run += idle.runPerSecond;
    drawn += idle.drawnPerSecond;
  }
  if (state.iterations() > 0) {
    const double n = double(state.iterations());
    state.counters["cpu_percent"] = 100 * cpu / n;
    state.counters["peak_rss_mib"] = peak;
    state.counters["run_fps"] = run / n;
    state.counters["drawn_fps"] = drawn / n;
  }
}

std::string TempFolder(const char* what) {
  return (std::filesystem::temp_directory_path() /
          (std::string("skymerge-") + what + "-" + std::to_string(getpid())))
      .string();
}

void BM_WindowedIdle(benchmark::State& state) {
  const std::string folder = TempFolder("idle");
  // The first run makes the save (its aircraft, no first-day popups left to show).
  if (!Run({SKYMERGE_BINARY, "--frames", "120", "--report-first-frame", "--quiet", "--data-dir",
            folder})
           .ok) {
    state.SkipWithError("skymerge --frames 120 failed");
  }
  ReportIdle(state, {SKYMERGE_BINARY, "--report-first-frame", "--quiet", "--data-dir", folder},
             "skymerge idling failed");
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WindowedIdle)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

void BM_WindowedIdleOffline(benchmark::State& state) {
  const std::string folder = TempFolder("offline");
  const std::string script = folder + ".txt";
  // Through the tutorial into the first battle and home again, headless on a fixed clock;
  // the window then opens half an hour later, where the offline earnings wait.
  constexpr long long kClock = 1767225600;  // 2026-01-01 00:00 UTC
  {
    std::ofstream out(script);
    out << "wait 1\ntap-object btnBuy\nwait 1\n"
           "drag-object LayerUI_70/default_place[0] LayerUI_70/default_place[1] 0.5\nwait 6\n"
           "tap-object btnCloseBottom\nwait 2\ntap-object eventHandlerStart\nwait 3\n"
           "background 5\nwait 1\ntap-object btnBack\nwait 3\nquit\n";
  }
  if (!Run({SKYMERGE_BINARY, "--headless", "--quiet", "--clock", std::to_string(kClock),
            "--data-dir", folder, "--script", script})
           .exitedOk) {
    state.SkipWithError("the headless run that leaves the save failed");
  }
  ReportIdle(state,
             {SKYMERGE_BINARY, "--report-first-frame", "--quiet", "--clock",
              std::to_string(kClock + 1800), "--data-dir", folder},
             "skymerge idling with the offline popup failed");
  std::filesystem::remove_all(folder);
  std::filesystem::remove(script);
}
BENCHMARK(BM_WindowedIdleOffline)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

void BM_WindowedIdleRaw(benchmark::State& state) {
  ReportIdle(state,
             {self, state.range(0) ? "--minimal-window-idle-software" : "--minimal-window-idle"},
             "the minimal idle window failed");
}
BENCHMARK(BM_WindowedIdleRaw)
    ->ArgName("software")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kSecond)
    ->UseManualTime()
    ->Iterations(1);

// The tutorial (its battle won and claimed), then nine battles of six seconds each left
// through the pause menu, a minute at home at the end.
std::string TenBattlesScript() {
  std::string script =
      "wait 1\ntap-object btnBuy\nwait 1\n"
      "drag-object LayerUI_70/default_place[0] LayerUI_70/default_place[1] 0.5\nwait 6\n"
      "tap-object btnCloseBottom\nwait 2\ntap-object eventHandlerStart\n"
      "wait-until battle result 300\nwait-until object btnReward 10\nwait 1\n"
      "tap-object btnReward\nwait-until battle none 10\nwait 2\n";
  for (int battle = 2; battle <= 10; ++battle) {
    script +=
        "tap-object eventHandlerStart\nwait-until battle running 10\nwait 6\n"
        "tap-object btnPause\nwait-until object btnBack 5\ntap-object btnBack\n"
        "wait-until battle none 10\nwait 2\n";
  }
  return script + "wait 60\nquit\n";
}

// Runs the program to its end; its peak resident memory in MiB, negative on failure.
double PeakOfRun(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const bool spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  if (!spawned) return -1;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return -1;
  }
  return double(usage.ru_maxrss) / 1024;  // KiB
}

void BM_WindowedTenBattles(benchmark::State& state) {
  const std::string folder = TempFolder("battles");
  const std::string script = folder + ".txt";
  std::ofstream(script) << TenBattlesScript();
  double peak = 0;
  for (auto _ : state) {
    std::filesystem::remove_all(folder);
    const auto start = std::chrono::steady_clock::now();
    const double run = PeakOfRun({SKYMERGE_BINARY, "--window", "--quiet", "--seed", "5", "--clock",
                                  "1767225600", "--data-dir", folder, "--script", script});
    if (run < 0) {
      state.SkipWithError("skymerge --window --script (ten battles) failed");
      break;
    }
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    peak = std::max(peak, run);
  }
  if (state.iterations() > 0) state.counters["peak_rss_mib"] = peak;
  std::filesystem::remove_all(folder);
  std::filesystem::remove(script);
}
BENCHMARK(BM_WindowedTenBattles)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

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

// The same start on a returning player's save (a full board, past the tutorial) with
// state.range(0) gift boxes waiting in the pending queue: the queue is read, restored and
// saved again on quit. Both sizes run in one program, so their times compare directly.
void BM_WindowedStartupPendingBoxes(benchmark::State& state) {
  const std::string folder = TempFolder(("pending-" + std::to_string(state.range(0))).c_str());
  std::filesystem::remove_all(folder);
  {
    auto store = engine::SqliteStore::Open(folder);
    store->SetString("GameGold", "100000");
    store->SetInt("GameUnLockID", 5);
    store->SetInt("GameCurPlaneID", 5);
    store->SetInt("GameLevelID", 2);
    store->SetInt("PlayerNewGuideIndex", -1);
    store->SetInt("MergePlaceCount", 7);  // level 5's places, 2 of them locked
    store->SetInt("MergeLockPlaceCount", 2);
    store->SetString("MergeTargets", R"([{"placeIndex":0,"id":1},{"placeIndex":1,"id":1},)"
                                     R"({"placeIndex":2,"id":2},{"placeIndex":3,"id":3},)"
                                     R"({"placeIndex":4,"id":4}])");
    std::string queue = "[";
    for (int64_t i = 0; i < state.range(0); ++i) {
      queue += i ? "," : "";
      queue += R"({"weight":2,"targetID":0})";
    }
    store->SetString("MergePendingGifts", queue + "]");
    store->Save();
  }
  const std::vector<std::string> args{SKYMERGE_BINARY, "--frames",   "1",   "--report-first-frame",
                                      "--quiet",       "--data-dir", folder};
  TimeRuns(state, args, "skymerge --frames 1 on the queued save failed");
  state.counters["boxes"] = static_cast<double>(state.range(0));
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WindowedStartupPendingBoxes)
    ->ArgName("boxes")
    ->Arg(0)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

void BM_WindowedStartupRaw(benchmark::State& state) {
  TimeRuns(state, {self, "--minimal-window"}, "the minimal window failed");
}
BENCHMARK(BM_WindowedStartupRaw)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--minimal-window") == 0) return MinimalWindow();
  if (argc > 1 && std::strcmp(argv[1], "--minimal-window-idle") == 0) {
    return MinimalWindowIdle(false);
  }
  if (argc > 1 && std::strcmp(argv[1], "--minimal-window-idle-software") == 0) {
    return MinimalWindowIdle(true);
  }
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
