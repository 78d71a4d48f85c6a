/*
 * Feeds a finger's presses, moves and releases into the event system and checks who hears of them.
 * A point is first resolved to the topmost graphic that accepts it, then the event goes up the
 * hierarchy to the nearest object that handles it, and buttons, sliders, toggles and scroll views
 * react from there. Down, Move and Up return whether the UI has taken the finger; false leaves it
 * to the game world. The order matters throughout, as a press keeps its receiver until Up or
 * Cancel ends it. Positions are screen pixels with y downwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace engine::uitest {
namespace {

using Journal = std::vector<std::string>;

// Notes every pointer event it receives as "<object>.<event>".
class Listener : public Behaviour,
                 public PointerDownReceiver,
                 public PointerUpReceiver,
                 public PointerClickReceiver,
                 public PointerEnterReceiver,
                 public PointerExitReceiver,
                 public BeginDragReceiver,
                 public DragReceiver,
                 public EndDragReceiver {
 public:
  // Keeps a reference, so several listeners can write into one journal and the order between
  // objects shows up as well. The journal must exist for as long as events are sent.
  explicit Listener(Journal& journal) : journal_(journal) {}
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData&) override { Note("click"); }
  void OnPointerEnter(PointerEventData&) override { Note("enter"); }
  void OnPointerExit(PointerEventData&) override { Note("exit"); }
  void OnBeginDrag(PointerEventData&) override { Note("beginDrag"); }
  void OnDrag(PointerEventData&) override { Note("drag"); }
  void OnEndDrag(PointerEventData&) override { Note("endDrag"); }

 private:
  void Note(const char* what) { journal_.push_back(GetGameObject().Name() + "." + what); }
  Journal& journal_;
};

// Takes touches only outside a centred hole of a given radius.
class CutOut : public Graphic {
 public:
  explicit CutOut(float radius) : radius_(radius) {}
  // Measured from the centre of the rectangle on screen. A point exactly at the radius still
  // belongs to the graphic; the hole is what lies strictly inside.
  bool IsRaycastLocationValid(Vector2 screen) const override {
    return Distance(screen, GetRectTransform().ScreenRect().Center()) >= radius_;
  }

 private:
  float radius_;
};

class Events : public UiFixture {
 protected:
  Journal journal;
};

// Two overlapping canvases and siblings: which graphic a point reaches.
TEST_F(Events, TopSortingOrderThenLastSiblingWins) {
  // The two images on the high canvas share the square from 250 to 500, so (300, 300) tests
  // siblings, while (900, 1500) lies outside both and falls through to the low canvas.
  Canvas& low = MakeCanvas("low", 10);
  Canvas& high = MakeCanvas("high", 20);
  Image& underHigh = MakeImage("underHigh", high.GetTransform(), {0, 0, 500, 500});
  Image& overHigh = MakeImage("overHigh", high.GetTransform(), {250, 250, 500, 500});
  Image& onLow = MakeImage("onLow", low.GetTransform(), {0, 0, 1080, 1920});
  (void)onLow;
  EXPECT_EQ(events.Raycast({100, 100}), &underHigh);
  EXPECT_EQ(events.Raycast({300, 300}), &overHigh);  // later sibling drawn on top
  EXPECT_EQ(events.Raycast({900, 1500})->GetGameObject().Name(), "onLow");
  // With 5 against 10 the full-screen image now covers both others, although nothing moved in the
  // hierarchy.
  high.SetSortingOrder(5);
  EXPECT_EQ(events.Raycast({300, 300})->GetGameObject().Name(), "onLow");
  // Sibling order decides within one canvas: as the first sibling, overHigh now lies beneath
  // underHigh.
  overHigh.GetTransform().SetAsFirstSibling();
  high.SetSortingOrder(20);
  EXPECT_EQ(events.Raycast({300, 300}), &underHigh);
}

// Each way of taking the front image out of the hit test is tried alone and undone before the
// next, so that a result has one possible cause. The image behind fills the screen and catches
// whatever gets through.
TEST_F(Events, GroupsTargetsAndMasksDecideWhatIsHit) {
  Canvas& canvas = MakeCanvas();
  Image& back = MakeImage("back", canvas.GetTransform(), {0, 0, 1080, 1920});
  Image& front = MakeImage("front", canvas.GetTransform(), {100, 100, 200, 200});
  EXPECT_EQ(events.Raycast({150, 150}), &front);

  front.SetRaycastTarget(false);
  EXPECT_EQ(events.Raycast({150, 150}), &back);
  front.SetRaycastTarget(true);

  auto& group = front.GetGameObject().AddComponent<CanvasGroup>();
  group.SetBlocksRaycasts(false);
  EXPECT_EQ(events.Raycast({150, 150}), &back);
  group.SetBlocksRaycasts(true);
  group.SetInteractable(false);  // still blocks, only stops widgets responding
  EXPECT_EQ(events.Raycast({150, 150}), &front);

  // An inactive object and a disabled component are two separate switches, and either one has to
  // let the touch through.
  front.GetGameObject().SetActive(false);
  EXPECT_EQ(events.Raycast({150, 150}), &back);
  front.GetGameObject().SetActive(true);
  front.SetEnabled(false);
  EXPECT_EQ(events.Raycast({150, 150}), &back);
}

TEST_F(Events, MasksClipTouchesToTheirRectangle) {
  Canvas& canvas = MakeCanvas();
  RectTransform& viewport = MakeRect("viewport", canvas.GetTransform(), {100, 100, 300, 300});
  viewport.GetGameObject().AddComponent<RectMask2D>();
  // Spans x from 0 to 600, while the viewport shows 100 to 400. The points at 50 and 450 are on
  // the row but outside the viewport, and with nothing behind they hit nothing.
  Image& row = MakeImage("row", viewport, {0, 0, 600, 200});  // sticks out on both sides
  EXPECT_EQ(events.Raycast({150, 150}), &row);
  EXPECT_EQ(events.Raycast({50, 150}), nullptr);
  EXPECT_EQ(events.Raycast({450, 150}), nullptr);

  RectTransform& stencil = MakeRect("stencil", canvas.GetTransform(), {600, 600, 100, 100});
  // The stencil does not take touches itself, so a hit inside it can only come from its child. The
  // child is larger and also covers (550, 550), where the mask has to hold the touch back.
  stencil.GetGameObject().AddComponent<Image>().SetRaycastTarget(false);
  stencil.GetGameObject().AddComponent<Mask>();
  Image& inside = MakeImage("inside", stencil, {500, 500, 300, 300});
  EXPECT_EQ(events.Raycast({650, 650}), &inside);
  EXPECT_EQ(events.Raycast({550, 550}), nullptr);
}

TEST_F(Events, CutOutLetsTouchesThroughItsHole) {
  Canvas& canvas = MakeCanvas();
  Image& below = MakeImage("below", canvas.GetTransform(), {0, 0, 1080, 1920});
  RectTransform& overlay = MakeRect("overlay", canvas.GetTransform(), {0, 0, 1080, 1920});
  // The hole has its centre at (540, 960): 191 pixels away the touch still reaches the image
  // below, at 200 the overlay takes it.
  CutOut& cut = overlay.GetGameObject().AddComponent<CutOut>(192.0f);
  EXPECT_EQ(events.Raycast({540, 960}), &below);
  EXPECT_EQ(events.Raycast({540, 960 + 191}), &below);
  EXPECT_EQ(events.Raycast({540, 960 + 200}), &cut);
  EXPECT_TRUE(Down({540, 1160}));  // the overlay takes the press: nothing reaches the world
  Up({540, 1160});
}

// A press that starts on no graphic is not captured, so the moves and the release that follow are
// reported as free too.
TEST_F(Events, DownOnNothingIsLeftForTheWorld) {
  MakeCanvas();
  EXPECT_FALSE(Down({10, 10}));
  EXPECT_FALSE(Move({20, 20}));
  EXPECT_FALSE(Up({20, 20}));
}

TEST_F(Events, EventsBubbleToTheNearestReceiverAndClickNeedsUpInside) {
  Canvas& canvas = MakeCanvas();
  RectTransform& panel = MakeRect("panel", canvas.GetTransform(), {0, 0, 500, 500});
  // The panel has no graphic and cannot be hit itself. Its events come from the icon, which
  // handles none, so they rise to the panel.
  panel.GetGameObject().AddComponent<Listener>(journal);
  Image& icon = MakeImage("icon", panel, {100, 100, 100, 100});
  (void)icon;
  MakeImage("elsewhere", canvas.GetTransform(), {600, 600, 100, 100});

  Tap({150, 150});
  EXPECT_EQ(journal,
            (Journal{"panel.enter", "panel.down", "panel.up", "panel.click", "panel.exit"}));

  journal.clear();
  // Up goes to the object that took the press, even though the finger is now over another one. The
  // click is missing because the finger was not lifted inside, and the end of the drag follows
  // after Up.
  Down({150, 150});
  Move({650, 650});  // slides off (past the drag threshold: a drag starts)
  Up({650, 650});
  EXPECT_EQ(journal, (Journal{"panel.enter", "panel.down", "panel.exit", "panel.beginDrag",
                              "panel.drag", "panel.up", "panel.endDrag"}));
}

TEST_F(Events, ButtonClicksOnlyWhenInteractable) {
  Canvas& canvas = MakeCanvas();
  Image& face = MakeImage("button", canvas.GetTransform(), {100, 100, 200, 100});
  Button& button = face.GetGameObject().AddComponent<Button>();
  int clicks = 0;
  button.OnClick().AddListener([&] { ++clicks; });

  Tap({200, 150});
  EXPECT_EQ(clicks, 1);

  Down({200, 150});
  Up({500, 500});  // lifted outside
  EXPECT_EQ(clicks, 1);

  button.SetInteractable(false);
  Tap({200, 150});
  EXPECT_EQ(clicks, 1);
  button.SetInteractable(true);

  // A group anywhere above the button can switch it off, here one on the canvas itself, while the
  // button's own setting stays on.
  auto& group = canvas.GetGameObject().AddComponent<CanvasGroup>();
  group.SetInteractable(false);
  Tap({200, 150});
  EXPECT_EQ(clicks, 1);
  group.SetInteractable(true);
  Tap({200, 150});
  EXPECT_EQ(clicks, 2);
}

// A button asks its groups every frame and keeps the answer while nothing changed: each
// way of changing what lies above it must reach it (the answer is read once before).
struct GroupChange {
  const char* name;
  std::function<void(Scene&, GameObject& panel, CanvasGroup& group, GameObject& button)> change;
  bool interactableAfter;
};

class GroupChanges : public UiFixture, public ::testing::WithParamInterface<GroupChange> {};

TEST_P(GroupChanges, ReachTheButtonAtOnce) {
  const GroupChange& c = GetParam();
  Canvas& canvas = MakeCanvas();
  GameObject& panel = MakeRect("panel", canvas.GetTransform(), {0, 0, 400, 400}).GetGameObject();
  auto& group = panel.AddComponent<CanvasGroup>();
  group.SetInteractable(false);
  Image& face = MakeImage("button", panel.GetTransform(), {100, 100, 200, 100});
  Button& button = face.GetGameObject().AddComponent<Button>();
  // Besides checking the starting state, this read is what fills the kept answer. Without it a
  // change that fails to reach the button would go unnoticed.
  ASSERT_FALSE(button.IsInteractable());
  c.change(scene, panel, group, button.GetGameObject());
  EXPECT_EQ(button.IsInteractable(), c.interactableAfter) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cached, GroupChanges,
    ::testing::Values(GroupChange{"group set interactable",
                                  [](Scene&, GameObject&, CanvasGroup& g, GameObject&) {
                                    g.SetInteractable(true);
                                  },
                                  true},
                      GroupChange{"group disabled",
                                  [](Scene&, GameObject&, CanvasGroup& g, GameObject&) {
                                    g.SetEnabled(false);
                                  },
                                  true},
                      GroupChange{"group destroyed",
                                  [](Scene& s, GameObject&, CanvasGroup& g, GameObject&) {
                                    // Destroy only marks the component. The flush carries it out
                                    // now instead of at a later point in the frame, so the next
                                    // read sees the group gone.
                                    s.Destroy(g);
                                    s.FlushDestroyed();
                                  },
                                  true},
                      GroupChange{"button moved out of the panel",
                                  [](Scene&, GameObject& panel, CanvasGroup&, GameObject& b) {
                                    // The new parent is the canvas, so the panel's group is no
                                    // longer above the button.
                                    b.GetTransform().SetParent(panel.GetTransform().Parent());
                                  },
                                  true},
                      GroupChange{"inner group ignores its parents",
                                  [](Scene&, GameObject&, CanvasGroup&, GameObject& b) {
                                    // The new group allows interaction by default and stops the
                                    // search there, so the blocking group further up is not asked.
                                    b.AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
                                  },
                                  true},
                      GroupChange{"second group made interactable stays blocked by the first",
                                  [](Scene&, GameObject&, CanvasGroup&, GameObject& b) {
                                    // Groups add up: one that forbids is enough, and an inner
                                    // group that allows cannot overrule it unless it ignores its
                                    // parents.
                                    b.AddComponent<CanvasGroup>().SetInteractable(true);
                                  },
                                  false}));

// The press is shown through the tint and the scale, two values apart from the image's own colour,
// so letting go can restore them without knowing that colour. Each change shows at once, with no
// frame in between.
TEST_F(Events, ButtonShowsItsPressWithTintAndScale) {
  Canvas& canvas = MakeCanvas();
  Image& face = MakeImage("button", canvas.GetTransform(), {100, 100, 200, 100});
  face.SetColor(Color::Red());
  Button& button = face.GetGameObject().AddComponent<Button>();
  button.SetPressedScale(0.9f);
  Down({200, 150});
  EXPECT_EQ(face.Tint(), button.Colors().pressed);
  EXPECT_EQ(face.GetTransform().LocalScale(), (Vector3{0.9f, 0.9f, 1}));
  EXPECT_EQ(face.GetColor(), Color::Red());  // the game's own colour is untouched
  Up({200, 150});
  EXPECT_EQ(face.Tint(), button.Colors().normal);
  EXPECT_EQ(face.GetTransform().LocalScale(), Vector3::One());
  button.SetInteractable(false);
  EXPECT_EQ(face.Tint(), button.Colors().disabled);
}

TEST_F(Events, DragPastTheThresholdCancelsTheClickAndScrollsTheList) {
  Canvas& canvas = MakeCanvas();
  RectTransform& view = MakeRect("view", canvas.GetTransform(), {0, 0, 1080, 1000});
  // The content has no graphic of its own. The drag below starts at y = 600, away from the row,
  // and needs this image in order to be hit at all.
  view.GetGameObject().AddComponent<Image>();
  auto& scroll = view.GetGameObject().AddComponent<ScrollRect>();
  scroll.SetHorizontal(false);
  // With 3000 pixels of content in a view of 1000 there is room to scroll, so the 300 asked for
  // below do not run into the end of the list.
  RectTransform& content = MakeRect("content", view, {0, 0, 1080, 3000});
  scroll.SetContent(&content);
  Image& face = MakeImage("row", content, {100, 100, 400, 100});
  int clicks = 0;
  face.GetGameObject().AddComponent<Button>().OnClick().AddListener([&] { ++clicks; });

  // A wobble under the threshold is still a click.
  const float before = content.AnchoredPosition().y;
  Down({200, 150});
  Move({205, 154});
  Up({205, 154});
  EXPECT_EQ(clicks, 1);
  EXPECT_NEAR(content.AnchoredPosition().y, before, 1e-3f);

  // The anchored position has y upwards, so moving up the screen makes it larger. The full 300
  // pixels count, including the part the finger needed to pass the drag threshold.
  Drag({200, 600}, {200, 300}, 6);  // finger up the screen: the list moves up
  EXPECT_EQ(clicks, 1);
  EXPECT_NEAR(content.AnchoredPosition().y - before, 300, 1e-3f);
  EXPECT_FALSE(scroll.IsDragging());
}

TEST_F(Events, ListenerChangesDuringAClickApplyFromTheNextClick) {
  Canvas& canvas = MakeCanvas();
  Button& button = MakeImage("button", canvas.GetTransform(), {0, 0, 100, 100})
                       .GetGameObject()
                       .AddComponent<Button>();
  int first = 0, added = 0;
  int token = 0;
  // The lambda holds the variable and not its value: the token is filled in when AddListener
  // returns, which is before the first click reads it.
  token = button.OnClick().AddListener([&] {
    ++first;
    button.OnClick().RemoveListener(token);
    // Removing and adding happen while the list is being called. The new listener must not run in
    // the same click, and the listeners after the removed one must still get their turn.
    button.OnClick().AddListener([&] { ++added; });
  });
  // Comes after the changing listener, so the log entry also shows that the round went on past the
  // removal. The error is caught and logged.
  button.OnClick().AddListener([] { throw std::runtime_error("listener failed"); });
  LogCapture log;
  Tap({50, 50});
  EXPECT_EQ(first, 1);
  EXPECT_EQ(added, 0);
  EXPECT_TRUE(log.Contains("listener failed", LogLevel::Error));
  Tap({50, 50});
  EXPECT_EQ(first, 1);
  EXPECT_EQ(added, 1);
}

// The press still belongs to the UI after its receiver is gone, so Move and Up return true and the
// world does not get half a gesture. The journal ends with the press: neither up nor exit is sent
// to the destroyed object.
TEST_F(Events, ReceiverDestroyedDuringThePressGetsNothingMore) {
  Canvas& canvas = MakeCanvas();
  Image& face = MakeImage("target", canvas.GetTransform(), {0, 0, 100, 100});
  face.GetGameObject().AddComponent<Listener>(journal);
  Down({50, 50});
  scene.DestroyImmediate(face.GetGameObject());
  EXPECT_TRUE(Move({80, 80}));
  EXPECT_TRUE(Up({80, 80}));
  EXPECT_EQ(journal, (Journal{"target.enter", "target.down"}));
  EXPECT_FALSE(events.IsPressing());
}

TEST_F(Events, SliderFollowsTheFingerAndToggleFlips) {
  Canvas& canvas = MakeCanvas();
  RectTransform& track = MakeRect("slider", canvas.GetTransform(), {100, 100, 400, 40});
  track.GetGameObject().AddComponent<Image>();
  Slider& slider = track.GetGameObject().AddComponent<Slider>();
  RectTransform& fill = MakeRect("fill", track, {100, 100, 10, 40});
  // With the offsets at zero, the fill is exactly as large as the share the slider gives it: 8 of
  // 10 on a track of 400 pixels is 320.
  fill.SetSizeDelta({});
  fill.SetAnchoredPosition({});
  slider.SetFillRect(&fill);
  slider.SetRange(0, 10);
  slider.SetWholeNumbers(true);
  std::vector<float> heard;
  slider.OnValueChanged().AddListener([&](float v) { heard.push_back(v); });
  // The press alone already sets the value, without a move. Lifting the finger at the same place
  // adds no further entry.
  Down({200, 120});  // a quarter along
  Move({400, 120});  // three quarters
  Up({400, 120});
  EXPECT_EQ(heard, (std::vector<float>{3, 8}));  // 2.5 rounds to 3 (away from zero), 7.5 to 8
  ExpectRectNear(fill.ScreenRect(), Rect{100, 100, 320, 40});

  Image& box = MakeImage("toggle", canvas.GetTransform(), {600, 100, 50, 50});
  Toggle& toggle = box.GetGameObject().AddComponent<Toggle>();
  Image& check = MakeImage("check", box.GetTransform(), {600, 100, 50, 50});
  // Applies the current state at once: the toggle is off, so the check is disabled before anyone
  // taps.
  toggle.SetCheckGraphic(&check);
  EXPECT_FALSE(check.Enabled());
  Tap({625, 125});
  EXPECT_TRUE(toggle.IsOn());
  EXPECT_TRUE(check.Enabled());
}

}  // namespace
}  // namespace engine::uitest

namespace engine::uitest {
namespace {

// A second Down closes the press that never ended: the first object gets its up and exit, but no
// click, since nobody lifted the finger on it. Only then does the new press begin, so the two do
// not mix.
TEST_F(Events, LostUpEndsTheOldPressWhenTheFingerComesDownAgain) {
  Canvas& canvas = MakeCanvas();
  Image& a = MakeImage("a", canvas.GetTransform(), {0, 0, 100, 100});
  a.GetGameObject().AddComponent<Listener>(journal);
  Image& b = MakeImage("b", canvas.GetTransform(), {200, 0, 100, 100});
  b.GetGameObject().AddComponent<Listener>(journal);
  Down({50, 50});  // released outside the window: no Up arrives
  EXPECT_TRUE(Down({250, 50}));
  Up({250, 50});
  EXPECT_EQ(journal, (Journal{"a.enter", "a.down", "a.up", "a.exit", "b.enter", "b.down", "b.up",
                              "b.click", "b.exit"}));

  journal.clear();
  // While switched off, the system takes no presses and sends no events, so the touch is left to
  // the world.
  events.SetEnabled(false);
  EXPECT_FALSE(Down({50, 50}));
  EXPECT_TRUE(journal.empty());
  events.SetEnabled(true);

  Down({50, 50});
  // Cancel ends the press with up and exit but without a click. The release that may still arrive
  // later then belongs to no press and returns false.
  events.Cancel();  // the application went to the background
  EXPECT_FALSE(events.IsPressing());
  EXPECT_FALSE(Up({50, 50}));
  EXPECT_EQ(journal, (Journal{"a.enter", "a.down", "a.up", "a.exit"}));
}

}  // namespace
}  // namespace engine::uitest
