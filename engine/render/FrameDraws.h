#pragma once
/// FrameDraws: what one frame draws, in drawing order: the world's renderers (through
/// the main camera) and the canvases' items, merged by layer (a renderer's DrawLayer,
/// a canvas's sorting order; at equal values the world goes first). RenderWorld draws a
/// frame from it; tests ask it what a player can see, with no pixels read.
///
/// Visibility of an object: one of its draws (or its children's) lies on screen and no
/// opaque draw after it covers that draw's whole on-screen box. Opaque draws are
/// unrotated quads in full alpha: plain ones, or of sprites the set marks opaque.
///
/// Pointers inside refer to the scene: use a FrameDraws at once, before it changes.
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/ui/DrawList.h"

namespace engine {

class Camera;
class Component;
class GameObject;
class Renderer;
class Scene;

struct FrameDraw {
  const Renderer* renderer = nullptr;  // a world draw, or
  const UiDrawItem* item = nullptr;    // a canvas item,
  int list = -1;                       // of this canvas list
  int layer = 0;                       // DrawLayer order, or canvas sorting order
  Rect screen;                         // on-screen box in design pixels (clipped)
  bool opaque = false;
  const GameObject& Object() const;
};

struct DrawVisibility {
  bool drawn = false;     // the object (or a child) is in the frame's draws
  bool onScreen = false;  // one of them reaches the screen
  bool covered = false;   // every one on screen lies under an opaque draw
  int index = -1;         // the last visible draw's place in the order (-1: none)
  int layer = 0;          // its layer
  std::string coveredBy;  // an object whose opaque draw covers it, when covered
  bool Visible() const { return onScreen && !covered; }
};

/// The world's visible renderers in drawing order: by DrawLayer, then sorting layer,
/// order, distance from the camera (farther first) and creation.
std::vector<Renderer*> SortedWorldRenderers();

class FrameDraws {
 public:
  /// The active scene's frame as it would be drawn now; no world without a main camera.
  static FrameDraws Build();
  /// `scene`'s canvases (none without one) and the world through `camera` (none
  /// without one). Not `measured`: the order only, for drawing a frame; the on-screen
  /// boxes and opacity the Visibility queries read are left unset.
  static FrameDraws Build(Scene* scene, const Camera* camera, bool measured = true);

  const std::vector<FrameDraw>& Draws() const { return draws_; }
  const std::vector<CanvasDrawList>& Canvases() const { return canvases_; }

  /// The draws of `object` and, with `withChildren`, of everything under it.
  DrawVisibility Visibility(const GameObject& object, bool withChildren = true) const;
  /// The draws of one component (a renderer or a UI graphic).
  DrawVisibility Visibility(const Component& drawn) const;

 private:
  template <class Pred>
  DrawVisibility Find(Pred isOf) const;

  std::vector<CanvasDrawList> canvases_;
  std::vector<FrameDraw> draws_;
};

}  // namespace engine
