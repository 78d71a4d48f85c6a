// The developer panel, the battle-music rotation and the module list text.
#include <gtest/gtest.h>

#include <any>

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/testing/NotificationRecorder.h"
#include "engine/ui/InputField.h"
#include "game/core/Commands.h"
#include "game/core/GameGlobalData.h"
#include "game/core/dev/LevelModEditorComponent.h"
#include "game/core/dev/TestData.h"
#include "game/core/dev/TestView.h"
#include "game/core/dev/TestViewComponent.h"
#include "tests/game/core/ui/ScreensFixture.h"

namespace {

// Drives the developer panel through its buttons and fields, then checks what reaches the game.
// Results show up in two places: the static GameGlobalData, which holds the level, and `seen`,
// which collects the gold, diamond and battle notifications in the order sent. The fixture
// replaces the real commands with a recorder before it shows the panel, so a click has no effect
// on wallet or battle. The rotation test stands apart and needs only the static TestData.
class DevPanel : public screens_test::ScreensFixture {
 protected:
  // The data is reset before the view is shown because the level field is filled from it on
  // opening, and the layers are spawned first because the view hangs under layer 130.
  DevPanel() {
    GameGlobalData::ResetForTests();
    SpawnLayers();
    // The wallet and battle commands are not under test: only what the panel sends.
    auto& hub = ApplicationFacade::Instance();
    for (const char* name :
         {Commands::GOLD_UPDATE, Commands::DIAMOND_UPDATE, Commands::GAME_MAIN}) {
      hub.RemoveCommand(name);
    }
    // The callback captures this fixture, so it must not run once the fixture is gone.
    hub.RegisterMediator(std::make_unique<engine::testing::NotificationRecorder>(
        [this](const engine::Notification& n) { seen.emplace_back(n.Name(), n.Body()); },
        std::vector<std::string>{Commands::GOLD_UPDATE, Commands::DIAMOND_UPDATE,
                                 Commands::GAME_MAIN},
        "BodyRecorder"));
    Manager().RegisterView(std::make_unique<TestView>());
    Manager().ShowView<TestView>();
    panel = Manager().GetView<TestView>()->component.Get();
  }
  // The level is static and would leak into the next test.
  ~DevPanel() override { GameGlobalData::ResetForTests(); }

  // Bodies keep their exact type: gold travels as double and diamonds as float, and an any_cast to
  // the other type throws.
  std::vector<std::pair<std::string, std::any>> seen;
  TestViewComponent* panel = nullptr;
};

TEST_F(DevPanel, OpensOnLayerOneThirtyWithItsFieldsFilled) {
  ASSERT_NE(panel, nullptr);
  auto* view = Manager().GetView<TestView>();
  EXPECT_EQ(view->Root()->GetTransform().Parent(), &Manager().GetLayerTran(130));
  EXPECT_FLOAT_EQ(view->Root()->GetTransform().LocalPosition().z, -1500);
  EXPECT_FALSE(panel->objMain->ActiveSelf());
  EXPECT_EQ(panel->inputFieldLevel->GetText(), std::to_string(GameGlobalData::actualLevelID()));
  EXPECT_EQ(panel->inputFieldGold->GetText(), "0");
  panel->btnEnter->Click();
  EXPECT_TRUE(panel->objMain->ActiveSelf());
  // The main and level pages swap: opening one hides the other, and closing the level page brings
  // the main page back.
  panel->btnLevel->Click();
  EXPECT_FALSE(panel->objMain->ActiveSelf());
  EXPECT_TRUE(panel->objLevel->ActiveSelf());
  panel->btnLevelClose->Click();
  EXPECT_TRUE(panel->objMain->ActiveSelf());
  panel->btnMainEnter->Click();
  // A count of one also proves that opening the panel and moving between its pages sent nothing.
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].first, Commands::GAME_MAIN);
}

TEST_F(DevPanel, LevelEnterSetsTheLevelAndAddsGoldAndDiamonds) {
  panel->btnEnter->Click();
  panel->btnLevel->Click();
  panel->inputFieldLevel->SetText("12");
  panel->inputFieldGold->SetText("5000");
  panel->inputFieldDiamond->SetText("30");
  panel->btnLevelEnter->Click();
  // The field counts levels from 1 and levelID from 0, so 12 becomes 11.
  EXPECT_EQ(GameGlobalData::levelID, 11);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].first, Commands::GOLD_UPDATE);
  EXPECT_DOUBLE_EQ(std::any_cast<double>(seen[0].second), 5000);
  EXPECT_EQ(seen[1].first, Commands::DIAMOND_UPDATE);
  EXPECT_FLOAT_EQ(std::any_cast<float>(seen[1].second), 30);
  EXPECT_FALSE(panel->objLevel->ActiveSelf());
  EXPECT_TRUE(panel->objMain->ActiveSelf());
}

TEST_F(DevPanel, LevelBeyondTheTableStopsAtItsEnd) {
  const int rows = static_cast<int>(GameGlobalData::levelJson.size());
  ASSERT_GT(rows, 0);
  panel->btnEnter->Click();
  panel->btnLevel->Click();
  panel->inputFieldLevel->SetText(std::to_string(rows + 8));
  panel->inputFieldGold->SetText("lots");
  panel->btnLevelEnter->Click();
  // The typed number is index rows + 7, and levelID stops at rows. The 7 below is the part beyond
  // the table: with 100 rows, 108 is index 107, which gives level 100 and 7 over.
  EXPECT_EQ(GameGlobalData::levelID, rows);
  EXPECT_EQ(GameGlobalData::maxLevel, 7);
  EXPECT_DOUBLE_EQ(std::any_cast<double>(seen[0].second), 0) << "a non-number adds nothing";
}

// What a tester does: focus each field and type into it (the caret is at the end).
TEST_F(DevPanel, TypedLevelGoldAndDiamondsReachTheGame) {
  panel->btnEnter->Click();
  panel->btnLevel->Click();
  EXPECT_EQ(panel->inputFieldLevel->contentType, engine::InputContentType::IntegerNumber);
  EXPECT_EQ(panel->inputFieldGold->contentType, engine::InputContentType::DecimalNumber);
  engine::Input& input = app.App().GetInput();
  // An ASSERT inside the lambda leaves just the lambda, not the test.
  auto type = [&](engine::InputField& field, const char* text) {
    field.Focus();
    ASSERT_TRUE(field.IsFocused());
    // One Backspace per character empties the prefilled text; without it "12" would be appended to
    // the old level.
    for (std::size_t i = field.GetText().size(); i > 0; --i) input.PushKey(engine::Key::Backspace);
    input.PushText(text);
    // The queued keys are handled in this step, while the field still has the focus; the next call
    // moves it on.
    app.Step();
  };
  type(*panel->inputFieldLevel, "12");
  type(*panel->inputFieldGold, "5000");
  type(*panel->inputFieldDiamond, "3x0");  // the letter is not taken
  EXPECT_EQ(panel->inputFieldDiamond->GetText(), "30");
  panel->btnLevelEnter->Click();
  EXPECT_EQ(GameGlobalData::levelID, 11);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_DOUBLE_EQ(std::any_cast<double>(seen[0].second), 5000);
  EXPECT_FLOAT_EQ(std::any_cast<float>(seen[1].second), 30);
}

// A field left empty reads 0: no level below the first, no gold, no diamonds, no warning.
TEST_F(DevPanel, EmptyFieldsReadZero) {
  // Starts away from 0, so the 0 checked below must come from the click and not from the reset.
  GameGlobalData::levelID = 5;
  panel->btnEnter->Click();
  panel->btnLevel->Click();
  for (auto* field : {&panel->inputFieldLevel, &panel->inputFieldGold, &panel->inputFieldDiamond}) {
    (*field)->SetText("");
  }
  engine::LogCapture log;
  panel->btnLevelEnter->Click();
  // An empty field reads 0, which would be index -1, and the level is held at 0.
  EXPECT_EQ(GameGlobalData::levelID, 0);
  // Zero amounts are still sent, so both notifications arrive.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_DOUBLE_EQ(std::any_cast<double>(seen[0].second), 0);
  EXPECT_FLOAT_EQ(std::any_cast<float>(seen[1].second), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

TEST(TestDataRotation, FourBattlesCycleTheThreeTracks) {
  // The position in the rotation is static, so an earlier battle would shift the first track. The
  // reset at the end leaves the start position to other tests.
  TestData::ResetForTests();
  std::vector<std::string> played;
  for (int i = 0; i < 4; ++i) played.emplace_back(TestData::NextGamingBgm());
  EXPECT_EQ(played,
            (std::vector<std::string>{"Sound/bgm1", "Sound/bgm3", "Sound/bgm5", "Sound/bgm1"}));
  EXPECT_TRUE(TestData::isTestMode);
  TestData::ResetForTests();
}

TEST_F(DevPanel, ModuleListRoundTripsThroughText) {
  auto& editor = engine::CreateObject("editor").AddComponent<LevelModEditorComponent>();
  editor.levelMods = {3, 7, 12};
  editor.SetLevelModName();
  EXPECT_EQ(editor.levelModName, "3,7,12");
  // Cleared so that the numbers checked next can come from the text alone.
  editor.levelMods.clear();
  editor.SetLevelMods();
  EXPECT_EQ(editor.levelMods, (std::vector<int>{3, 7, 12}));
  editor.levelMods.clear();
  editor.SetLevelModName();
  // An empty list gives an empty text, with no stray comma.
  EXPECT_EQ(editor.levelModName, "");
}

}  // namespace
