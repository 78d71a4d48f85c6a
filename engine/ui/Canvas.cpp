/*
 * Fits root canvases to a single shared screen size and finds which canvas governs an element by
 * walking up the parents, passing over disabled canvases. SetScreenSize only stores the size; a
 * canvas takes it up at its next FitToScreen.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
Vector2 screenSize = Canvas::kReferenceResolution;
}

Vector2 Canvas::ScreenSize() {
  return screenSize;
}
void Canvas::SetScreenSize(Vector2 size) {
  // A zero or negative size is ignored, because ScaleFactor takes logarithms of its ratios.
  if (size.x > 0 && size.y > 0) screenSize = size;
}

Canvas::Canvas() {
  RectTransform::Ensure(GetGameObject());
}

void Canvas::SetReferenceResolution(Vector2 size) {
  if (size.x > 0 && size.y > 0) referenceResolution_ = size;
  FitToScreen();
}

void Canvas::SetMatchWidthOrHeight(float match) {
  match_ = Clamp01(match);
  FitToScreen();
}

bool Canvas::IsRootCanvas() const {
  for (Transform* t = GetTransform().Parent(); t; t = t->Parent()) {
    if (auto* canvas = t->GetGameObject().GetComponent<Canvas>(); canvas && canvas->Enabled()) {
      return false;
    }
  }
  return true;
}

const Canvas& Canvas::SortingCanvas() const {
  for (const Transform* t = &GetTransform(); t; t = t->Parent()) {
    auto* canvas = t->GetGameObject().GetComponent<Canvas>();
    if (!canvas || !canvas->Enabled()) continue;
    if (canvas->overrideSorting_ || canvas->IsRootCanvas()) return *canvas;
  }
  // Reached only when this canvas is disabled and no enabled one stands above it.
  return *this;
}

float Canvas::ScaleFactor() const {
  const Canvas* root = this;
  for (Transform* t = GetTransform().Parent(); t; t = t->Parent()) {
    if (auto* canvas = t->GetGameObject().GetComponent<Canvas>(); canvas && canvas->Enabled()) {
      // Overwritten at each enabled canvas on the way up, so the topmost one wins.
      root = canvas;
    }
  }
  const Vector2 ref = root->referenceResolution_;
  const float logWidth = std::log2(screenSize.x / ref.x);
  const float logHeight = std::log2(screenSize.y / ref.y);
  // Blending logarithms balances opposite ratios: a 2160x960 screen against 1080x1920 gives ratios
  // 2 and 0.5, logs 1 and -1, so a match of 0.5 yields scale 1, where a plain average would give
  // 1.25.
  return std::exp2(LerpFloat(logWidth, logHeight, root->match_));
}

RectTransform& Canvas::GetRectTransform() const {
  // The cast is unchecked and relies on the constructor's Ensure call.
  return static_cast<RectTransform&>(GetTransform());
}

void Canvas::FitToScreen() {
  if (!IsRootCanvas()) return;
  RectTransform& rect = GetRectTransform();
  const float scale = ScaleFactor();
  // A 2160x3840 screen at scale 2 gives a 1080x1920 rectangle, which its local scale brings back
  // to full screen size.
  const Vector2 size = screenSize / scale;
  rect.SetAnchors({0, 0}, {0, 0});
  rect.SetPivot({0.5f, 0.5f});
  rect.SetSizeDelta(size);
  if (!(rect.LocalScale() == Vector3{scale, scale, 1})) rect.SetLocalScale({scale, scale, 1});
  // With the pivot in the middle, this makes the rectangle run from the origin to the screen size;
  // z is kept.
  const Vector3 centre{screenSize.x / 2, screenSize.y / 2, rect.Position().z};
  if (!(rect.Position() == centre)) rect.SetPosition(centre);
}

Canvas* Canvas::Of(const GameObject& object) {
  for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
    if (auto* canvas = t->GetGameObject().GetComponent<Canvas>(); canvas && canvas->Enabled()) {
      return canvas;
    }
  }
  return nullptr;
}

void Canvas::OnEnable() {
  FitToScreen();
}

GraphicRaycaster::GraphicRaycaster() {
  RectTransform::Ensure(GetGameObject());
}

}  // namespace engine
