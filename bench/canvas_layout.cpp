// Cost of the UI on a large canvas: the layout pass over a shop-sized scroll list, the
// draw list the renderer reads every frame, and the raycast of one touch.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

// Makes one named child of `parent` with a RectTransform of the given size delta. Every node of
// the canvas below its root is built through it; callers add components to the object behind the
// returned rect, and set anchors afterwards where the default ones do not fit.
RectTransform& Element(Scene& scene, const std::string& name, Transform& parent, Vector2 size) {
  RectTransform& rect = RectTransform::Ensure(scene.CreateObject(name, &parent));
  rect.SetSizeDelta(size);
  return rect;
}

// A full-screen canvas with a scroll list of `rows` shop rows (background, icon, three
// texts, a buy button with its label) and a grid of 48 icons over it.
struct ShopCanvas {
  explicit ShopCanvas(int rows) {
    Scene::SetActive(&scene);
    GameObject& root = scene.CreateObject("Canvas");
    root.AddComponent<Canvas>().FitToScreen();
    Transform& canvas = root.GetTransform();

    RectTransform& view = Element(scene, "List", canvas, {});
    view.Stretch();
    // The list's top edge comes down by 300, the height given to the grid that is anchored to the
    // top of the canvas further down.
    view.SetOffsetMax({0, -300});
    view.GetGameObject().AddComponent<Image>();
    view.GetGameObject().AddComponent<RectMask2D>();
    auto& scroll = view.GetGameObject().AddComponent<ScrollRect>();
    scroll.SetHorizontal(false);
    content = &Element(scene, "Content", view, {0, 0});
    // Both anchors lie on the view's top edge and the pivot is at the top, so when the fitter
    // changes the height the content grows downwards and the first row keeps its place.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    auto& column = content->GetGameObject().AddComponent<VerticalLayoutGroup>();
    column.SetSpacing(12);
    column.SetPadding({20, 20, 20, 20});
    column.SetChildControlSize(0, true);
    column.SetChildForceExpand(0, true);
    // The height follows from the rows and is set nowhere else. By the sizes used here, 50 rows
    // give 50 * 220 + 49 * 12 + 2 * 20 = 11628.
    content->GetGameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(
        FitMode::PreferredSize);
    scroll.SetContent(content);

    for (int i = 0; i < rows; ++i) {
      // The row's parts fit these sizes: across, 16 + 180 + 16 + 520 + 16 + 260 + 16 = 1024 of
      // 1040; down, the 188 of the texts and two paddings of 16 make 220. A change to one part has
      // to keep both sums.
      RectTransform& row = Element(scene, "Row" + std::to_string(i), *content, {1040, 220});
      row.GetGameObject().AddComponent<Image>("Sprite/sprites_ui/row_bg");
      auto& line = row.GetGameObject().AddComponent<HorizontalLayoutGroup>();
      line.SetPadding({16, 16, 16, 16});
      line.SetSpacing(16);
      line.SetChildAlignment(TextAnchor::MiddleLeft);
      // The picture number runs from 1 to 50 and starts again: row 0 shows plane_1, row 49
      // plane_50, row 50 plane_1. Longer lists therefore add rows but no new pictures.
      Element(scene, "imgIcon", row, {180, 180})
          .GetGameObject()
          .AddComponent<Image>("Sprite/sprites_plane/plane_" + std::to_string(i % 50 + 1));
      RectTransform& texts = Element(scene, "Texts", row, {520, 188});
      texts.GetGameObject().AddComponent<VerticalLayoutGroup>().SetChildControlSize(1, true);
      // One plain text, one with a colour tag and one in Chinese, so a row's cost covers all three
      // kinds.
      const char* labels[] = {"Lv.12 Thunder Hawk", "<color=#ffd700>+1.25K</color>/s",
                              "火力 速度 金币"};
      for (const char* label : labels) {
        auto& text =
            Element(scene, "txt", texts, {520, 60}).GetGameObject().AddComponent<Text>(label);
        text.SetFontSize(36);
      }
      RectTransform& buy = Element(scene, "btnBuyGold", row, {260, 120});
      buy.GetGameObject().AddComponent<Image>("Sprite/sprites_ui/button_green");
      buy.GetGameObject().AddComponent<Button>();
      Element(scene, "txtContent", buy, {240, 100})
          .GetGameObject()
          .AddComponent<Text>("12.5M")
          .SetAlignment(TextAnchor::MiddleCenter);
    }

    RectTransform& grid = Element(scene, "Grid", canvas, {1080, 300});
    grid.SetAnchors({0, 1}, {1, 1});
    grid.SetPivot({0.5f, 1});
    auto& cells = grid.GetGameObject().AddComponent<GridLayoutGroup>();
    cells.SetCellSize({120, 120});
    cells.SetSpacing({10, 10});
    for (int i = 0; i < 48; ++i)
      Element(scene, "cell", grid, {}).GetGameObject().AddComponent<Image>();
    // Lays out the whole canvas once, from the root down. The cases that run no frame, such as the
    // draw list and the raycast, depend on this for their rectangles.
    RebuildLayout(root.GetComponent<Canvas>()->GetRectTransform());
  }
  // The body runs before the members are destroyed, so the scene stops being the active one while
  // it still exists.
  ~ShopCanvas() { Scene::SetActive(nullptr); }

  Scene scene;
  // Points at an object inside `scene`, set by the constructor; it is the root of the pass that
  // BM_LayoutPass times.
  RectTransform* content = nullptr;
};

// Calls RebuildLayout directly, with no frame around it, and starts at the list's content instead
// of the canvas root. Items are rows, so the reported rate is rows per second.
void BM_LayoutPass(benchmark::State& state) {
  Log::SetEcho(false);
  ShopCanvas shop(static_cast<int>(state.range(0)));
  for (auto _ : state) RebuildLayout(*shop.content);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LayoutPass)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

// The frame's layout phase (every LateUpdate: the list's controllers, its buttons) when
// nothing changed since the last frame: the pass is skipped.
void BM_LayoutFrameUnchanged(benchmark::State& state) {
  Log::SetEcho(false);
  ShopCanvas shop(static_cast<int>(state.range(0)));
  // Start, the first Update and the first LateUpdate run off the clock, so the loop times only the
  // settled state.
  shop.scene.RunStartAndUpdate();
  shop.scene.RunLateUpdate();
  for (auto _ : state) shop.scene.RunLateUpdate();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LayoutFrameUnchanged)->Arg(25)->Arg(500)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same when one row's price text changes every frame: the whole list is laid out
// again, in time linear in its rows.
void BM_LayoutFrameChanged(benchmark::State& state) {
  Log::SetEcho(false);
  const int rows = static_cast<int>(state.range(0));
  ShopCanvas shop(rows);
  shop.scene.RunStartAndUpdate();
  shop.scene.RunLateUpdate();
  // The path repeats the object names given in ShopCanvas, and its result is used at once:
  // renaming an object there means changing it here too. It needs at least one row.
  Text* price =
      shop.scene.Find("Canvas/List/Content/Row0/btnBuyGold/txtContent")->GetComponent<Text>();
  int frame = 0;
  for (auto _ : state) {
    // The new text differs from the old one in each iteration: the row is built with 12.5M, frame
    // 1 sets 12.6M, frame 2 sets 12.5M again. Setting an equal text would not stand for a change.
    price->SetText(++frame % 2 ? "12.6M" : "12.5M");
    shop.scene.RunLateUpdate();
  }
  state.SetItemsProcessed(state.iterations() * rows);
  // Hands the row count to the library, which fits a line through the times of the four sizes
  // registered below.
  state.SetComplexityN(rows);
}
BENCHMARK(BM_LayoutFrameChanged)
    ->Arg(25)
    ->Arg(200)
    ->Arg(500)
    ->Arg(1000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

void BM_DrawList(benchmark::State& state) {
  Log::SetEcho(false);
  ShopCanvas shop(static_cast<int>(state.range(0)));
  // The result has no other reader; DoNotOptimize keeps the compiler from dropping the work.
  for (auto _ : state) benchmark::DoNotOptimize(CollectDrawList(shop.scene));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DrawList)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_RaycastOneTouch(benchmark::State& state) {
  Log::SetEcho(false);
  ShopCanvas shop(static_cast<int>(state.range(0)));
  // Declared after `shop`, so it is destroyed first and does not outlive the scene it was given.
  EventSystem events(shop.scene);
  for (auto _ : state) benchmark::DoNotOptimize(events.Raycast({900, 700}));
}
BENCHMARK(BM_RaycastOneTouch)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
