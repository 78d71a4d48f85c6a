/*
 * Checks the script language that plays a session without a person: ParseScript turns text into
 * commands or one error naming the line, and RunScript carries them out against an application and
 * a ScriptHost. The parser tests are tables of lines with their expected result. The run tests use
 * FakeHost, whose answers are plain fields, and recorders for touches and text, and they measure
 * time in frames of 1/60 s. The last test swaps the fake for SceneScriptHost and a real scene.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <set>

#include "engine/app/Script.h"
#include "engine/base/Clock.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/testing/TestApp.h"

namespace engine {
namespace {

TEST(ScriptParse, ReadsEveryCommand) {
  std::string error;
  auto commands = ParseScript(
      "# a session\n"
      "wait 1.5\n"
      "tap 540 1700\r\n"
      "\n"
      "drag 10 20 30 40 0.5\n"
      "drag-object Board/Place0 Board/Place1 0.3\n"
      "clock +3600   # an hour later\n"
      "video reward\n"
      "expect-text Canvas/Gold/txt 1,000 gold # all\n"
      "quit",
      error);
  ASSERT_TRUE(commands) << error;
  // Ten lines give eight commands, as the comment line and the empty line yield none. The last
  // line has no newline and still counts.
  ASSERT_EQ(commands->size(), 8u);
  EXPECT_EQ((*commands)[0].kind, ScriptCommand::Kind::Wait);
  EXPECT_EQ((*commands)[1].line, 3);
  EXPECT_EQ((*commands)[1].numbers, (std::vector<float>{540, 1700}));
  EXPECT_EQ((*commands)[3].path2, "Board/Place1");
  EXPECT_EQ((*commands)[3].numbers, (std::vector<float>{0.3f}));
  EXPECT_EQ((*commands)[4].numbers, (std::vector<float>{3600}));
  // For expect-text the rest of the line is the text, # included, while after the clock command
  // the # starts a comment.
  EXPECT_EQ((*commands)[6].text, "1,000 gold # all");
}

// A test name from a case's script text: its letters and digits, after the case's index.
std::string LineName(int index, const char* text) {
  // The index keeps names unique when two scripts shorten to the same letters. For index 1 and
  // "tap 1" the result is case1_tap1.
  std::string name = "case" + std::to_string(index) + "_";
  for (const char* c = text; *c && name.size() < 48; ++c) {
    // The test framework accepts only letters, digits and underscores in names. The cast is needed
    // because isalnum is undefined for negative char values, which bytes outside ASCII can be.
    if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
  }
  return name;
}

// A script that must be refused, with the exact message expected for it.
struct BadLine {
  const char* script;
  const char* error;
};

// Index 0 always gives the six characters "case0_", which substr drops. The framework finds this
// function through the type's namespace; without it, it would print the struct as raw bytes.
void PrintTo(const BadLine& c, std::ostream* os) { *os << LineName(0, c.script).substr(6); }

class ScriptRejects : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScriptRejects, NamesTheLine) {
  std::string error;
  EXPECT_FALSE(ParseScript(GetParam().script, error));
  // The whole message is compared, so any change to its wording in the parser has to be made in
  // the table below as well.
  EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptRejects,
    ::testing::Values(
        BadLine{"wait 1\njump 3", "line 2: unknown command 'jump'"},
        BadLine{"tap 1", "line 1: tap takes 2 arguments, got 1"},
        BadLine{"# x\nwait soon", "line 2: not a number: 'soon'"},
        BadLine{"wait -1", "line 1: a duration cannot be negative"},
        BadLine{"video maybe", "line 1: video takes reward, close or fail, got 'maybe'"},
        BadLine{"expect-text Gold", "line 1: expect-text needs a path and a text"},
        BadLine{"type", "line 1: type needs a text"},
        BadLine{"key tab", "line 1: key takes enter or backspace, got 'tab'"},
        BadLine{"wait-until", "line 1: wait-until needs a condition"},
        BadLine{"wait-until dialog Shop",
                "line 1: wait-until takes screen, no-screen, object, text or "
                "battle, got 'dialog'"},
        BadLine{"wait-until screen",
                "line 1: wait-until screen takes a name and "
                "an optional timeout"},
        BadLine{"wait-until object A 1 2",
                "line 1: wait-until object takes a "
                "path and an optional timeout"},
        BadLine{"wait-until screen Shop soon", "line 1: not a number: 'soon'"},
        BadLine{"wait-until no-screen Shop -1", "line 1: a timeout cannot be negative"},
        BadLine{"wait-until battle flying",
                "line 1: a battle phase is none, intro, running, paused, flyout, "
                "continue or result, got 'flying'"},
        BadLine{"wait-until text Gold",
                "line 1: wait-until text needs a path and "
                "a text"},
        BadLine{"wait-until text Gold \"1,000 5", "line 1: the text's closing quote is missing"},
        BadLine{"wait-until text Gold \"1,000\" 5 6",
                "line 1: only a timeout may follow the quoted text"}),
    [](const ::testing::TestParamInfo<ScriptRejects::ParamType>& info) {
      return LineName(static_cast<int>(info.index), info.param.script);
    });

// A wait-until line with the fields it must parse to. The path also carries a screen name or a
// battle phase, and the timeout is 30 where the script gives none.
struct WaitUntilLine {
  const char* script;
  ScriptCommand::Condition condition;
  const char* path;
  const char* text;
  float timeout;
};

void PrintTo(const WaitUntilLine& c, std::ostream* os) { *os << LineName(0, c.script).substr(6); }

class WaitUntilParse : public ::testing::TestWithParam<WaitUntilLine> {};

TEST_P(WaitUntilParse, ReadsConditionAndTimeout) {
  std::string error;
  auto commands = ParseScript(GetParam().script, error);
  ASSERT_TRUE(commands) << error;
  ASSERT_EQ(commands->size(), 1u);
  const ScriptCommand& c = commands->front();
  EXPECT_EQ(c.kind, ScriptCommand::Kind::WaitUntil);
  EXPECT_EQ(c.condition, GetParam().condition);
  EXPECT_EQ(c.path, GetParam().path);
  EXPECT_EQ(c.text, GetParam().text);
  // The timeout is the command's only number, present even when the line leaves it out.
  EXPECT_EQ(c.numbers, (std::vector<float>{GetParam().timeout}));
}

using C = ScriptCommand::Condition;
// Quotes decide where a text ends. Unquoted, "1,000 gold 5" is all text and the timeout stays 30;
// quoted, the 5 after it is the timeout. A # follows the same rule: it starts a comment after a
// closing quote but belongs to an unquoted text.
INSTANTIATE_TEST_SUITE_P(
    Lines, WaitUntilParse,
    ::testing::Values(
        WaitUntilLine{"wait-until screen OfflineView", C::Screen, "OfflineView", "", 30},
        WaitUntilLine{"wait-until no-screen OfflineView 2.5", C::NoScreen, "OfflineView", "", 2.5f},
        WaitUntilLine{"wait-until object Canvas/btnBuy 0", C::Object, "Canvas/btnBuy", "", 0},
        WaitUntilLine{"wait-until battle result 300", C::Battle, "result", "", 300},
        // The text is the rest of the line, numbers included, unless it is quoted.
        WaitUntilLine{"wait-until text Gold/txt 1,000 gold 5", C::Text, "Gold/txt", "1,000 gold 5",
                      30},
        WaitUntilLine{"wait-until text Gold/txt \"1,000 gold\" 5", C::Text, "Gold/txt",
                      "1,000 gold", 5},
        WaitUntilLine{"wait-until text Gold/txt \"\"", C::Text, "Gold/txt", "", 30},
        WaitUntilLine{"wait-until screen Shop 3 # the shop", C::Screen, "Shop", "", 3},
        WaitUntilLine{"wait-until text Gold \"#1\" 2 # first", C::Text, "Gold", "#1", 2},
        WaitUntilLine{"wait-until text Gold #1 # first", C::Text, "Gold", "#1 # first", 30}),
    [](const ::testing::TestParamInfo<WaitUntilParse::ParamType>& info) {
      return LineName(static_cast<int>(info.index), info.param.script);
    });

// Answers the runner from public fields that a test fills in, so no scene is needed. A path or
// phase that is absent gives an empty optional, which the runner reports differently from a wrong
// value. The hook lets the state change in the middle of a run.
class FakeHost : public ScriptHost {
 public:
  std::map<std::string, Vector2> points;
  std::map<std::string, std::string> texts;
  std::set<std::string> active;
  std::vector<std::string> screens;
  std::optional<std::string> phase;
  std::string video;
  /// Called on every question about the game's state (so a test can change it by frame).
  std::function<void(FakeHost&)> onAsk;
  // Runs before the answer is looked up, so a change made by the hook already shows in the same
  // question.
  void Ask() {
    if (onAsk) onAsk(*this);
  }
  std::optional<Vector2> ScreenPointOf(const std::string& path) override {
    auto it = points.find(path);
    // An unknown path has no point, which is what makes tap-object fail with "no object".
    return it == points.end() ? std::nullopt : std::optional(it->second);
  }
  std::optional<std::string> TextOf(const std::string& path) override {
    Ask();
    auto it = texts.find(path);
    return it == texts.end() ? std::nullopt : std::optional(it->second);
  }
  bool IsActive(const std::string& path) override {
    Ask();
    return active.count(path) > 0;
  }
  std::vector<std::string> OpenScreens() override {
    Ask();
    return screens;
  }
  std::optional<std::string> BattlePhase() override {
    Ask();
    return phase;
  }
  void SetNextVideo(const std::string& outcome) override { video = outcome; }
  bool Screenshot(const std::string&) override { return true; }
  std::string StateJson() override { return "{}"; }
};

// Keeps the pointer events in order of arrival and answers true to them, so a test can compare
// what a script's touches produced.
class RecordingHandler : public PointerHandler {
 public:
  std::vector<PointerEvent> events;
  bool HandlePointer(const PointerEvent& event) override {
    events.push_back(event);
    return true;
  }
};

TEST(ScriptRun, PlaysTouchesClockAndExpectations) {
  testing::TestApp app;
  RecordingHandler handler;
  app.App().GetInput().AddHandler(handler);
  FakeHost host;
  host.points["Buy"] = {540, 1800};
  host.texts["Gold"] = "1000";
  std::string error;
  auto commands = ParseScript(
      "tap-object Buy\nwait 1\nbackground 1800\nvideo close\nexpect-text Gold 1000\n", error);
  ASSERT_TRUE(commands);
  const double start = Clock::UnixSeconds();
  std::string failure;
  // Runs the five commands in one go. The tap lands on the point the host gives for Buy, and
  // background moves the clock on without playing frames for the time away.
  EXPECT_EQ(RunScript(app.App(), *commands, host, failure), ScriptResult::Completed) << failure;
  // A tap is two events, one down and one up, both at the same point.
  ASSERT_EQ(handler.events.size(), 2u);
  EXPECT_EQ(handler.events[0].phase, PointerPhase::Down);
  EXPECT_EQ(handler.events[1].screen, (Vector2{540, 1800}));
  // Two tap frames, 60 waiting frames and one after the return, plus the time away.
  EXPECT_NEAR(Clock::UnixSeconds() - start, 1800 + 63.0 / 60, 1e-3);
  EXPECT_EQ(host.video, "close");

  auto wrong = ParseScript("wait 0\nexpect-text Gold 999", error);
  EXPECT_EQ(RunScript(app.App(), *wrong, host, failure), ScriptResult::Failed);
  EXPECT_EQ(failure, "line 2: expected '999' at 'Gold', found '1000'");
  auto missing = ParseScript("tap-object Nowhere", error);
  EXPECT_EQ(RunScript(app.App(), *missing, host, failure), ScriptResult::Failed);
  EXPECT_EQ(failure, "line 1: no object 'Nowhere'");
  // The handler was declared after the app and is destroyed before it, so it is taken out while it
  // still exists.
  app.App().GetInput().RemoveHandler(handler);
}

// Puts text, keys and the loss of focus into one list, so the order between the kinds is checked
// as well. Any key other than Enter is noted as "<back>".
class RecordingReceiver : public TextReceiver {
 public:
  std::vector<std::string> got;
  // Stores a copy, since a string_view does not own the characters it points to.
  void OnText(std::string_view utf8) override { got.emplace_back(utf8); }
  void OnKey(Key key) override { got.emplace_back(key == Key::Enter ? "<enter>" : "<back>"); }
  void OnFocusLost() override { got.emplace_back("<lost>"); }
};

TEST(ScriptRun, TypesIntoTheFocusedFieldAndFailsWithoutOne) {
  testing::TestApp app;
  FakeHost host;
  RecordingReceiver field;
  std::string error, failure;
  auto commands = ParseScript("type 5000 # all of it\nkey backspace\nkey enter\n", error);
  ASSERT_TRUE(commands) << error;
  EXPECT_EQ(RunScript(app.App(), *commands, host, failure), ScriptResult::Failed);
  EXPECT_EQ(failure, "line 1: no text field has the focus");
  app.App().GetInput().SetTextFocus(&field);
  const uint64_t before = Time::FrameCount();
  EXPECT_EQ(RunScript(app.App(), *commands, host, failure), ScriptResult::Completed) << failure;
  // Like expect-text, type takes the rest of the line, # included. No "<lost>" appears, so the
  // Enter key did not take the focus away during the run.
  EXPECT_EQ(field.got, (std::vector<std::string>{"5000 # all of it", "<back>", "<enter>"}));
  EXPECT_EQ(Time::FrameCount() - before, 3u);  // a frame after each
  // The input holds a pointer to this local field, so the focus is cleared before the field goes
  // away.
  app.App().GetInput().SetTextFocus(nullptr);
}

// Each condition comes true at frame 90 of the run (1.5 s): a wait-until of 2 s returns
// then, one of 1 s fails with what it saw. {T} stands for the timeout.
struct WaitUntilCase {
  // A script line holding {T}, the change that meets its condition, and the message expected when
  // the wait runs out first.
  const char* line;
  std::function<void(FakeHost&)> makeTrue;
  const char* timedOut;
};

void PrintTo(const WaitUntilCase& c, std::ostream* os) { *os << LineName(0, c.line).substr(6); }

class WaitUntilRun : public ::testing::TestWithParam<WaitUntilCase> {};

TEST_P(WaitUntilRun, ReturnsWhenMetAndFailsAfterItsTimeout) {
  // A fresh app and host for each timeout, so the state changed in the first pass cannot meet the
  // condition early in the second.
  for (const float timeout : {2.0f, 1.0f}) {
    testing::TestApp app;
    FakeHost host;
    host.screens = {"MainView", "OfflineView"};
    host.texts["Gold"] = "1000";
    host.phase = "none";
    const uint64_t start = Time::FrameCount();
    host.onAsk = [&](FakeHost& h) {
      // The change depends on the frame count and not on the number of questions, so the runner
      // may ask more than once a frame. It may then be applied repeatedly, which the cases
      // tolerate.
      if (Time::FrameCount() - start >= 90) GetParam().makeTrue(h);
    };
    std::string line = GetParam().line;
    // Replaces the three characters of {T}; for 2.0f the line ends in 2.000000. The message still
    // shows two decimals, as in 1.00 s.
    line.replace(line.find("{T}"), 3, std::to_string(timeout));
    std::string error;
    auto commands = ParseScript(line, error);
    ASSERT_TRUE(commands) << error;
    std::string failure;
    const ScriptResult result = RunScript(app.App(), *commands, host, failure);
    if (timeout == 2.0f) {
      EXPECT_EQ(result, ScriptResult::Completed) << failure;
      // The wait ends in the very frame where the condition holds: 90 frames are 1.5 s, short of
      // the 120 that two seconds allow.
      EXPECT_EQ(Time::FrameCount() - start, 90u);
    } else {
      EXPECT_EQ(result, ScriptResult::Failed);
      EXPECT_EQ(failure, GetParam().timedOut);
      // One second is 60 frames, so the wait gives up 30 frames before the change would have come.
      EXPECT_EQ(Time::FrameCount() - start, 60u);
    }
  }
}

// One row for each condition. The part in brackets is the state seen at the timeout, so it must
// match the values the test gives the host at the start. The text 1,100 is quoted because the
// timeout after it would otherwise become part of the text.
INSTANTIATE_TEST_SUITE_P(
    Conditions, WaitUntilRun,
    ::testing::Values(
        WaitUntilCase{"wait-until screen ShopView {T}",
                      [](FakeHost& h) { h.screens.push_back("ShopView"); },
                      "line 1: wait-until screen ShopView: not met after 1.00 s (open screens: "
                      "MainView, OfflineView)"},
        WaitUntilCase{"wait-until no-screen OfflineView {T}",
                      [](FakeHost& h) { h.screens = {"MainView"}; },
                      "line 1: wait-until no-screen OfflineView: not met after 1.00 s (open "
                      "screens: MainView, OfflineView)"},
        WaitUntilCase{"wait-until object Canvas/btnBuy {T}",
                      [](FakeHost& h) { h.active.insert("Canvas/btnBuy"); },
                      "line 1: wait-until object Canvas/btnBuy: not met after 1.00 s (no active "
                      "object of that path)"},
        WaitUntilCase{"wait-until text Gold \"1,100\" {T}",
                      [](FakeHost& h) { h.texts["Gold"] = "1,100"; },
                      "line 1: wait-until text Gold '1,100': not met after 1.00 s (found "
                      "'1000')"},
        WaitUntilCase{"wait-until battle running {T}", [](FakeHost& h) { h.phase = "running"; },
                      "line 1: wait-until battle running: not met after 1.00 s (battle phase "
                      "'none')"}),
    [](const ::testing::TestParamInfo<WaitUntilRun::ParamType>& info) {
      return LineName(static_cast<int>(info.index), info.param.line);
    });

TEST(ScriptRun, WaitUntilAlreadyMetRunsNoFrameAndAMissingPhaseNeverIs) {
  testing::TestApp app;
  FakeHost host;
  host.screens = {"MainView"};
  std::string error;
  std::string failure;
  auto met = ParseScript("wait-until screen MainView 0", error);
  const uint64_t start = Time::FrameCount();
  // The condition is tested before a frame is run, so even a timeout of 0 succeeds when it already
  // holds.
  EXPECT_EQ(RunScript(app.App(), *met, host, failure), ScriptResult::Completed) << failure;
  EXPECT_EQ(Time::FrameCount(), start);
  // The host's phase is left empty here. That is not the same as the phase named none, so the wait
  // runs out and its message says there is no phase.
  auto none = ParseScript("wait-until battle none 0.5", error);
  EXPECT_EQ(RunScript(app.App(), *none, host, failure), ScriptResult::Failed);
  EXPECT_EQ(failure,
            "line 1: wait-until battle none: not met after 0.50 s (no battle phase in the state)");
}

TEST(ScriptRun, ADragOfMinutesMovesTheFingerEveryFrame) {
  testing::TestApp app;
  // Stores the frame number with each event, which the plain recorder above does not, so gaps
  // between frames can be found.
  struct FrameRecorder : PointerHandler {
    std::vector<std::pair<uint64_t, PointerEvent>> events;
    bool HandlePointer(const PointerEvent& event) override {
      events.emplace_back(Time::FrameCount(), event);
      return true;
    }
  } handler;
  app.App().GetInput().AddHandler(handler);
  FakeHost host;
  std::string error;
  auto commands = ParseScript("drag 100 1700 980 1700 180", error);
  ASSERT_TRUE(commands) << error;
  std::string failure;
  EXPECT_EQ(RunScript(app.App(), *commands, host, failure), ScriptResult::Completed) << failure;
  app.App().GetInput().RemoveHandler(handler);

  const auto& events = handler.events;
  // 180 s at 60 frames a second make 10800 moves, and the down and up events bring the total to
  // 10802.
  ASSERT_EQ(events.size(), 180u * 60 + 2);
  EXPECT_EQ(events.front().second.phase, PointerPhase::Down);
  EXPECT_EQ(events.back().second.phase, PointerPhase::Up);
  for (std::size_t i = 1; i < events.size(); ++i) {
    // Exactly one event falls in each frame. A drag that skipped frames, or sent two events in
    // one, would fail here.
    EXPECT_EQ(events[i].first, events[i - 1].first + 1) << "event " << i;
    // The last event is the Up, so it is left out of the checks for movement.
    if (i + 1 < events.size()) {
      ASSERT_EQ(events[i].second.phase, PointerPhase::Move);
      // The finger covers 880 units in 10800 moves, about 0.08 a frame, and must still advance
      // every time. The assertion ends the test at the first failure instead of reporting
      // thousands.
      ASSERT_GT(events[i].second.screen.x, events[i - 1].second.screen.x) << "event " << i;
    }
  }
  // The event before the Up is the last move, and it must already be at the end point.
  EXPECT_EQ(events[events.size() - 2].second.screen, (Vector2{980, 1700}));
}

TEST(ScriptRun, StopEndsTheRunAsQuitDoes) {
  testing::TestApp app;
  int quits = 0;
  // The comparison adds 1 for a Quit event and 0 for others, so a quit announced twice would show
  // as 2.
  app.App().AddLifecycleListener([&](LifecycleEvent e) { quits += e == LifecycleEvent::Quit; });
  FakeHost host;
  std::string error;
  // The first wait alone would last 6000 frames. The last command could only fail, since the host
  // knows no texts, so a Completed result also shows that the commands after the stop were
  // skipped.
  auto commands =
      ParseScript("wait 100\nwait-until screen Never 100\nexpect-text Nowhere x", error);
  ASSERT_TRUE(commands) << error;
  const uint64_t start = Time::FrameCount();
  std::string failure;
  // Counts from the start of the run and turns true at frame 30, half a second into the first
  // wait.
  auto stop = [&] { return Time::FrameCount() - start >= 30; };
  EXPECT_EQ(RunScript(app.App(), *commands, host, failure, stop), ScriptResult::Completed)
      << failure;
  EXPECT_EQ(Time::FrameCount() - start, 30u);
  // A stop goes through the application's own quit, so listeners hear of it just as with the quit
  // command.
  EXPECT_TRUE(app.App().QuitRequested());
  EXPECT_EQ(quits, 1);
}

}  // namespace
}  // namespace engine

#include <filesystem>

#include "engine/app/SceneScriptHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

TEST(ScriptRun, ScreenshotsOfTextCanRepeat) {
  testing::TestApp app;
  SceneScriptHost host(app.App());
  const auto folder = std::filesystem::temp_directory_path();
  // The assertion returns only from this lambda, which must therefore return void. The file is
  // removed after each shot, so the next existence check cannot be met by an old one.
  auto shoot = [&](int shot) {
    const std::string file = (folder / ("skymerge-shot-" + std::to_string(shot) + ".png")).string();
    ASSERT_TRUE(host.Screenshot(file));
    EXPECT_TRUE(std::filesystem::exists(file));
    std::filesystem::remove(file);
  };
  // The first text is measured inside the first shot, while the renderer holds the font
  // library; the UI's measuring font must outlive that renderer.
  GameObject& canvas = app.GetScene().CreateObject("Canvas");
  RectTransform::Ensure(canvas);
  canvas.AddComponent<Canvas>();
  // The parent makes the label reachable as Canvas/Label, the path used in the last check.
  GameObject& label = app.GetScene().CreateObject("Label", &canvas.GetTransform());
  RectTransform::Ensure(label).SetSizeDelta({600, 100});
  auto& text = label.AddComponent<Text>("金币 1,000 gold");
  for (int shot = 0; shot < 3; ++shot) {
    shoot(shot);
    // A changed text has to be measured anew, so the font is used again after the shot's renderer
    // is done. The three rounds set 7, 8 and 9, and the last of them is what the host reads below.
    text.SetText("金币 " + std::to_string(shot + 7));
    app.Step(2);  // measures again
  }
  EXPECT_EQ(host.TextOf("Canvas/Label"), "金币 9");
}

}  // namespace
}  // namespace engine
