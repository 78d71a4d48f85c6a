/*
 * Lets code react to pointer events on an element by assigning a function, without a behaviour
 * class per element. An engine event arrives at its override, which hands it to the static Call
 * along with the matching Action. UIEventHandlerWithMultiple inherits that path and adds lists of
 * images and texts, while UIImageWithText only holds references and receives no events.
 */
#pragma once
/// CustomEventHandler: forwards the pointer events on its element to plain functions
/// (each optional).
#include <functional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"

class CustomEventHandler : public engine::Behaviour,
                           public engine::DragReceiver,
                           public engine::EndDragReceiver,
                           public engine::PointerClickReceiver,
                           public engine::PointerDownReceiver,
                           public engine::PointerUpReceiver,
                           public engine::PointerEnterReceiver,
                           public engine::PointerExitReceiver {
 public:
  using Action = std::function<void(engine::PointerEventData&)>;
  // Each slot holds one function: assigning replaces the earlier one, and assigning nullptr turns
  // that event off.
  Action ActionDrag;
  Action ActionEndDrag;
  Action ActionPointerClick;
  Action ActionPointerDown;
  Action ActionPointerUp;
  Action ActionPointerEnter;
  Action ActionPointerExit;

  void OnDrag(engine::PointerEventData& e) override { Call(ActionDrag, e); }
  void OnEndDrag(engine::PointerEventData& e) override { Call(ActionEndDrag, e); }
  void OnPointerClick(engine::PointerEventData& e) override { Call(ActionPointerClick, e); }
  void OnPointerDown(engine::PointerEventData& e) override { Call(ActionPointerDown, e); }
  void OnPointerUp(engine::PointerEventData& e) override { Call(ActionPointerUp, e); }
  void OnPointerEnter(engine::PointerEventData& e) override { Call(ActionPointerEnter, e); }
  void OnPointerExit(engine::PointerEventData& e) override { Call(ActionPointerExit, e); }

 private:
  // The test is needed because calling an empty std::function throws std::bad_function_call. The
  // action is passed by reference, not copied, so a callback must not reassign the slot it is
  // running from.
  static void Call(const Action& action, engine::PointerEventData& e) {
    if (action) action(e);
  }
};

/// A touch area with alternative faces and texts.
class UIEventHandlerWithMultiple : public CustomEventHandler {
 public:
  std::vector<engine::Ref<engine::Image>> imgContents;
  std::vector<engine::Ref<engine::Text>> txtContents;
};

/// A plain holder of a background image and a text.
class UIImageWithText : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> imgBg;
  engine::Ref<engine::Text> txtConten;
};
