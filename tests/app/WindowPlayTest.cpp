// The game in its real window, played with the mouse as a player plays it: a private X
// server, real X input events, frames paced in real time and the rewarded videos'
// countdown on the window's own clock; the program run as main() runs it, twice on one
// save folder (closed with the window's close button in between).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/Program.h"
#include "engine/app/Application.h"
#include "engine/app/SceneScriptHost.h"
#include "engine/base/Clock.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/battle/shots/Player.h"
#include "game/battle/shots/PlayerManager.h"
#include "game/core/GameUtils.h"
#include "game/core/Singleton.h"
#include "tests/app/XSession.h"

namespace {

using Clock = std::chrono::steady_clock;
using nlohmann::json;

// Plays a list of steps, one call a frame: each step is called after every presented
// frame until it says it is done, and fails the run when it takes longer than its time.
class WindowPlayer {
 public:
  using Step = std::function<bool()>;

  explicit WindowPlayer(xsession::XMouse& mouse) : mouse_(mouse) {}

  void Then(std::string what, Step step, double timeoutSeconds = 15) {
    steps_.push_back({std::move(what), std::move(step), timeoutSeconds});
  }

  // Hooks for RunProgram.
  skymerge::ProgramHooks Hooks() {
    skymerge::ProgramHooks hooks;
    // Asked on every pass of the program's loop, frames or not: a hidden window is shown
    // again from here, and a window that draws no frame for a minute fails the run.
    lastFrame_ = Clock::now();
    hooks.stopRequested = [this] {
      if (showAt_ && Clock::now() >= *showAt_) {
        showAt_.reset();
        if (lookAfter_) {
          mouse_.ShowWindowUnfocused();
          framesAtShow_ = framesSeen_;
          lookAt_ = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                       std::chrono::duration<double>(*lookAfter_));
        } else {
          mouse_.ShowWindow();
        }
      }
      if (lookAt_ && Clock::now() >= *lookAt_) {
        lookAt_.reset();
        lookAfter_.reset();
        unfocused_ = {mouse_.LitPixels().value_or(-1), framesSeen_ - framesAtShow_};
        mouse_.ShowWindow();
      }
      if (failure_.empty() && !steps_.empty() &&
          Clock::now() - lastFrame_ > std::chrono::minutes(1)) {
        failure_ = "no frame for a minute at step '" + steps_.front().what + "'";
      }
      return !failure_.empty();
    };
    hooks.afterFrame = [this](engine::Application& app, engine::Window&) { AfterFrame(app); };
    return hooks;
  }

  const std::string& Failure() const { return failure_; }
  /// The steps done so far, each with its time and frames.
  const std::string& Trace() const { return trace_; }
  bool Done() const { return steps_.empty(); }
  std::string Pending() const { return steps_.empty() ? "" : steps_.front().what; }

  // What the steps read: the running game as the scripts read it.
  engine::SceneScriptHost& Host() { return *host_; }
  json State() { return json::parse(host_->StateJson()); }
  bool OnScreen(const std::string& path) { return host_->ScreenPointOf(path).has_value(); }
  engine::Vector2 PointOf(const std::string& path) {
    return host_->ScreenPointOf(path).value_or(engine::Vector2{-1, -1});
  }
  bool ScreenOpen(const std::string& name) {
    for (const std::string& open : host_->OpenScreens()) {
      if (open == name) return true;
    }
    return false;
  }
  std::string Phase() { return host_->BattlePhase().value_or("none"); }
  xsession::XMouse& Mouse() { return mouse_; }
  /// An input field has the keyboard focus (the window's text input is on after the frame).
  bool Typing() const { return app_ && app_->GetInput().TextFocus() != nullptr; }
  /// Frames presented since the current step began.
  int StepFrames() const { return stepFrames_; }

  /// Lets `seconds` of game time pass, as a script's `wait` does: an aircraft just bought
  /// is still flying to its place, and a drop on it is refused until it has landed.
  void Wait(std::string what, double seconds) {
    auto start = std::make_shared<std::optional<double>>();
    Then(std::move(what), [start, seconds] {
      const double now = engine::Time::Now();
      if (!*start) *start = now;
      return now - **start >= seconds;
    });
  }

  // Steps made of the mouse.
  void Until(std::string what, std::function<bool()> condition, double timeoutSeconds = 15) {
    Then(std::move(what), std::move(condition), timeoutSeconds);
  }
  /// A press held about as long as a finger's tap (0.15 s), then let go. A player aims
  /// at what stands still: it waits until the object has been on screen in one place for
  /// a tenth of a second (a popup's pop-in over), counted against the step's time.
  void Tap(const std::string& path) {
    struct Aim {
      std::optional<Clock::time_point> pressed;
      engine::Vector2 at{-1, -1};
      int stillFrames = 0;
    };
    auto aim = std::make_shared<Aim>();
    Then("tap " + path, [this, path, aim] {
      if (!aim->pressed) {
        const auto at = host_->ScreenPointOf(path);
        if (!at) return false;
        aim->stillFrames = (*at - aim->at).SqrMagnitude() < 0.25f ? aim->stillFrames + 1 : 0;
        aim->at = *at;
        if (aim->stillFrames < 6) return false;
        mouse_.MoveTo(aim->at);
        mouse_.Press();
        aim->pressed = Clock::now();
        return false;
      }
      if (Clock::now() - *aim->pressed < std::chrono::milliseconds(150)) return false;
      mouse_.Release();
      return true;
    });
  }
  /// Press at `from`, move there to `to` over `seconds`, a step every frame, let go.
  void Drag(const std::string& from, const std::string& to, double seconds) {
    Then("drag " + from + " to " + to, [this, from, to, seconds] {
      if (StepFrames() == 0) {
        dragFrom_ = PointOf(from);
        dragTo_ = PointOf(to);
        mouse_.MoveTo(dragFrom_);
        mouse_.Press();
        pressedAt_ = Clock::now();
        return false;
      }
      const double t =
          std::chrono::duration<double>(Clock::now() - pressedAt_).count() / seconds;
      mouse_.MoveTo(dragFrom_ + (dragTo_ - dragFrom_) * static_cast<float>(std::min(t, 1.0)));
      if (t < 1.0) return false;
      mouse_.Release();
      return true;
    }, seconds + 10);
  }
  /// The window hidden (no frames run) for `seconds`, then shown again.
  void HideWindowFor(double seconds) {
    Then("hide the window for " + std::to_string(seconds) + " s", [this, seconds] {
      mouse_.HideWindow();
      showAt_ = Clock::now() +
                std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
      return true;
    });
  }
  /// As HideWindowFor, but shown again without the focus, so the game stays paused; it is
  /// looked at `lookAfter` seconds later (Unfocused()), then given the focus back.
  void HideThenShowUnfocused(double seconds, double lookAfter) {
    Then("hide the window, show it without the focus", [this, seconds, lookAfter] {
      lookAfter_ = lookAfter;
      mouse_.HideWindow();
      showAt_ = Clock::now() +
                std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
      return true;
    });
  }
  struct UnfocusedLook {
    long litPixels = -1;  // of the window, while it had no focus
    int frames = -1;      // run between its showing and the look
  };
  const UnfocusedLook& Unfocused() const { return unfocused_; }
  void CloseWindow() {
    Then("close the window", [this] {
      mouse_.CloseWindow();
      return true;
    });
  }

 private:
  struct Entry {
    std::string what;
    Step step;
    double timeoutSeconds;
  };

  void AfterFrame(engine::Application& app) {
    lastFrame_ = Clock::now();
    ++framesSeen_;
    if (app_ != &app) {
      app_ = &app;
      host_ = std::make_unique<engine::SceneScriptHost>(app);
    }
    if (steps_.empty() || !failure_.empty()) return;
    if (!mouseFound_) {
      mouseFound_ = mouse_.Find("skymerge");
      if (!mouseFound_) return;
    }
    if (stepFrames_ == 0 && !started_) {
      started_ = true;
      stepStart_ = Clock::now();
    }
    Entry& entry = steps_.front();
    const bool done = entry.step();
    ++stepFrames_;
    if (done) {
      trace_ += "  " + std::to_string(std::chrono::duration<double>(Clock::now() - stepStart_).count()) +
                " s, " + std::to_string(stepFrames_) + " frames: " + entry.what + "\n";
      steps_.pop_front();
      stepFrames_ = 0;
      started_ = false;
      return;
    }
    if (std::chrono::duration<double>(Clock::now() - stepStart_).count() > entry.timeoutSeconds) {
      const std::string picture = ::testing::TempDir() + "window_play_failed.png";
      host_->Screenshot(picture);
      failure_ = "step '" + entry.what + "' not done after " +
                 std::to_string(static_cast<int>(entry.timeoutSeconds)) + " s; open screens: " +
                 State()["screens"].dump() + ", battle " + Phase() + " (pictured in " + picture + ")";
    }
  }

  xsession::XMouse& mouse_;
  engine::Application* app_ = nullptr;
  std::unique_ptr<engine::SceneScriptHost> host_;
  std::deque<Entry> steps_;
  std::string failure_;
  std::string trace_;
  bool mouseFound_ = false;
  bool started_ = false;
  int stepFrames_ = 0;
  Clock::time_point stepStart_;
  Clock::time_point pressedAt_;
  std::optional<Clock::time_point> showAt_;
  std::optional<double> lookAfter_;
  std::optional<Clock::time_point> lookAt_;
  int framesSeen_ = 0;
  int framesAtShow_ = 0;
  UnfocusedLook unfocused_;
  Clock::time_point lastFrame_;
  engine::Vector2 dragFrom_, dragTo_;
};

class WindowPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    server_ = xsession::XServer::Start(error);
    ASSERT_TRUE(server_) << error;
    mouse_ = xsession::XMouse::Connect(error);
    ASSERT_TRUE(mouse_) << error;
    setenv("SDL_VIDEODRIVER", "x11", 1);
    // The renderer a player gets, unless the run asks for one (the suite asks for the
    // software one: the GL drivers' own allocations would read as leaks under LSan).
    folder_ = std::filesystem::temp_directory_path() /
              ("skymerge-window-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    std::filesystem::remove_all(folder_);
    unsetenv("SKYMERGE_DEV_PANEL");
    unsetenv("SKYMERGE_SERVER_TIME");
    engine::Clock::UseReal();
  }

  // One run of the program on the test's save folder, as main() runs it: the window,
  // the saves, and their end when the window is closed.
  void Run(WindowPlayer& player, std::optional<double> clock) {
    engine::RunOptions options;
    options.dataDir = folder_.string();
    options.seed = 11;
    options.quiet = true;
    options.clock = clock;
    if (!clock) engine::Clock::UseReal();
    // The service's time as its reply would give it: the test asks no network.
    const double now = clock.value_or(engine::Clock::UnixSeconds());
    setenv("SKYMERGE_SERVER_TIME", std::to_string(static_cast<long long>(now)).c_str(), 1);
    EXPECT_EQ(skymerge::RunProgram(options, player.Hooks()), 0);
    Singletons::ResetAll();
    std::printf("steps done:\n%s", player.Trace().c_str());
    EXPECT_EQ(player.Failure(), "");
    EXPECT_TRUE(player.Done()) << "the window closed before: " << player.Pending();
  }

  std::unique_ptr<xsession::XServer> server_;
  std::unique_ptr<xsession::XMouse> mouse_;
  std::filesystem::path folder_;
};

// The aircraft on each place, "-" for an empty one and "L" for a locked one.
std::string BoardOf(const json& state) {
  std::string board;
  for (const json& place : state["board"]) {
    if (!board.empty()) board += " ";
    if (place["locked"].get<bool>()) {
      board += "L";
    } else if (place.contains("aircraft")) {
      board += std::to_string(place["aircraft"].get<int>());
    } else {
      board += "-";
    }
  }
  return board;
}

// A new player's first steps: the tutorial's buy, the merge into a level-2 aircraft, the
// new-aircraft popup closed.
void PlayTheTutorialsMerge(WindowPlayer& p) {
  const std::string place = "LayerUI_70/default_place";
  p.Until("the tutorial", [&] { return p.ScreenOpen("NewPlayerGuideView"); });
  p.Tap("btnBuy");
  p.Until("the buy", [&] { return BoardOf(p.State()).rfind("1 1", 0) == 0; });
  p.Wait("the bought aircraft lands", 1);
  p.Drag(place + "[0]", place + "[1]", 0.5);
  p.Until("the new aircraft", [&] { return p.ScreenOpen("NewPlaneView"); });
  p.Tap("btnCloseBottom");
  p.Until("home", [&] { return !p.ScreenOpen("NewPlaneView"); });
}

// A new player's session, start to end, in the window: the tutorial's buy and merge, its
// battle steered with the mouse and claimed, two buys, a place unlocked by a rewarded
// video and a merge right after it; the window closed; an hour later the offline popup
// claimed, with the board, the level and the wallet as they were left.
TEST_F(WindowPlay, NewPlayerSessionThenAnHourAwayKeepsEverything) {
  const std::string place = "LayerUI_70/default_place";
  json closing;
  {
    WindowPlayer p(*mouse_);
    PlayTheTutorialsMerge(p);

    // The battle: the press on Start flies the aircraft, the held mouse steers it across
    // the lanes until the battle ends, won or lost.
    float steerFrom = 0, steerTo = 0;
    p.Then("press Start", [&] {
      if (!p.OnScreen("eventHandlerStart")) return false;
      p.Mouse().MoveTo(p.PointOf("eventHandlerStart"));
      p.Mouse().Press();
      return true;
    });
    p.Until("the battle", [&] { return p.Phase() == "running"; });
    p.Then("steer left then right", [&] {
      Player* plane = PlayerManager::Instance().GetLeaderObj();
      if (!plane) return false;
      // A quarter of a second each way: the aircraft follows the finger within a few
      // frames, long before the first row of blocks comes down, however slow the frames.
      const int frame = p.StepFrames();
      p.Mouse().MoveTo({frame < 15 ? 300.0f : 780.0f, p.PointOf("eventHandlerStart").y});
      if (frame == 14) steerFrom = plane->GetTransform().Position().x;
      if (frame == 29) steerTo = plane->GetTransform().Position().x;
      return frame >= 29;
    });
    p.Then("fly to the end", [&] {
      const std::string phase = p.Phase();
      if (phase == "continue" || phase == "result" || phase == "flyout") {
        p.Mouse().Release();
        return true;
      }
      // Sweep the lanes slowly, as a player who has not learnt to read the blocks.
      const float x = 540 + 300 * std::sin(p.StepFrames() / 90.0f);
      p.Mouse().MoveTo({x, p.PointOf("eventHandlerStart").y});
      return false;
    }, 240);
    p.Then("no revive", [&] {
      if (p.Phase() != "continue") return true;
      if (p.OnScreen("btnExit") && p.StepFrames() % 30 == 0) {
        p.Mouse().MoveTo(p.PointOf("btnExit"));
        p.Mouse().Press();
        p.Mouse().Release();
      }
      return false;
    });
    p.Until("the result", [&] { return p.OnScreen("btnReward"); }, 20);
    p.Tap("btnReward");
    p.Until("home after the claim", [&] { return p.Phase() == "none"; }, 20);

    p.Tap("btnBuy");
    p.Until("a buy", [&] { return BoardOf(p.State()) == "1 2 - - L L"; });
    p.Tap("btnBuy");
    p.Until("another buy", [&] { return BoardOf(p.State()) == "1 2 1 - L L"; });

    // The first locked place, by video; the press is held as a finger's is, so the video
    // starts under it. The VIP popup that the video earns, closed.
    p.Tap(place + "[4]");
    p.Until("the video", [&] { return BoardOf(p.State()) == "1 2 1 - - L"; });
    const std::string great = "MainCanvas/LayerUI_130/ui_rewardtipview/panel/btnClose";
    p.Tap(great);
    p.Until("home after the popup", [&] { return !p.ScreenOpen("RewardTipView"); });
    p.Drag(place + "[0]", place + "[2]", 0.5);
    p.Until("the merge after the unlock", [&] { return BoardOf(p.State()) == "- 2 2 - - L"; },
            5);
    p.Drag(place + "[2]", place + "[1]", 0.5);
    p.Until("and the next", [&] { return BoardOf(p.State()) == "- 3 - - - L"; }, 10);
    p.Then("read the board", [&] {
      closing = p.State();
      return true;
    });
    p.CloseWindow();
    Run(p, std::nullopt);
    EXPECT_GT(std::abs(steerTo - steerFrom), 1.0f) << "the aircraft did not follow the mouse";
  }
  ASSERT_FALSE(closing.is_null());

  // An hour away.
  const double away = engine::Clock::UnixSeconds() + 3600;
  {
    WindowPlayer p(*mouse_);
    double offered = 0, before = 0;
    json opening;
    p.Until("the offline popup", [&] { return p.OnScreen("btnGet"); });
    p.Then("read it", [&] {
      opening = p.State();
      before = opening["values"]["gold"].get<double>();
      const auto text = p.Host().TextOf("MainCanvas/LayerUI_100/ui_offlineview/panel/txtEarning");
      offered = text ? GameUtils::UnitToFloat(*text) : 0;
      return true;
    });
    p.Tap("btnGet");
    p.Until("the claim", [&] { return !p.ScreenOpen("OfflineView"); });
    p.Until("its coins landed", [&] {
      const json state = p.State();
      return state["coinFlights"]["gold"].get<double>() == 0 &&
             state["values"]["gold"].get<double>() > before;
    });
    json claimed;
    p.Then("read the wallet", [&] {
      claimed = p.State();
      return true;
    });
    p.CloseWindow();
    Run(p, away);
    ASSERT_FALSE(opening.is_null());
    EXPECT_EQ(BoardOf(opening), BoardOf(closing));
    EXPECT_EQ(opening["values"]["levelID"], closing["values"]["levelID"]);
    EXPECT_EQ(opening["values"]["unlockID"], 3);
    EXPECT_EQ(opening["values"]["diamond"], closing["values"]["diamond"]);
    EXPECT_GE(before, closing["values"]["gold"].get<double>());
    EXPECT_GT(offered, 0);
    EXPECT_NEAR(claimed["values"]["gold"].get<double>() - before, offered, offered * 0.01 + 1);
  }
}

// A tester at the keyboard: with the developer switch on, the level panel's fields take
// real key presses (each shows a digit to clear first; the letter is not a number and is
// not taken), and Enter on the panel sets level 12 and adds 5000 gold and 30 diamonds.
TEST_F(WindowPlay, DeveloperPanelTakesTypedLevelGoldAndDiamonds) {
  setenv("SKYMERGE_DEV_PANEL", "1", 1);
  WindowPlayer p(*mouse_);
  double goldBefore = 0;
  json entered;
  std::string diamondField;
  p.Until("the panel's button", [&] { return p.OnScreen("btnEnter"); });
  p.Then("read the wallet", [&] {
    goldBefore = p.State()["values"]["gold"].get<double>();
    return true;
  });
  p.Tap("btnEnter");
  p.Tap("btnLevel");
  const auto typeInto = [&](const std::string& field, std::vector<std::string> keys,
                            const std::string& shown) {
    p.Tap(field);
    p.Until("the focus on " + field, [&] { return p.Typing(); });
    p.Then("type into " + field, [&p, keys = std::move(keys)] {
      p.Mouse().Keys(keys);
      return true;
    });
    p.Until(field + " shows " + shown, [&p, field, shown] {
      return p.Host().TextOf(field) == shown;
    }, 5);
  };
  typeInto("inputFieldLevel", {"BackSpace", "1", "2"}, "12");
  typeInto("inputFieldGold", {"BackSpace", "5", "0", "0", "0"}, "5000");
  typeInto("inputFieldDiamond", {"BackSpace", "3", "x", "0", "Return"}, "30");
  p.Until("Enter lets the focus go", [&] {
    diamondField = p.Host().TextOf("inputFieldDiamond").value_or("?");
    return !p.Typing();
  }, 5);
  p.Tap("btnLevelEnter");
  p.Until("the level and the wallet", [&] {
    entered = p.State();
    return entered["values"]["levelID"] == 11;
  }, 5);
  p.CloseWindow();
  Run(p, std::nullopt);
  ASSERT_FALSE(entered.is_null());
  EXPECT_EQ(diamondField, "30");
  EXPECT_DOUBLE_EQ(entered["values"]["gold"].get<double>() - goldBefore, 5000);
  EXPECT_DOUBLE_EQ(entered["values"]["diamond"].get<double>(), 30);
}

// Started at a given time (--clock), the window's clock still runs while it is hidden: a
// battle hidden for three seconds comes back on its pause screen.
TEST_F(WindowPlay, ABattleHiddenAWhileOnAGivenClockReturnsPaused) {
  WindowPlayer p(*mouse_);
  PlayTheTutorialsMerge(p);
  p.Tap("eventHandlerStart");
  p.Until("the battle", [&] { return p.Phase() == "running"; });
  double hiddenAt = 0;
  p.Then("read the clock", [&] {
    hiddenAt = engine::Clock::UnixSeconds();
    return true;
  });
  p.HideWindowFor(3);
  p.Until("the pause screen", [&] { return p.ScreenOpen("PauseView"); }, 10);
  double shownAt = 0;
  p.Then("read the clock again", [&] {
    shownAt = engine::Clock::UnixSeconds();
    return p.Phase() == "paused";
  });
  p.CloseWindow();
  Run(p, 1767225600);
  EXPECT_GE(shownAt - hiddenAt, 3);
}

// A window shown again without the focus stays paused (no frames run) but shows the
// battle as it was left, not a black window, until the player clicks it.
TEST_F(WindowPlay, AWindowShownAgainWithoutFocusShowsItsLastFrame) {
  WindowPlayer p(*mouse_);
  PlayTheTutorialsMerge(p);
  p.Tap("eventHandlerStart");
  p.Until("the battle", [&] { return p.Phase() == "running"; });
  p.Wait("a moment of it", 1);
  // Away 3.5 s in all: a battle pauses on a return after more than two seconds.
  p.HideThenShowUnfocused(2, 1.5);
  p.Until("the pause screen once focused", [&] { return p.ScreenOpen("PauseView"); }, 10);
  p.CloseWindow();
  Run(p, 1767225600);
  EXPECT_EQ(p.Unfocused().frames, 0);
  // The window is 540 x 960: most of the sky and the aircraft are drawn in it.
  EXPECT_GT(p.Unfocused().litPixels, 540L * 960 / 2);
}

}  // namespace
