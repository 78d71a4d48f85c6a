/*
 * Turns one finger's down, move and up events into calls on receiver components in the scene.
 * HandlePointer filters by phase, finger and the enabled flag; Down, Move and Up then raycast
 * again each time and share data_, the record receivers are given. Down picks the press and drag
 * targets, Move may turn the press into a drag, and Up ends it. Cancel goes through Up too, so a
 * broken press is closed with the same calls as a normal one, minus the click.
 */
#include "engine/ui/EventSystem.h"

#include <climits>

#include "engine/base/Errors.h"
#include "engine/scene/Dispatch.h"
#include "engine/scene/Scene.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

EventSystem* current = nullptr;

template <class Receiver>
bool HasReceiver(const GameObject& object) {
  for (std::size_t i = 0, n = object.ComponentCount(); i < n; ++i) {
    Component& component = object.ComponentAt(i);
    auto* behaviour = dynamic_cast<Behaviour*>(&component);
    if (!behaviour || !behaviour->IsActiveAndEnabled()) continue;
    if (dynamic_cast<Receiver*>(&component)) return true;
  }
  return false;
}

/// The first object from `start` up its parents with an enabled receiver of this kind.
template <class Receiver>
GameObject* FindReceiver(GameObject* start) {
  for (Transform* t = start ? &start->GetTransform() : nullptr; t; t = t->Parent()) {
    if (HasReceiver<Receiver>(t->GetGameObject())) return &t->GetGameObject();
  }
  return nullptr;
}

/// Runs `call` on every enabled receiver of this kind on the object; each call is
/// guarded like a behaviour message.
template <class Receiver, class Call>
void Send(GameObject* object, const char* message, Call call) {
  // Callers can pass a target that was not found or is gone; nothing is sent.
  if (!object) return;
  // Receivers may add or remove components: collect first.
  std::vector<std::pair<Behaviour*, Receiver*>> receivers;
  for (std::size_t i = 0, n = object->ComponentCount(); i < n; ++i) {
    Component& component = object->ComponentAt(i);
    auto* behaviour = dynamic_cast<Behaviour*>(&component);
    auto* receiver = dynamic_cast<Receiver*>(&component);
    if (receiver && behaviour && behaviour->IsActiveAndEnabled()) {
      receivers.emplace_back(behaviour, receiver);
    }
  }
  // A call may destroy a later receiver, so each is checked through its Ref just before its turn.
  std::vector<Ref<Behaviour>> alive;
  for (auto& [behaviour, receiver] : receivers) alive.emplace_back(behaviour);
  for (std::size_t i = 0; i < receivers.size(); ++i) {
    if (!alive[i]) continue;
    Receiver* receiver = receivers[i].second;
    detail::Dispatch::Guard(*receivers[i].first, message, [&] { call(*receiver); });
  }
}

}  // namespace

EventSystem::EventSystem(Scene& scene) : scene_(scene) {}
EventSystem::~EventSystem() {
  // A newer system may have taken over; destroying the old one must not unset it.
  if (current == this) current = nullptr;
}

EventSystem& EventSystem::Current() {
  if (!current) throw NullReference("EventSystem::Current: no event system is running");
  return *current;
}
EventSystem* EventSystem::CurrentOrNull() {
  return current;
}
void EventSystem::SetCurrent(EventSystem* system) {
  current = system;
}

const Graphic* EventSystem::Raycast(Vector2 screen) const {
  return RaycastTop(CollectDrawList(scene_, true), screen);
}

std::optional<int> EventSystem::PressLayer(Vector2 screen) const {
  if (!enabled_) return std::nullopt;
  if (pressing_) return INT_MAX;  // it holds the finger (a second one is ignored)
  int order = 0;
  if (!RaycastTop(CollectDrawList(scene_, true), screen, &order)) return std::nullopt;
  return order;
}

bool EventSystem::HandlePointer(const PointerEvent& event) {
  switch (event.phase) {
    case PointerPhase::Down:
      if (!enabled_) return false;
      if (pressing_ && event.finger != data_.finger) return true;  // a second finger
      if (pressing_) Cancel();  // the same finger again: its Up never came
      Down(event);
      // Down sets this only when it hits a graphic, so a press over nothing is not claimed.
      return pressing_;
    case PointerPhase::Move:
      if (!pressing_ || event.finger != data_.finger) return false;
      Move(event);
      return true;
    case PointerPhase::Up:
      if (!pressing_ || event.finger != data_.finger) return false;
      Up(event);
      return true;
  }
  return false;
}

void EventSystem::Down(const PointerEvent& event) {
  const Graphic* hit = Raycast(event.screen);
  if (!hit) return;
  GameObject* over = &hit->GetGameObject();
  // Reset before anything is sent, since UpdateHover already hands data_ to receivers.
  data_ = PointerEventData{};
  data_.finger = event.finger;
  data_.position = event.screen;
  data_.pressPosition = event.screen;
  data_.eligibleForClick = true;
  data_.hovered = over;
  pressing_ = true;

  UpdateHover(over);
  GameObject* pressed = FindReceiver<PointerDownReceiver>(over);
  // An object that only takes clicks is the press target too.
  if (!pressed) pressed = FindReceiver<PointerClickReceiver>(over);
  data_.pressed = pressed;
  // Chosen once here, so the drag stays with this object wherever the finger goes.
  data_.dragged = FindReceiver<DragReceiver>(over);
  Send<PointerDownReceiver>(pressed, "OnPointerDown",
                            [&](PointerDownReceiver& r) { r.OnPointerDown(data_); });
  Send<PotentialDragReceiver>(
      data_.dragged.Get(), "OnInitializePotentialDrag",
      [&](PotentialDragReceiver& r) { r.OnInitializePotentialDrag(data_); });
}

void EventSystem::Move(const PointerEvent& event) {
  // position still holds the previous event's point, so the delta must come before the update.
  data_.delta = event.screen - data_.position;
  data_.position = event.screen;
  const Graphic* hit = Raycast(event.screen);
  GameObject* over = hit ? &hit->GetGameObject() : nullptr;
  data_.hovered = over;
  UpdateHover(over);

  GameObject* dragged = data_.dragged.Get();
  // Measured from the press point, so slow moves add up. With a threshold of 10, an offset of (6,
  // 8) gives 36 + 64 = 100 against 100 and starts the drag.
  if (!data_.dragging && dragged &&
      (event.screen - data_.pressPosition).SqrMagnitude() >= dragThreshold_ * dragThreshold_) {
    data_.dragging = true;
    data_.eligibleForClick = false;
    // The pressed element lets go: its press look ends, no click follows.
    if (GameObject* pressed = data_.pressed.Get(); pressed && pressed != dragged) {
      Send<PointerUpReceiver>(pressed, "OnPointerUp",
                              [&](PointerUpReceiver& r) { r.OnPointerUp(data_); });
      // Forgotten so that Up does not send it a second OnPointerUp. When the pressed object is the
      // dragged one, it stays and gets its up at the lift.
      data_.pressed = nullptr;
    }
    Send<BeginDragReceiver>(dragged, "OnBeginDrag",
                            [&](BeginDragReceiver& r) { r.OnBeginDrag(data_); });
  }
  // The first OnDrag follows OnBeginDrag in the same move. Both values are read again because that
  // call may have ended the press or removed the object.
  if (data_.dragging) {
    Send<DragReceiver>(data_.dragged.Get(), "OnDrag", [&](DragReceiver& r) { r.OnDrag(data_); });
  }
}

void EventSystem::Up(const PointerEvent& event) {
  data_.delta = event.screen - data_.position;
  data_.position = event.screen;
  const Graphic* hit = Raycast(event.screen);
  GameObject* over = hit ? &hit->GetGameObject() : nullptr;
  data_.hovered = over;

  GameObject* pressed = data_.pressed.Get();
  Send<PointerUpReceiver>(pressed, "OnPointerUp",
                          [&](PointerUpReceiver& r) { r.OnPointerUp(data_); });
  if (data_.eligibleForClick && pressed) {
    // The search climbs from the graphic under the finger, so lifting on a button's label still
    // finds the button pressed before. Lifting elsewhere finds another object or none, and no
    // click goes out.
    GameObject* clickTarget = FindReceiver<PointerClickReceiver>(over);
    if (clickTarget == pressed) {
      Send<PointerClickReceiver>(pressed, "OnPointerClick",
                                 [&](PointerClickReceiver& r) { r.OnPointerClick(data_); });
    }
  }
  if (data_.dragging) {
    Send<EndDragReceiver>(data_.dragged.Get(), "OnEndDrag",
                          [&](EndDragReceiver& r) { r.OnEndDrag(data_); });
  }
  // The flags are cleared after the last message, so end drag and exit receivers still see a drag
  // in data_.dragging.
  UpdateHover(nullptr);  // a finger lifted hovers nothing
  data_.dragging = false;
  data_.eligibleForClick = false;
  pressing_ = false;
}

void EventSystem::SetEnabled(bool enabled) {
  if (!enabled) Cancel();
  enabled_ = enabled;
}

void EventSystem::Cancel() {
  if (!pressing_) return;
  data_.eligibleForClick = false;
  // Lifts at the last known position, so the delta is zero.
  Up({PointerPhase::Up, data_.position, data_.finger});
}

// Compares receivers, not graphics: moving between two children of one receiver sends nothing. A
// null argument can only cause an exit.
void EventSystem::UpdateHover(GameObject* over) {
  GameObject* target = FindReceiver<PointerEnterReceiver>(over);
  GameObject* previous = hoverTarget_.Get();
  if (target == previous) return;
  if (previous) {
    Send<PointerExitReceiver>(previous, "OnPointerExit",
                              [&](PointerExitReceiver& r) { r.OnPointerExit(data_); });
  }
  hoverTarget_ = target;
  if (target) {
    Send<PointerEnterReceiver>(target, "OnPointerEnter",
                               [&](PointerEnterReceiver& r) { r.OnPointerEnter(data_); });
  }
}

}  // namespace engine
