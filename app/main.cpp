// skymerge: the desktop game. With --headless it runs the same game without a window:
// for a number of frames, or playing a script (see README.md).
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/FirstScreen.h"
#include "app/GameWiring.h"
#include "engine/android/AdOverlay.h"
#include "engine/android/AdSdkSimulator.h"
#include "engine/android/AndroidPlatform.h"
#include "engine/app/Application.h"
#include "engine/app/Runner.h"
#include "engine/app/SceneScriptHost.h"
#include "engine/app/Script.h"
#include "engine/app/StateSnapshot.h"
#include "engine/audio/AudioBackend.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/json/JsonText.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Window.h"
#include "engine/render/WindowLoop.h"
#include "engine/resources/Resources.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/SqliteStore.h"

namespace {

volatile std::sig_atomic_t interrupted = 0;
void OnSignal(int) {
  interrupted = 1;
}

constexpr float kFrame = 1.0f / 60.0f;

// The JSON the game reads as it starts: its tables and its screens' layouts.
std::vector<std::filesystem::path> StartupDocuments() {
  std::vector<std::filesystem::path> files;
  const std::filesystem::path root = engine::Resources::Root();
  for (const std::filesystem::path& folder : {root / "Json", root}) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
      if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
  }
  return files;
}

// Exit codes: 0 ran to the end, 1 a failed expectation or missing object (or no
// display), 2 bad arguments or a malformed script.
int RunHeadless(engine::Application& app, const engine::RunOptions& options) {
  engine::SceneScriptHost host(app);
  int status = 0;
  if (!options.script.empty()) {
    // "-" reads the script from standard input.
    const bool fromStdin = options.script == "-";
    const std::string name = fromStdin ? "<stdin>" : options.script;
    std::stringstream text;
    if (fromStdin) {
      text << std::cin.rdbuf();
    } else {
      std::ifstream in(options.script, std::ios::binary);
      if (!in) {
        std::fprintf(stderr, "skymerge: cannot read script '%s'\n", name.c_str());
        return 2;
      }
      text << in.rdbuf();
    }
    std::string error;
    auto commands = engine::ParseScript(text.str(), error);
    if (!commands) {
      std::fprintf(stderr, "skymerge: %s: %s\n", name.c_str(), error.c_str());
      return 2;
    }
    // A signal ends the script as its `quit` would: saved, then the usual end of a run.
    std::string failure;
    if (engine::RunScript(app, *commands, host, failure, [] { return interrupted != 0; }) ==
        engine::ScriptResult::Failed) {
      std::fprintf(stderr, "skymerge: %s: %s\n", name.c_str(), failure.c_str());
      status = 1;
    }
    if (interrupted) {
      std::fprintf(stderr, "skymerge: %s: stopped by a signal; saved\n", name.c_str());
    }
  } else {
    for (int i = 0; (options.frames < 0 || i < options.frames) && !interrupted; ++i) {
      app.Frame(kFrame);
      if (app.QuitRequested()) break;
    }
  }
  if (!options.screenshot.empty() && !host.Screenshot(options.screenshot)) status = 1;
  app.Quit();
  if (!options.stateOut.empty() &&
      !engine::WriteTextFile(options.stateOut, engine::StateSnapshot::Json())) {
    status = 1;
  }
  return status;
}

// frames > 0: quits after that many frames drawn; reportFirstFrame prints "first frame"
// once the first is on screen (start-up timing).
int RunWindowed(engine::Application& app, engine::Window& window, int frames,
                bool reportFirstFrame) {
  // A rewarded video plays for three seconds as a full-screen countdown that swallows
  // the finger, as the publisher's ad screen would.
  auto& ads = app.GetAndroid().Ads();
  auto adOptions = ads.Options();
  adOptions.videoSeconds = 3;
  ads.SetOptions(adOptions);
  app.GetRenderWorld().SetOverlayPass([&ads](engine::Graphics& graphics) {
    engine::android::DrawAdOverlay(graphics, ads.Overlay());
  });

  engine::WindowLoopCalls calls;
  int framesRun = 0;
  calls.frame = [&](float seconds) {
    app.Frame(seconds);
    ++framesRun;
  };
  calls.pointer = [&](const engine::PointerEvent& e) {
    if (!ads.Overlay().showing) app.GetInput().Push(e);
  };
  calls.background = [&](bool background) {
    if (background) {
      app.Pause();
    } else {
      app.Resume();
    }
  };
  calls.quit = [&] { app.Quit(); };
  calls.shown = [&] {
    if (reportFirstFrame && framesRun == 1) {
      std::fputs("first frame\n", stdout);
      std::fflush(stdout);
    }
  };
  calls.keepRunning = [&] {
    return !interrupted && !app.QuitRequested() && (frames <= 0 || framesRun < frames);
  };
  engine::RunWindowLoop(window, app.GetRenderWorld(), calls);
  app.Quit();
  return 0;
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
  if (!options->headless && !options->script.empty()) options->headless = true;
  if (options->quiet) engine::Log::SetEchoLevel(engine::LogLevel::Warning);
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  // Headless runs keep time by their frames, so a script's `wait 60` is a minute of
  // wall clock too; the window follows the real clock unless told otherwise.
  if (options->headless || options->clock || options->utcOffsetSeconds) {
    engine::Clock::UseFake(options->clock.value_or(engine::Clock::UnixSeconds()),
                           options->utcOffsetSeconds.value_or(engine::Clock::UtcOffsetSeconds()));
  }

  // The window always saves; a headless run only when given a folder, so tests and CI
  // never touch the player's saves.
  std::unique_ptr<engine::Window> window;
  if (!options->headless) {
    // The sound library loads, and the tables and screen layouts are parsed, while the
    // display is connected and the window made.
    engine::PreloadAudioLibrary();
    engine::PrefetchJsonFiles(StartupDocuments());
    engine::WindowOptions windowOptions;
    windowOptions.firstSheets = skymerge::FirstScreenSheets();
    window = engine::Window::Open(windowOptions);
    if (!window) {
      std::fprintf(stderr,
                   "skymerge: no display to open a window on; run with --headless "
                   "(or under xvfb-run)\n");
      return 1;
    }
  }
  if (!options->headless || !options->dataDir.empty()) {
    const std::string folder =
        options->dataDir.empty() ? engine::DefaultSaveFolder() : options->dataDir;
    engine::KeyValueStore::SetShared(engine::SqliteStore::Open(folder));
  }

  engine::ApplicationOptions appOptions;
  appOptions.seed =
      options->seed ? options->seed : static_cast<uint64_t>(engine::Clock::UnixMillis());
  appOptions.language =
      options->language.empty() ? engine::LanguageFromEnvironment() : options->language;
  appOptions.openAudioDevice = !options->headless;
  appOptions.resumeAfterLaunch = true;
  // Headless runs are for tests and scripts: no network, so runs repeat exactly.
  appOptions.networkOffline = options->headless;
  appOptions.settleAsyncEachFrame = options->headless;

  int status = 0;
  {
    engine::Application app(appOptions);
    skymerge::BuildGameScene(app);
    status = window ? RunWindowed(app, *window, options->frames, options->reportFirstFrame)
                    : RunHeadless(app, *options);
    skymerge::ShutdownGame();
  }
  engine::KeyValueStore::Shared().Save();
  return status;
}
