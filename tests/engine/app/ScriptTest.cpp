#include <gtest/gtest.h>

#include <map>

#include "engine/app/Script.h"
#include "engine/base/Clock.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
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
      "clock +3600\n"
      "video reward\n"
      "expect-text Canvas/Gold/txt 1,000 gold\n"
      "quit",
      error);
  ASSERT_TRUE(commands) << error;
  ASSERT_EQ(commands->size(), 8u);
  EXPECT_EQ((*commands)[0].kind, ScriptCommand::Kind::Wait);
  EXPECT_EQ((*commands)[1].line, 3);
  EXPECT_EQ((*commands)[1].numbers, (std::vector<float>{540, 1700}));
  EXPECT_EQ((*commands)[3].path2, "Board/Place1");
  EXPECT_EQ((*commands)[3].numbers, (std::vector<float>{0.3f}));
  EXPECT_EQ((*commands)[4].numbers, (std::vector<float>{3600}));
  EXPECT_EQ((*commands)[6].text, "1,000 gold");
}

struct BadLine {
  const char* script;
  const char* error;
};

class ScriptRejects : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScriptRejects, NamesTheLine) {
  std::string error;
  EXPECT_FALSE(ParseScript(GetParam().script, error));
  EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptRejects,
    ::testing::Values(BadLine{"wait 1\njump 3", "line 2: unknown command 'jump'"},
                      BadLine{"tap 1", "line 1: tap takes 2 arguments, got 1"},
                      BadLine{"# x\nwait soon", "line 2: not a number: 'soon'"},
                      BadLine{"wait -1", "line 1: a duration cannot be negative"},
                      BadLine{"video maybe", "line 1: video takes reward, close or fail, got 'maybe'"},
                      BadLine{"expect-text Gold", "line 1: expect-text needs a path and a text"}));

class FakeHost : public ScriptHost {
 public:
  std::map<std::string, Vector2> points;
  std::map<std::string, std::string> texts;
  std::string video;
  std::optional<Vector2> ScreenPointOf(const std::string& path) override {
    auto it = points.find(path);
    return it == points.end() ? std::nullopt : std::optional(it->second);
  }
  std::optional<std::string> TextOf(const std::string& path) override {
    auto it = texts.find(path);
    return it == texts.end() ? std::nullopt : std::optional(it->second);
  }
  void SetNextVideo(const std::string& outcome) override { video = outcome; }
  bool Screenshot(const std::string&) override { return true; }
  std::string StateJson() override { return "{}"; }
};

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
  EXPECT_EQ(RunScript(app.App(), *commands, host, failure), ScriptResult::Completed) << failure;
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
  app.App().GetInput().RemoveHandler(handler);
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
  GameObject& label = app.GetScene().CreateObject("Label", &canvas.GetTransform());
  RectTransform::Ensure(label).SetSizeDelta({600, 100});
  auto& text = label.AddComponent<Text>("金币 1,000 gold");
  for (int shot = 0; shot < 3; ++shot) {
    shoot(shot);
    text.SetText("金币 " + std::to_string(shot + 7));
    app.Step(2);  // measures again
  }
  EXPECT_EQ(host.TextOf("Canvas/Label"), "金币 9");
}

}  // namespace
}  // namespace engine
