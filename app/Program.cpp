#include "app/Program.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/FirstScreen.h"
#include "app/GameWiring.h"
#include "engine/android/AdOverlay.h"
#include "engine/android/AdSdkSimulator.h"
#include "engine/android/AndroidPlatform.h"
#include "engine/app/Application.h"
#include "engine/app/SceneScriptHost.h"
#include "engine/app/Script.h"
#include "engine/app/StateSnapshot.h"
#include "engine/audio/AudioBackend.h"
#include "engine/base/Clock.h"
#include "engine/input/Input.h"
#include "engine/render/FrameFilter.h"
#include "engine/json/JsonText.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Window.h"
#include "engine/render/WindowLoop.h"
#include "engine/resources/Resources.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/SqliteStore.h"

namespace skymerge {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

bool Stopped(const ProgramHooks& hooks) {
  return hooks.stopRequested && hooks.stopRequested();
}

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

// The script's name in messages; "-" reads it from standard input.
std::string ScriptName(const engine::RunOptions& options) {
  return options.script == "-" ? "<stdin>" : options.script;
}

// The commands of --script; empty, with the message printed, when it cannot be read or
// parsed.
std::optional<std::vector<engine::ScriptCommand>> LoadScript(const engine::RunOptions& options) {
  const std::string name = ScriptName(options);
  std::stringstream text;
  if (options.script == "-") {
    text << std::cin.rdbuf();
  } else {
    std::ifstream in(options.script, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "skymerge: cannot read script '%s'\n", name.c_str());
      return std::nullopt;
    }
    text << in.rdbuf();
  }
  std::string error;
  auto commands = engine::ParseScript(text.str(), error);
  if (!commands) std::fprintf(stderr, "skymerge: %s: %s\n", name.c_str(), error.c_str());
  return commands;
}

// Plays the script; 1 when it failed. A signal ends it as its `quit` would: saved, then
// the usual end of a run. `frame` as RunScript's.
int PlayScript(engine::Application& app, engine::SceneScriptHost& host,
               const std::vector<engine::ScriptCommand>& commands,
               const engine::RunOptions& options, const ProgramHooks& hooks,
               const std::function<void()>& frame = {}) {
  const std::string name = ScriptName(options);
  int status = 0;
  std::string failure;
  if (engine::RunScript(app, commands, host, failure, [&] { return Stopped(hooks); }, frame) ==
      engine::ScriptResult::Failed) {
    std::fprintf(stderr, "skymerge: %s: %s\n", name.c_str(), failure.c_str());
    status = 1;
  }
  if (Stopped(hooks)) {
    std::fprintf(stderr, "skymerge: %s: stopped by a signal; saved\n", name.c_str());
  }
  return status;
}

int RunHeadless(engine::Application& app, const engine::RunOptions& options,
                const ProgramHooks& hooks) {
  engine::SceneScriptHost host(app);
  int status = 0;
  if (!options.script.empty()) {
    auto commands = LoadScript(options);
    if (!commands) return 2;
    status = PlayScript(app, host, *commands, options, hooks);
  } else {
    for (int i = 0; (options.frames < 0 || i < options.frames) && !Stopped(hooks); ++i) {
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

// The ad screen takes the finger, as the publisher's full-screen video does on a phone:
// no press starts while it shows, and a press held when it appears ends there, at its
// last point. Its own Up comes when the video is over or never: without this the press
// that started the video (a locked place) would hold the board's colliders for good.
class AdScreenFinger {
 public:
  void Forward(const engine::PointerEvent& event, bool adShowing, engine::Input& input) {
    if (event.phase == engine::PointerPhase::Down) {
      if (adShowing) return;
      held_ = true;
    } else if (!held_) {
      return;  // the rest of a press that the ad screen ended or swallowed
    }
    if (event.phase == engine::PointerPhase::Up) held_ = false;
    last_ = event;
    input.Push(event);
  }
  void BeforeFrame(bool adShowing, engine::Input& input) {
    if (!adShowing || !held_) return;
    held_ = false;
    input.Push({engine::PointerPhase::Up, last_.screen, last_.finger});
  }

 private:
  bool held_ = false;
  engine::PointerEvent last_;
};

// frames > 0: quits after that many frames run; reportFirstFrame prints "first frame"
// once the first is on screen (start-up timing), and at the end how many frames ran and
// how many of them were drawn.
int RunWindowed(engine::Application& app, engine::Window& window,
                const engine::RunOptions& options, const ProgramHooks& hooks) {
  // A rewarded video plays for three seconds as a full-screen countdown that swallows
  // the finger, as the publisher's ad screen would.
  auto& ads = app.GetAndroid().Ads();
  auto adOptions = ads.Options();
  adOptions.videoSeconds = 3;
  ads.SetOptions(adOptions);
  app.GetRenderWorld().SetOverlayPass([&ads](engine::Graphics& graphics) {
    engine::android::DrawAdOverlay(graphics, ads.Overlay());
  });

  AdScreenFinger finger;
  engine::WindowLoopCalls calls;
  int framesRun = 0;
  calls.frame = [&](float seconds) {
    finger.BeforeFrame(ads.Overlay().showing, app.GetInput());
    app.Frame(seconds);
    ++framesRun;
  };
  calls.pointer = [&](const engine::PointerEvent& e) {
    finger.Forward(e, ads.Overlay().showing, app.GetInput());
  };
  // The keyboard goes to the focused field, except while the ad screen shows.
  calls.keyboard = [&](const engine::KeyboardEvent& e) {
    if (ads.Overlay().showing) return;
    if (e.key) {
      app.GetInput().PushKey(*e.key);
    } else {
      app.GetInput().PushText(e.text);
    }
  };
  calls.wantsText = [&] { return app.GetInput().TextFocus() != nullptr; };
  calls.background = [&](bool background) {
    if (background) {
      app.Pause();
    } else {
      app.Resume();
    }
  };
  calls.quit = [&] { app.Quit(); };
  calls.shown = [&] {
    if (options.reportFirstFrame && framesRun == 1) {
      std::fputs("first frame\n", stdout);
      std::fflush(stdout);
    }
    if (hooks.afterFrame) hooks.afterFrame(app, window);
  };
  calls.keepRunning = [&] {
    return !Stopped(hooks) && !app.QuitRequested() &&
           (options.frames <= 0 || framesRun < options.frames);
  };
  int status = 0;
  engine::WindowLoopCounts counts;
  if (!options.script.empty()) {
    // The script is the finger and the clock: its frames of 1/60 s are drawn as fast as
    // they come, and only closing the window is heard.
    auto commands = LoadScript(options);
    if (!commands) return 2;
    engine::SceneScriptHost host(app);
    engine::FrameFilter filter(window.GetGraphics());
    status = PlayScript(app, host, *commands, options, hooks, [&] {
      const engine::WindowEvents events = window.Poll();
      if (events.quitRequested) app.Quit();
      if (events.redraw) filter.Invalidate();
      calls.frame(kFrame);
      app.GetRenderWorld().Draw(filter);
      calls.shown();
    });
    counts = {framesRun, filter.FramesPassed(), filter.FramesPartial()};
  } else {
    counts = engine::RunWindowLoop(window, app.GetRenderWorld(), calls);
  }
  app.Quit();
  if (options.reportFirstFrame) {
    std::printf("frames: %d run, %zu drawn, %zu partial\n", counts.frames, counts.drawn,
                counts.partial);
    std::fflush(stdout);
  }
  return status;
}

}  // namespace

int RunProgram(const engine::RunOptions& options, const ProgramHooks& hooks) {
  // Headless runs and scripts keep time by their frames, so a script's `wait 60` is a
  // minute of wall clock too; the window follows the real clock, from another time when
  // told, and so keeps moving while it is hidden.
  const double startSeconds = options.clock.value_or(engine::Clock::UnixSeconds());
  const int utcOffset = options.utcOffsetSeconds.value_or(engine::Clock::UtcOffsetSeconds());
  if (options.headless || !options.script.empty()) {
    engine::Clock::UseFake(startSeconds, utcOffset);
  } else if (options.clock || options.utcOffsetSeconds) {
    engine::Clock::UseShifted(startSeconds, utcOffset);
  }

  // The window always saves; a headless run only when given a folder, so tests and CI
  // never touch the player's saves.
  std::unique_ptr<engine::Window> window;
  if (!options.headless) {
    // The sound library loads, and the tables and screen layouts are parsed, while the
    // display is connected and the window made.
    engine::PreloadAudioLibrary();
    engine::PrefetchJsonFiles(StartupDocuments());
    engine::WindowOptions windowOptions;
    windowOptions.firstSheets = FirstScreenSheets();
    window = engine::Window::Open(windowOptions);
    if (!window) {
      std::fprintf(stderr,
                   "skymerge: no display to open a window on; run with --headless "
                   "(or under xvfb-run)\n");
      return 1;
    }
  }
  if (!options.headless || !options.dataDir.empty()) {
    const std::string folder =
        options.dataDir.empty() ? engine::DefaultSaveFolder() : options.dataDir;
    engine::KeyValueStore::SetShared(engine::SqliteStore::Open(folder));
  }

  engine::ApplicationOptions appOptions;
  appOptions.seed =
      options.seed ? options.seed : static_cast<uint64_t>(engine::Clock::UnixMillis());
  appOptions.language =
      options.language.empty() ? engine::LanguageFromEnvironment() : options.language;
  appOptions.openAudioDevice = !options.headless;
  appOptions.resumeAfterLaunch = true;
  // Headless runs are for tests and scripts: no network, so runs repeat exactly.
  appOptions.networkOffline = options.headless;
  appOptions.settleAsyncEachFrame = options.headless;

  int status = 0;
  {
    engine::Application app(appOptions);
    WiredGame game(app);
    status = window ? RunWindowed(app, *window, options, hooks)
                    : RunHeadless(app, options, hooks);
  }
  engine::KeyValueStore::Shared().Save();
  return status;
}

}  // namespace skymerge
