/*
 * Builds the developer panel and turns its buttons into changes of game state. The view supplies
 * the layout, the layer and the mediator; registering the mediator attaches click listeners that
 * switch between the menu and the level panel, go to the main screen or run EnterLevel. EnterLevel
 * writes the level straight into GameGlobalData, but sends gold and diamonds as notifications
 * through the facade. Layout references may be unbound, so they are tested before use.
 */
#include "game/core/dev/TestView.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/Commands.h"
#include "game/core/GameDataHelper.h"
#include "game/core/GameGlobalData.h"
#include "game/core/dev/TestViewComponent.h"

namespace {

// A field read as a number; blank reads as 0, and so does a text that is not a number
// (logged).
template <class T>
T ReadField(const engine::Ref<engine::InputField>& field, const char* what) {
  if (!field) return T{};
  const std::string& text = field->GetText();
  T value{};
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Catches values too large for T as well as stray characters, so "12x" reads as 0 and not as 12.
  if (ec != std::errc() || ptr != text.data() + text.size()) {
    if (!text.empty()) {
      engine::Log::Warning(std::string("TestView: the ") + what + " field \"" + text +
                           "\" is not a number; using 0");
    }
    return T{};
  }
  return value;
}

}  // namespace

TestView::TestView()
    : ScreenView({.layout = "UI/TestView/ui_testview",
                  .layer = GameGlobalData::LAYER_UI_130,
                  .placement = Placement::LocalFront1500}) {}

std::unique_ptr<engine::Mediator> TestView::MakeMediator() {
  return std::make_unique<TestViewMediator>(*this);
}

void TestViewMediator::ShowMain(bool shown) {
  if (TestViewComponent* c = Component(); c && c->objMain) c->objMain->SetActive(shown);
}

void TestViewMediator::ShowLevel(bool shown) {
  if (TestViewComponent* c = Component(); c && c->objLevel) c->objLevel->SetActive(shown);
}

void TestViewMediator::OnRegister() {
  TestViewComponent* c = Component();
  if (!c) return;
  auto listen = [](const engine::Ref<engine::Button>& button, std::function<void()> fn) {
    if (button) button->OnClick().AddListener(std::move(fn));
  };
  // The listeners hold a plain `this`, so the mediator must stay alive for as long as the buttons
  // can be clicked.
  listen(c->btnEnter, [this] { ShowMain(true); });
  listen(c->btnMainClose, [this] { ShowMain(false); });
  listen(c->btnLevel, [this] {
    ShowMain(false);
    ShowLevel(true);
  });
  listen(c->btnMainEnter, [this] {
    ShowMain(false);
    ApplicationFacade::Instance().SendNotification(Commands::GAME_MAIN);
  });
  listen(c->btnLevelEnter, [this] { EnterLevel(); });
  listen(c->btnLevelClose, [this] {
    ShowMain(true);
    ShowLevel(false);
  });
  if (c->inputFieldLevel) {
    c->inputFieldLevel->SetText(std::to_string(GameGlobalData::actualLevelID()));
  }
  if (c->inputFieldGold) c->inputFieldGold->SetText("0");
  if (c->inputFieldDiamond) c->inputFieldDiamond->SetText("0");
}

void TestViewMediator::EnterLevel() {
  TestViewComponent* c = Component();
  if (!c) return;
  // The field counts levels from 1 and levelID from 0: typing 5 stores 4, while a blank field or 0
  // would give -1 and is raised to 0.
  GameGlobalData::levelID = std::max(0, ReadField<int>(c->inputFieldLevel, "level") - 1);
  if (GameDataHelper::Instance().IsMaxCurLevel()) {
    const int rows = static_cast<int>(GameGlobalData::levelJson.size());
    // maxLevel takes the part beyond the table and must be computed before levelID is overwritten.
    // With 100 rows, typing 103 gives levelID 102, then maxLevel 2 and levelID 100.
    GameGlobalData::maxLevel = GameGlobalData::levelID - rows;
    GameGlobalData::levelID = rows;
  }
  auto& hub = ApplicationFacade::Instance();
  // The template argument fixes the payload's type, double for gold and float for diamonds, so
  // changing it changes what receivers are handed.
  hub.SendNotification(Commands::GOLD_UPDATE, ReadField<double>(c->inputFieldGold, "gold"));
  hub.SendNotification(Commands::DIAMOND_UPDATE, ReadField<float>(c->inputFieldDiamond, "diamond"));
  ShowMain(true);
  ShowLevel(false);
}
