/*
 * Turns pointer events into mouse messages for one pressed object at a time. Down picks the
 * front-most collider and stores its object and the finger; Move and Up go to that object without
 * another pick, and other fingers are refused meanwhile. The object is held by a Ref, so a press
 * outlives its destruction.
 */
#include "engine/physics/ColliderPointer.h"

#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Dispatch.h"
#include "engine/scene/DrawLayer.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

enum class Mouse { Down, Drag, Up };

void Send(GameObject& object, Mouse message) {
  // Targets are gathered before the first message because a handler may change the component list
  // during the walk. Each is checked again at its turn, as an earlier handler may have destroyed
  // or disabled it.
  std::vector<Ref<Behaviour>> targets;
  for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
    if (auto* b = dynamic_cast<Behaviour*>(&object.ComponentAt(i))) {
      if (b->IsActiveAndEnabled()) targets.emplace_back(b);
    }
  }
  for (const Ref<Behaviour>& ref : targets) {
    Behaviour* b = ref.Get();
    if (!b || !b->IsActiveAndEnabled()) continue;
    switch (message) {
      case Mouse::Down:
        detail::Dispatch::OnMouseDown(*b);
        break;
      case Mouse::Drag:
        detail::Dispatch::OnMouseDrag(*b);
        break;
      case Mouse::Up:
        detail::Dispatch::OnMouseUp(*b);
        break;
    }
  }
}

}  // namespace

ColliderPointer::ColliderPointer(Physics2D& physics, std::function<Vector2(Vector2)> screenToWorld)
    : physics_(physics), screenToWorld_(std::move(screenToWorld)) {}

void ColliderPointer::SetScreenToWorld(std::function<Vector2(Vector2)> screenToWorld) {
  screenToWorld_ = std::move(screenToWorld);
}

Collider2D* ColliderPointer::Under(Vector2 screen, int* layer) const {
  if (!screenToWorld_) return nullptr;
  // The queries read the current service: make it ours for the pick.
  Physics2D* saved = Physics2D::CurrentOrNull();
  Physics2D::SetCurrent(&physics_);
  // OverlapPointAll syncs transforms first, so the pick sees objects where they are now, not where
  // the last step left them.
  const auto under = Physics2D::OverlapPointAll(screenToWorld_(screen), layerMask_);
  Physics2D::SetCurrent(saved);
  Collider2D* front = Physics2D::FrontMost(under);
  if (front && layer) *layer = DrawLayer::Of(front->GetGameObject());
  return front;
}

std::optional<int> ColliderPointer::PressLayer(Vector2 screen) const {
  int layer = 0;
  if (!Under(screen, &layer)) return std::nullopt;
  return layer;
}

bool ColliderPointer::HandlePointer(const PointerEvent& event) {
  switch (event.phase) {
    case PointerPhase::Down: {
      if (holding_ && event.finger != finger_) return false;  // a second finger
      // The same finger again: its Up never came (lost to an ad screen or a focus
      // change). End that press where it was, or no collider could be pressed again.
      if (holding_) HandlePointer({PointerPhase::Up, lastScreen_, finger_});
      Collider2D* front = Under(event.screen, nullptr);
      if (!front) return false;
      holding_ = true;
      finger_ = event.finger;
      lastScreen_ = event.screen;
      pressed_.Reset(&front->GetGameObject());
      Send(front->GetGameObject(), Mouse::Down);
      return true;
    }
    case PointerPhase::Move:
      if (!holding_ || event.finger != finger_) return false;
      lastScreen_ = event.screen;
      if (GameObject* object = pressed_.Get()) Send(*object, Mouse::Drag);
      // Still taken when the object is gone: the finger counts as held until its Up.
      return true;
    case PointerPhase::Up: {
      if (!holding_ || event.finger != finger_) return false;
      // The press is cleared before the message goes out, so inside OnMouseUp Pressed() is already
      // nullptr and a new Down can be accepted.
      holding_ = false;
      GameObject* object = pressed_.Get();
      pressed_.Reset();
      if (object) Send(*object, Mouse::Up);
      return true;
    }
  }
  return false;
}

}  // namespace engine
