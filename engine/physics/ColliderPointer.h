#pragma once
/// ColliderPointer: the finger on colliders. A press lands on the front-most collider
/// under the finger (lowest world z, then the newest; triggers count), unless a handler
/// whose target is drawn over that collider's DrawLayer takes it first: OnMouseDown goes
/// to the enabled behaviours of its object, then OnMouseDrag on every move while held
/// and OnMouseUp on release, to that same object wherever the finger is by then. A
/// press on no collider is not taken. Owned by the Application, next to the Physics2D
/// it asks.
#include <functional>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/input/Pointer.h"

namespace engine {

class Collider2D;
class GameObject;
class Physics2D;

class ColliderPointer : public PointerHandler {
 public:
  /// screenToWorld: design pixels (origin top left) to world units (the main camera).
  ColliderPointer(Physics2D& physics, std::function<Vector2(Vector2)> screenToWorld);

  void SetScreenToWorld(std::function<Vector2(Vector2)> screenToWorld);
  /// Layers the finger can press (all by default).
  void SetLayerMask(uint32_t layerMask) { layerMask_ = layerMask; }

  bool HandlePointer(const PointerEvent& event) override;
  /// The DrawLayer of the front-most collider a press would land on.
  std::optional<int> PressLayer(Vector2 screen) const override;

  /// The object pressed now, or nullptr.
  GameObject* Pressed() const { return pressed_.Get(); }

 private:
  Physics2D& physics_;
  std::function<Vector2(Vector2)> screenToWorld_;
  uint32_t layerMask_ = 0xffffffffu;
  Collider2D* Under(Vector2 screen, int* layer) const;

  Ref<GameObject> pressed_;
  bool holding_ = false;
  int finger_ = 0;
  Vector2 lastScreen_;  // where the held finger was last
};

}  // namespace engine
