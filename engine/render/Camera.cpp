/*
 * Converts between world units and design pixels for an orthographic view. Half the view height is
 * the one stored measure; width, scale and view rectangle follow from it and the transform.
 * Constructor and destructor keep the list of live cameras that Main searches.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {
// Every live camera, in creation order.
std::vector<Camera*>& Cameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}
}  // namespace

Camera::Camera()
    : orthographicSize_(kDesignWorldWidth / (2 * (float(kDesignWidth) / kDesignHeight))) {
  Cameras().push_back(this);
}

Camera::~Camera() {
  std::erase(Cameras(), this);
}

Camera* Camera::Main() {
  Camera* first = nullptr;
  for (Camera* camera : Cameras()) {
    if (!camera->IsActiveAndEnabled()) continue;
    if (camera->CompareTag("MainCamera")) return camera;
    // Remembered as the fallback; the search goes on, since a tagged camera may come later.
    if (!first) first = camera;
  }
  return first;
}

void Camera::SetOrthographicSize(float size) {
  // Written as a negation so that NaN is refused too.
  if (!(size > 0)) {
    Log::Error("Camera::SetOrthographicSize: size must be positive, got " + std::to_string(size));
    return;
  }
  orthographicSize_ = size;
}

void Camera::FitWidth(float worldWidth) {
  SetOrthographicSize(worldWidth / (2 * Aspect()));
}

Rect Camera::ViewRect() const {
  Vector3 p = GetTransform().Position();
  float h = 2 * orthographicSize_;
  float w = h * Aspect();
  return {p.x - w / 2, p.y - h / 2, w, h};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  Vector3 p = GetTransform().Position();
  float ppu = PixelsPerUnit();
  // Screen y runs down and world y up, hence the swapped subtraction. At 100 pixels per unit with
  // the camera at the origin, screen (1080, 0) is world (5.4, 9.6).
  return {p.x + (screen.x - kDesignWidth * 0.5f) / ppu,
          p.y + (kDesignHeight * 0.5f - screen.y) / ppu, p.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 p = GetTransform().Position();
  float ppu = PixelsPerUnit();
  return {kDesignWidth * 0.5f + (world.x - p.x) * ppu, kDesignHeight * 0.5f - (world.y - p.y) * ppu,
          world.z - p.z};
}

}  // namespace engine
