#pragma once
// A scene of its own with a full-screen canvas at the design size, helpers to build
// elements and to send the finger through an event system.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::uitest {

class UiFixture : public ::testing::Test {
 protected:
  UiFixture() {
    Scene::SetActive(&scene);
    Canvas::SetScreenSize(Canvas::kReferenceResolution);
  }
  ~UiFixture() override {
    Canvas::SetScreenSize(Canvas::kReferenceResolution);
    Scene::SetActive(nullptr);
  }

  Canvas& MakeCanvas(const std::string& name = "Canvas", int order = 0) {
    GameObject& object = scene.CreateObject(name);
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.SetSortingOrder(order);
    canvas.FitToScreen();
    return canvas;
  }

  // An element by its screen box (design pixels, top-left origin): anchors at the
  // parent's bottom left, pivot at the centre (canvases at scale 1).
  RectTransform& MakeRect(const std::string& name, Transform& parent, Rect screen) {
    GameObject& object = scene.CreateObject(name, &parent);
    RectTransform& rect = RectTransform::Ensure(object);
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetSizeDelta(screen.Size());
    rect.SetPosition(Vector3(ScreenToCanvas(screen.Center())));
    return rect;
  }

  Image& MakeImage(const std::string& name, Transform& parent, Rect screen) {
    return MakeRect(name, parent, screen).GetGameObject().AddComponent<Image>();
  }

  bool Down(Vector2 p) { return events.HandlePointer({PointerPhase::Down, p, 0}); }
  bool Move(Vector2 p) { return events.HandlePointer({PointerPhase::Move, p, 0}); }
  bool Up(Vector2 p) { return events.HandlePointer({PointerPhase::Up, p, 0}); }
  void Tap(Vector2 p) {
    Down(p);
    Up(p);
  }
  // Down, moves in `steps` equal parts, up.
  void Drag(Vector2 from, Vector2 to, int steps = 5) {
    Down(from);
    for (int i = 1; i <= steps; ++i) Move(Lerp(from, to, static_cast<float>(i) / steps));
    Up(to);
  }

  Scene scene;
  EventSystem events{scene};
};

}  // namespace engine::uitest

namespace engine::uitest {
inline void ExpectRectNear(const Rect& actual, const Rect& expected, float tolerance = 1e-2f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.width, expected.width, tolerance);
  EXPECT_NEAR(actual.height, expected.height, tolerance);
}
}  // namespace engine::uitest
