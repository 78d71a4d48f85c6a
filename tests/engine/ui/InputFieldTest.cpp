// The input field in a running Application: focus by a press, text and keys through
// Input, what it shows, and a field declared in a layout.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

class Fields : public ::testing::Test {
 protected:
  // A field over the screen box, showing its value in a child text.
  InputField& MakeField(const std::string& name, Rect screen, InputContentType type) {
    // Both anchors sit on one corner, so the size delta is the field's whole size. A box of {300,
    // 800, 480, 100} spans x 300 to 780 and y 800 to 900, which is why tests press at (540, 850).
    RectTransform& rect = RectTransform::Ensure(scene.CreateObject(name, &canvas));
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetSizeDelta(screen.Size());
    rect.SetPosition(Vector3(ScreenToCanvas(screen.Center())));
    rect.GetGameObject().AddComponent<Image>();
    auto& field = rect.GetGameObject().AddComponent<InputField>();
    GameObject& shown = scene.CreateObject("text", &rect.GetTransform());
    RectTransform::Ensure(shown);
    field.textComponent = &shown.AddComponent<Text>();
    field.contentType = type;
    return field;
  }
  Input& In() { return app.App().GetInput(); }
  // Queues the text and runs one frame, so a check right after the call sees what the field did
  // with it.
  void Type(const char* text) {
    In().PushText(text);
    app.Step();
  }
  void Press(Key key) {
    In().PushKey(key);
    app.Step();
  }

  // These three must stay in this order: members initialise as declared, the scene comes from the
  // app, and the canvas is created in the scene.
  testing::TestApp app;
  Scene& scene = app.GetScene();
  Transform& canvas = [this]() -> Transform& {
    GameObject& object = scene.CreateObject("Canvas");
    object.AddComponent<Canvas>();
    return object.GetTransform();
  }();
};

TEST_F(Fields, APressFocusesTypingFillsItAndEnterEndsTheEdit) {
  InputField& field = MakeField("level", {300, 800, 480, 100}, InputContentType::Standard);
  std::vector<std::string> changes, ended;
  field.OnValueChanged().AddListener([&](const std::string& v) { changes.push_back(v); });
  field.OnEndEdit().AddListener([&](const std::string& v) { ended.push_back(v); });

  // The first change recorded below is "Lv ", so this text is dropped, not held for the field
  // focused later.
  Type("ignored");  // nothing has the focus yet
  EXPECT_EQ(field.GetText(), "");
  app.Tap({540, 850});
  ASSERT_TRUE(field.IsFocused());
  EXPECT_EQ(In().TextFocus(), &field);
  Type("Lv ");
  Type("十二");
  EXPECT_EQ(field.GetText(), "Lv 十二");
  EXPECT_EQ(field.textComponent->GetText(), "Lv 十二|");  // the caret at the end
  Press(Key::Backspace);                                  // a whole character, not a byte
  EXPECT_EQ(field.GetText(), "Lv 十");
  Press(Key::Enter);
  EXPECT_FALSE(field.IsFocused());
  EXPECT_EQ(In().TextFocus(), nullptr);
  EXPECT_EQ(field.textComponent->GetText(), "Lv 十");
  // One entry per frame that altered the value, not per character: "Lv " is three characters but
  // one change. Enter adds no change, only the end of the edit.
  EXPECT_EQ(changes, (std::vector<std::string>{"Lv ", "Lv 十二", "Lv 十"}));
  EXPECT_EQ(ended, (std::vector<std::string>{"Lv 十"}));
}

TEST_F(Fields, TheCaretBlinksWhileFocused) {
  InputField& field = MakeField("f", {300, 800, 480, 100}, InputContentType::Standard);
  field.SetText("7");
  field.Focus();
  EXPECT_EQ(field.textComponent->GetText(), "7|");
  // Shown at 0 s, hidden at 0.55 s, shown again at 1.05 s: this fits a flip every half second,
  // sampled 0.05 s late to stay clear of the switch itself.
  app.StepSeconds(0.55f);
  EXPECT_EQ(field.textComponent->GetText(), "7");
  app.StepSeconds(0.5f);
  EXPECT_EQ(field.textComponent->GetText(), "7|");
}

TEST_F(Fields, APressElsewhereOrOnAnotherFieldMovesTheFocus) {
  InputField& a = MakeField("a", {300, 400, 480, 100}, InputContentType::Standard);
  InputField& b = MakeField("b", {300, 800, 480, 100}, InputContentType::Standard);
  int endedA = 0;
  a.OnEndEdit().AddListener([&](const std::string&) { ++endedA; });
  app.Tap({540, 450});
  Type("1");
  app.Tap({540, 850});
  EXPECT_FALSE(a.IsFocused());
  EXPECT_TRUE(b.IsFocused());
  // Losing the focus to another field ends the edit just as Enter does, and only once.
  EXPECT_EQ(endedA, 1);
  Type("2");
  app.Tap({540, 1500});  // empty screen
  EXPECT_EQ(In().TextFocus(), nullptr);
  Type("3");
  EXPECT_EQ(a.GetText(), "1");
  EXPECT_EQ(b.GetText(), "2");
  EXPECT_EQ(a.textComponent->GetText(), "1");
}

TEST_F(Fields, AFieldThatGoesAwayLetsTheFocusGo) {
  InputField& field = MakeField("f", {300, 800, 480, 100}, InputContentType::Standard);
  field.Focus();
  // Deactivating must release the focus at once, since no frame runs before the check. The destroy
  // case below focuses again first, so that there is something to release.
  field.GetGameObject().SetActive(false);
  EXPECT_EQ(In().TextFocus(), nullptr);
  field.GetGameObject().SetActive(true);
  field.Focus();
  scene.Destroy(field.GetGameObject());
  app.Step();
  EXPECT_EQ(In().TextFocus(), nullptr);
  Type("x");  // reaches nothing, and nothing breaks
}

struct TypedCase {
  InputContentType type;
  // 0 means no limit: the number cases use it and keep up to five characters.
  int limit;
  const char* typed;
  const char* value;
};

class TypedInto : public Fields, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedInto, KeepsWhatTheContentTypeAllows) {
  InputField& field = MakeField("f", {300, 800, 480, 100}, GetParam().type);
  field.characterLimit = GetParam().limit;
  field.Focus();
  // One byte per frame, so each is judged against the value built so far. That suits the ASCII
  // cases here; a multi-byte character would arrive in pieces. The temporary string outlives the
  // call that reads its pointer.
  for (const char* c = GetParam().typed; *c; ++c) Type(std::string(1, *c).c_str());
  EXPECT_EQ(field.GetText(), GetParam().value);
}

// In "-5-0.5" the leading minus stays while the second minus and the point are refused, leaving
// "-505". A decimal keeps its first point and refuses the next, so "-2.5.1x" becomes "-2.51".
INSTANTIATE_TEST_SUITE_P(
    Kinds, TypedInto,
    ::testing::Values(TypedCase{InputContentType::IntegerNumber, 0, "12a3", "123"},
                      TypedCase{InputContentType::IntegerNumber, 0, "-5-0.5", "-505"},
                      TypedCase{InputContentType::DecimalNumber, 0, "-2.5.1x", "-2.51"},
                      TypedCase{InputContentType::DecimalNumber, 0, "1 000", "1000"},
                      TypedCase{InputContentType::Standard, 4, "hello", "hell"}));

TEST_F(Fields, ALayoutDeclaresAField) {
  const auto tree = nlohmann::json::parse(R"({
    "name": "panel", "rect": {"stretch": true},
    "children": [{
      "name": "gold", "rect": {"sizeDelta": [400, 100]},
      "components": [
        {"type": "Image"},
        {"type": "InputField", "textComponent": "gold/value", "placeholder": "gold/hint",
         "contentType": "DecimalNumber", "characterLimit": 6, "text": "30"}],
      "children": [
        {"name": "value", "components": [{"type": "Text"}]},
        {"name": "hint", "components": [{"type": "Text", "text": "gold"}]}]
    }]})");
  // Both paths start at the panel and name children listed after the component that refers to
  // them, so they can be resolved only once those children exist.
  GameObject* root = LayoutLoader::Instantiate(scene, tree, &canvas, "test", LayoutRegistry::Shared());
  ASSERT_NE(root, nullptr);
  auto* field = FindChild(*root, "gold")->GetComponent<InputField>();
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->contentType, InputContentType::DecimalNumber);
  EXPECT_EQ(field->characterLimit, 6);
  EXPECT_EQ(field->GetText(), "30");
  EXPECT_EQ(FindChild(*root, "gold/value")->GetComponent<Text>()->GetText(), "30");
  // The hint needs an empty value and no focus: "30" hides it, clearing the value brings it back
  // without a frame, and the final press hides it while the value is still empty.
  EXPECT_FALSE(FindChild(*root, "gold/hint")->ActiveSelf());
  field->SetText("");
  EXPECT_TRUE(FindChild(*root, "gold/hint")->ActiveSelf());
  app.Tap({540, 960});  // the field sits in the middle of the screen
  EXPECT_TRUE(field->IsFocused());
  EXPECT_FALSE(FindChild(*root, "gold/hint")->ActiveSelf());
}

}  // namespace
}  // namespace engine
