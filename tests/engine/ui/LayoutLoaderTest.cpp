/*
 * Builds UI object trees from JSON layouts and checks them through screen rectangles, component
 * state, a simulated tap and logged errors. In-memory trees go through Build, which hangs them
 * under the fixture's canvas; LayoutFiles first writes layouts to a temporary directory and loads
 * them by resource path, so that includes can be resolved. Both use one registry of type names and
 * factories, extended with a Holder whose reference is bound in a deferred step. Errors are read
 * from the captured log because a layout with mistakes can still yield a tree.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "UiFixture.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutProps.h"
#include "engine/ui/LayoutRegistry.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine::uitest {
namespace {

using nlohmann::json;

// A game-side component: holds a reference bound from the layout and notes in Awake
// whether it was already bound.
class Holder : public Behaviour {
 public:
  // Empty until the deferred step of the "Holder" factory looks up the Text by its path.
  Ref<Text> title;
  bool boundAtAwake = false;
  // Stays 0 on a node built inactive, until SetActive(true) brings its first Awake.
  int awakeCount = 0;

 protected:
  void Awake() override {
    boundAtAwake = static_cast<bool>(title);
    ++awakeCount;
  }
};

// The fields are initialised before the constructor body runs, so the registry already exists when
// the component types are added to it. The log is also in place before a test body builds
// anything.
class Layouts : public UiFixture {
 protected:
  Layouts() {
    RegisterUiComponents(registry);
    registry.RegisterWithContext(
        "Holder", [](GameObject& object, const json& props, LayoutContext& context) -> Component* {
          auto& holder = object.AddComponent<Holder>();
          const std::string path = ReadString(props, "title");
          // The deferred step runs after this factory has returned, so it copies the path and
          // holds the component through a Ref that it checks again before use. The context is
          // captured by reference and must outlive the steps deferred on it.
          Ref<Holder> self(holder);
          // A lookup made right here could come too early: the panel's Holder names "Title", a
          // child node listed after the component itself.
          context.Defer([self, path, &context] {
            if (Holder* h = self.Get()) h->title = context.Find<Text>(path);
          });
          return &holder;
        });
  }
  // Runs after the destructor of a derived fixture, so LayoutFiles removes its directory first and
  // the resource root it set is reset afterwards.
  ~Layouts() override { Resources::ResetForTests(); }

  // Gives null when the top JSON value is not a node object. The name "test_layout" takes the
  // place of a resource path and turns up in the logged errors.
  GameObject* Build(const json& tree) {
    return LayoutLoader::Instantiate(scene, tree, &canvas.GetTransform(), "test_layout", registry);
  }

  LayoutRegistry registry;
  Canvas& canvas = MakeCanvas();
  LogCapture log;
};

// The layout's y axis points up while the screen rectangles checked in the tests count y down from
// the top of a 1080 x 1920 canvas, so an anchoredPosition of -20 at the top edge means 20 below
// it. Reference paths such as "List/Content" start below the layout's root node. The expected
// rectangles are worked out from these numbers and must change with them.
const json kPanel = json::parse(R"({
  "name": "Panel",
  "rect": {"stretch": true},
  "components": [{"type": "Image", "color": "#102030"}, {"type": "Holder", "title": "Title"}],
  "children": [
    {"name": "Title", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                              "sizeDelta": [0, 100], "anchoredPosition": [0, -20]},
     "components": [{"type": "Text", "text": "Shop", "fontSize": 48, "alignment": "MiddleCenter"}]},
    {"name": "btnClose", "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "sizeDelta": [80, 80],
                                 "anchoredPosition": [-60, -60]},
     "components": [{"type": "Image"}, {"type": "Button", "targetGraphic": "btnClose/Icon",
                                        "pressedScale": 0.9}],
     "children": [{"name": "Icon", "components": [{"type": "Image", "raycastTarget": false}]}]},
    {"name": "List", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [0, 0],
                             "offsetMax": [0, -140]},
     "components": [{"type": "Image"}, {"type": "RectMask2D"},
                    {"type": "ScrollRect", "content": "List/Content", "horizontal": false}],
     "children": [{"name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1],
                                              "pivot": [0.5, 1], "sizeDelta": [0, 0]},
                   "components": [{"type": "VerticalLayoutGroup", "spacing": 10},
                                  {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
                   "children": [{"name": "Row0", "rect": {"sizeDelta": [300, 100]}},
                                {"name": "Row1", "rect": {"sizeDelta": [300, 100]}}]}]},
    {"name": "Hidden", "active": false, "components": [{"type": "Holder", "title": "Title"}]}
  ]
})");

TEST_F(Layouts, BuildsNodesComponentsAndReferences) {
  GameObject* root = Build(kPanel);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
  EXPECT_EQ(root->Name(), "Panel");
  ExpectRectNear(RectTransform::Of(*root)->ScreenRect(), Rect{0, 0, 1080, 1920});
  EXPECT_EQ(root->GetComponent<Image>()->GetColor(), Color::FromHex(0x102030));

  GameObject* title = FindChild(*root, "Title");
  ASSERT_NE(title, nullptr);
  // Anchors along the top edge with a top pivot: the width is 1080 + 0, the height 100, and the
  // top lies 20 below the canvas top.
  ExpectRectNear(RectTransform::Of(*title)->ScreenRect(), Rect{0, 20, 1080, 100});
  EXPECT_EQ(title->GetComponent<Text>()->GetText(), "Shop");
  EXPECT_EQ(title->GetComponent<Text>()->Alignment(), TextAnchor::MiddleCenter);

  Button* close = FindChild(*root, "btnClose")->GetComponent<Button>();
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->TargetGraphic(), FindChild(*root, "btnClose/Icon")->GetComponent<Image>());
  // The centre lies 60 in from the top-right corner, at (1020, 60); half of 80 to the left and up
  // gives 980 and 20.
  ExpectRectNear(RectTransform::Of(close->GetGameObject())->ScreenRect(), Rect{980, 20, 80, 80});

  // References were bound before Awake ran; inactive nodes wait for their activation.
  Holder* holder = root->GetComponent<Holder>();
  EXPECT_TRUE(holder->boundAtAwake);
  EXPECT_EQ(holder->title.Get(), title->GetComponent<Text>());
  Holder* hidden = FindChild(*root, "Hidden")->GetComponent<Holder>();
  EXPECT_EQ(hidden->awakeCount, 0);
  hidden->GetGameObject().SetActive(true);
  EXPECT_TRUE(hidden->boundAtAwake);

  // The layout pass ran: the rows are stacked and the content fits them.
  ScrollRect* scroll = FindChild(*root, "List")->GetComponent<ScrollRect>();
  ASSERT_NE(scroll->Content(), nullptr);
  // Two rows of 100 with one spacing of 10 between them make 210, which the ContentSizeFitter
  // takes over from the layout group.
  EXPECT_NEAR(scroll->Content()->Size().y, 210, 1e-3f);
  // The list begins 140 below the top because of its offsetMax, and the second row begins 100 + 10
  // further down.
  ExpectRectNear(RectTransform::Of(*FindChild(*root, "List/Content/Row1"))->ScreenRect(),
                 Rect{0, 140 + 110, 300, 100});

  // A tap on the close button's icon reaches the button.
  int clicks = 0;
  close->OnClick().AddListener([&] { ++clicks; });
  // This is the centre of the button. The icon has raycastTarget off, so the tap has to land on
  // the button's own Image, and the list starts at 140, well below this point.
  Tap({1020, 60});
  EXPECT_EQ(clicks, 1);
}

// An unknown type costs only that one component: the Image listed after it on the same node is
// still added. The error names the type, the layout and the node, so the mistake can be found in a
// large layout.
TEST_F(Layouts, UnknownComponentIsLoggedAndTheNodeStillBuilt) {
  const json tree = json::parse(R"({
    "name": "Root",
    "children": [{"name": "Star", "components": [{"type": "Sparkle", "rate": 3},
                                                 {"type": "Image"}]}]
  })");
  GameObject* root = Build(tree);
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(log.Contains("unknown component type 'Sparkle'", LogLevel::Error));
  EXPECT_TRUE(log.Contains("test_layout", LogLevel::Error));
  EXPECT_TRUE(log.Contains("node 'Star'", LogLevel::Error));
  GameObject* star = FindChild(*root, "Star");
  ASSERT_NE(star, nullptr);
  EXPECT_NE(star->GetComponent<Image>(), nullptr);
}

TEST_F(Layouts, BadValuesAreLoggedWithTheirNodeAndBuildingGoesOn) {
  // Each tree holds one mistake, and message is a part of the error text expected for it.
  struct BadCase {
    const char* tree;
    const char* message;
  };
  const BadCase cases[] = {
      {R"({"name": "R", "components": [{"type": "Image", "color": "blue-ish"}]})", "'color'"},
      {R"({"name": "R", "components": [{"type": "Text", "alignment": "Sideways"}]})",
       "'alignment'"},
      {R"({"name": "R", "rect": {"sizeDelta": [1]}})", "'sizeDelta'"},
      {R"({"name": "R", "components": [{"rate": 3}]})", "no \"type\""},
      {R"({"name": "R", "components": {"type": "Image"}})", "not an array"},
      {R"({"name": "R", "components": [{"type": "ScrollRect", "content": "Nowhere"}]})",
       "no node 'Nowhere'"},
  };
  for (const BadCase& c : cases) {
    // Without this, an error left over from an earlier case could satisfy the check for this one.
    log.Clear();
    GameObject* root = Build(json::parse(c.tree));
    ASSERT_NE(root, nullptr) << c.tree;
    EXPECT_TRUE(log.Contains(c.message, LogLevel::Error)) << c.tree;
  }
  // A long bad value is quoted in part.
  log.Clear();
  // The pieces join into valid JSON, a sizeDelta of the number 1 and a string of 20000 characters,
  // so the error comes from the value and not from the parser.
  Build(json::parse(R"({"name": "R", "rect": {"sizeDelta": [1, ")" + std::string(20000, 'x') +
                    "\"]}}"));
  EXPECT_TRUE(log.Contains("'sizeDelta'", LogLevel::Error));
  for (const LogEntry& line : log.Entries()) EXPECT_LT(line.text.size(), 300u);
  log.Clear();
  // With an array at the top there is no node to build, so the result is null rather than a
  // partial tree.
  EXPECT_EQ(Build(json::parse("[1, 2]")), nullptr);
  EXPECT_TRUE(log.Contains("not a node object", LogLevel::Error));
}

class LayoutFiles : public Layouts {
 protected:
  LayoutFiles() {
    // The process id keeps test processes running side by side out of each other's files.
    root = std::filesystem::temp_directory_path() /
           ("skymerge_ui_layouts_" + std::to_string(::getpid()));
    // An output file stream does not create directories, so "UI" must exist before the first
    // Write.
    std::filesystem::create_directories(root / "UI");
    Resources::SetRoot(root);
  }
  ~LayoutFiles() override { std::filesystem::remove_all(root); }
  // Takes the path as a resource path, without the extension. The stream is a temporary that
  // closes at the end of the statement, so the text is on disk before the next load.
  void Write(const std::string& path, const std::string& text) {
    std::ofstream(root / (path + ".layout.json")) << text;
  }
  std::filesystem::path root;
};

TEST_F(LayoutFiles, LoadsByResourcePathWithIncludes) {
  Write("UI/item", R"({"name": "Item", "components": [{"type": "Text", "text": "row"},
                        {"type": "Holder", "title": ""}]})");
  Write("UI/list", R"({"name": "List", "children": [
      {"name": "A", "include": "UI/item"}, {"name": "B", "include": "UI/item"}]})");
  GameObject* list = LayoutLoader::Instantiate("UI/list", &canvas.GetTransform(), registry);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
  // The including node keeps its own name and the included root becomes its child, hence "B/Item"
  // and not "B".
  GameObject* item = FindChild(*list, "B/Item");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->GetComponent<Text>()->GetText(), "row");
  // The included layout binds within itself ("" is its own root).
  EXPECT_EQ(item->GetComponent<Holder>()->title.Get(), item->GetComponent<Text>());
}

// The log is not cleared between the steps, so each one looks for a text that the others do not
// produce; "nest deeper" does not occur within "nested deeper".
TEST_F(LayoutFiles, MissingMalformedAndSelfIncludingLayoutsFailLoudly) {
  EXPECT_EQ(LayoutLoader::Instantiate("UI/none", nullptr, registry), nullptr);
  EXPECT_TRUE(log.Contains("UI/none", LogLevel::Error));

  Write("UI/broken", R"({"name": "x", )");
  EXPECT_EQ(LayoutLoader::Instantiate("UI/broken", nullptr, registry), nullptr);
  EXPECT_TRUE(log.Contains("malformed JSON", LogLevel::Error));

  // The brackets balance, so this is well-formed JSON that is refused for its depth alone.
  Write("UI/deep", std::string(50000, '[') + std::string(50000, ']'));
  EXPECT_EQ(LayoutLoader::Instantiate("UI/deep", nullptr, registry), nullptr);
  EXPECT_TRUE(log.Contains("nested deeper", LogLevel::Error));

  Write("UI/loop", R"({"name": "Loop", "children": [{"name": "Again", "include": "UI/loop"}]})");
  // Unlike the failures above, an include cycle still returns a tree: the levels built before the
  // limit stay, and the error reports where it stopped.
  EXPECT_NE(LayoutLoader::Instantiate("UI/loop", nullptr, registry), nullptr);
  EXPECT_TRUE(log.Contains("nest deeper", LogLevel::Error));
}

TEST_F(Layouts, FindChildLogsWhatIsMissing) {
  GameObject* root = Build(kPanel);
  ASSERT_NE(root, nullptr);
  // "btnClose" exists but the last step does not; the error quotes the whole path.
  EXPECT_EQ(FindChild(*root, "btnClose/Nothing"), nullptr);
  EXPECT_TRUE(log.Contains("no child 'btnClose/Nothing'", LogLevel::Error));
}

TEST(LayoutRegistry, SharedHoldsTheToolkitAndTakesNewTypes) {
  // The shared registry outlives a single test, so it is reset first to drop types added earlier,
  // and again at the end so that "Holder" does not leak into other tests.
  LayoutRegistry::ResetForTests();
  EXPECT_TRUE(LayoutRegistry::Shared().Has("ScrollRect"));
  EXPECT_FALSE(LayoutRegistry::Shared().Has("Holder"));
  LayoutRegistry::Shared().Register("Holder", [](GameObject& object, const json&) -> Component* {
    return &object.AddComponent<Holder>();
  });
  EXPECT_TRUE(LayoutRegistry::Shared().Has("Holder"));
  LayoutRegistry::ResetForTests();
  EXPECT_FALSE(LayoutRegistry::Shared().Has("Holder"));
}

TEST(LayoutRegistry, AddAllCopiesEveryTypeAndReplacesTheSameName) {
  auto holder = [](GameObject& object, const json&) -> Component* {
    return &object.AddComponent<Holder>();
  };
  // The two factories differ in their result, null or a component, which shows below which of them
  // "Holder" leads to after the merge.
  auto none = [](GameObject&, const json&) -> Component* { return nullptr; };
  LayoutRegistry target;
  target.Register("Holder", none);
  target.Register("Kept", none);
  LayoutRegistry added;
  added.Register("Holder", holder);
  added.Register("New", none);
  target.AddAll(added);
  EXPECT_TRUE(target.Has("Kept"));
  EXPECT_TRUE(target.Has("New"));
  Scene scene;
  GameObject& object = scene.CreateObject("o");
  LayoutContext context(object, "test");
  ASSERT_NE(target.Find("Holder"), nullptr);
  // Factories registered with two parameters are still called with a context, as Find hands out
  // one common form.
  EXPECT_NE((*target.Find("Holder"))(object, json::object(), context), nullptr);  // the new one
}

}  // namespace
}  // namespace engine::uitest
