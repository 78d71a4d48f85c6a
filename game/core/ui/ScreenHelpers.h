#pragma once
/// The few steps every screen shares, whatever its folder: the toast, a click with the
/// button sound, the price colour, the rewarded-video button with its typed "...", and
/// the one way a screen reaches outside the game (videos, web addresses) through the
/// ScreenOutside handed over at start-up. Plain calls on the main thread; nullptr widgets
/// are ignored, so a layout that lacks one still opens.
#include <functional>
#include <string>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine {
class Button;
class Component;
class GameObject;
class Selectable;
class Text;
}  // namespace engine

namespace screenkit {

/// "TIP_VIEW_SHOW" with the text.
void Toast(const std::string& text);
/// Binds a click; with `sound` the button sound ("Sound/button") plays after the action.
void Bind(engine::Button* button, std::function<void()> action, bool sound = false);
/// Drops the click listeners of a button (a removed mediator must not be called back).
void ClearClicks(engine::Button* button);
/// White when the wallet covers the price, else (1, 1/3, 1/3).
engine::Color PriceColor(bool affordable);
/// Colours a price text with PriceColor.
void SetPriceColor(engine::Text* text, bool affordable);
/// The reward-button look: interactable with `loadedText` when a video is loaded, else
/// `common_loading` and "..." typed into `dots` over one second, again and again.
void SetVideoButton(engine::Selectable* button, engine::Text* label, engine::Text* dots,
                    bool isLoaded, const std::string& loadedText);
/// Stops the dots (the text keeps what it shows).
void StopDots(engine::Text* dots);

/// Whether a rewarded video is ready for that scene tag (Port<ScreenOutside>::Get()).
bool IsVideoLoaded(const std::string& tag);
/// Shows a rewarded video; `onComplete` gets whether it paid.
void ShowVideo(const std::string& tag, std::function<void(bool)> onComplete);
/// Opens only http and https addresses; anything else is logged and refused.
void OpenUrl(const std::string& url);

/// Shows or hides the object (a component: its object).
void SetActive(engine::GameObject* object, bool active);
void SetActive(engine::Component* component, bool active);
template <class T>
void SetActive(const engine::Ref<T>& ref, bool active) {
  SetActive(ref.Get(), active);
}
void SetText(engine::Text* text, const std::string& value);
inline void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  SetText(text.Get(), value);
}

}  // namespace screenkit
