#pragma once
/// Camera: the orthographic view of the world. Lives on a scene object (the game's is
/// "MainCamera"); RenderWorld draws the world through Main() before the UI canvases.
///
/// Screen points are design pixels (1080x1920 portrait, origin top left, y down), the
/// same space as PointerEvent::screen; the window letterboxes that design area, so the
/// camera's pixel size never changes. A new camera shows a world 10.8 units wide
/// (orthographic size 9.6: one unit is 100 design pixels).
#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

namespace engine {

inline constexpr int kDesignWidth = 1080;
inline constexpr int kDesignHeight = 1920;
/// The width of the world a camera shows until told otherwise.
inline constexpr float kDesignWorldWidth = 10.8f;

class Camera : public Behaviour {
 public:
  Camera();
  ~Camera() override;

  /// The camera on the object tagged "MainCamera" (enabled, active), else the first
  /// enabled camera made, else nullptr.
  static Camera* Main();

  /// Half the visible world height, in world units.
  float OrthographicSize() const { return orthographicSize_; }
  /// Values <= 0 are refused (logged) and leave the size as it was.
  void SetOrthographicSize(float size);
  /// Sets the size so that the view is exactly `worldWidth` units wide.
  void FitWidth(float worldWidth);

  int PixelWidth() const { return kDesignWidth; }
  int PixelHeight() const { return kDesignHeight; }
  float Aspect() const { return float(kDesignWidth) / float(kDesignHeight); }
  /// Design pixels per world unit (at the camera's size).
  float PixelsPerUnit() const { return kDesignHeight / (2 * orthographicSize_); }
  /// The world rectangle in view.
  Rect ViewRect() const;

  /// Screen pixel (origin top left) to world; z of the result is the camera's z plus
  /// screen.z (the distance in front of the camera).
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  /// World to screen pixel; z of the result is the distance in front of the camera.
  Vector3 WorldToScreenPoint(Vector3 world) const;

  Color BackgroundColor() const { return background_; }
  void SetBackgroundColor(Color color) { background_ = color; }

 private:
  float orthographicSize_;
  Color background_ = Color::FromHex(0x1d2b53);
};

}  // namespace engine
