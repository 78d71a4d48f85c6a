#pragma once
/// RenderWorld: the per-frame render service. Owned by the Application.
///  - Step(dt, unscaledDt) advances particles, animators, animations and armatures; the
///    frame loop calls it after tweens, before LateUpdate.
///  - Draw(graphics) draws a frame: the camera's background, then the world's renderers
///    through Camera::Main() and the active scene's canvases in one order of layers
///    (FrameDraws.h: a renderer's DrawLayer against a canvas's sorting order). Called at
///    the end of the frame, only when a frame is shown or captured.
/// A test may own one and call Step / Draw directly.
#include <functional>
#include <vector>

namespace engine {

class Graphics;
class Renderer;

class RenderWorld {
 public:
  RenderWorld() = default;
  RenderWorld(const RenderWorld&) = delete;
  RenderWorld& operator=(const RenderWorld&) = delete;

  /// The running Application's service; throws NullReference when none is set.
  static RenderWorld& Current();
  static RenderWorld* CurrentOrNull();
  static void SetCurrent(RenderWorld* world);

  /// dt: scaled seconds of the frame; unscaledDt: real seconds (for components set to
  /// unscaled time). Negative values count as 0.
  void Step(float dt, float unscaledDt);
  void Draw(Graphics& graphics);

  /// The visible world renderers in drawing order.
  std::vector<Renderer*> SortedRenderers() const;

  /// Something drawn over everything, after the UI (a debug overlay). Replaces any
  /// earlier one.
  void SetOverlayPass(std::function<void(Graphics&)> pass) { overlay_ = std::move(pass); }

 private:
  std::function<void(Graphics&)> overlay_;
};

}  // namespace engine
