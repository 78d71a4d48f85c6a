/*
 * Small helpers that screens call to drive widgets, toasts, videos and web addresses. The widget
 * helpers check the pointer and then act on the widget directly. A toast leaves as a notification
 * through the facade, and TipViewMediator queues it. Video and address calls are passed to the
 * object behind Port<ScreenOutside>, so they depend on the start-up hand-over having happened.
 */
#include "game/core/ui/ScreenHelpers.h"

#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/LanguageConfig.h"
#include "game/core/Mediators.h"
#include "game/core/sound/ButtonSound.h"
#include "game/core/ui/ScreenOutside.h"

namespace {
constexpr float kDotsSeconds = 1.0f;
}

namespace screenkit {

void Toast(const std::string& text) {
  ApplicationFacade::Instance().SendNotification(Mediators::TIP_VIEW_SHOW, text);
}

void Bind(engine::Button* button, std::function<void()> action, bool sound) {
  if (!button) return;
  if (sound) {
    GameExtensions::AddListenerWithSound(*button, std::move(action), "Sound/button");
  } else {
    // The listener owns the action, so the caller need not keep it alive; an empty action may be
    // bound and is skipped at each click.
    button->OnClick().AddListener([action = std::move(action)] {
      if (action) action();
    });
  }
}

void ClearClicks(engine::Button* button) {
  if (button) button->OnClick().RemoveAllListeners();
}

engine::Color PriceColor(bool affordable) {
  return affordable ? engine::Color{1, 1, 1, 1} : engine::Color{1, 1.0f / 3, 1.0f / 3, 1};
}

void SetPriceColor(engine::Text* text, bool affordable) {
  if (text) text->SetColor(PriceColor(affordable));
}

void SetVideoButton(engine::Selectable* button, engine::Text* label, engine::Text* dots,
                    bool isLoaded, const std::string& loadedText) {
  if (button) button->SetInteractable(isLoaded);
  if (label) label->SetText(isLoaded ? loadedText : LanguageConfig::common_loading);
  if (!dots) return;
  // The old loop has to stop before the text is cleared, or a tween from an earlier call would go
  // on typing into it.
  engine::Tweens::Kill(*dots);
  dots->SetText("");
  if (!isLoaded) engine::Tweens::Text(*dots, "...", kDotsSeconds).SetLoops(-1);
}

void StopDots(engine::Text* dots) {
  if (dots) engine::Tweens::Kill(*dots);
}

bool IsVideoLoaded(const std::string& tag) {
  return Port<ScreenOutside>::Get().IsVideoLoaded(tag);
}

void ShowVideo(const std::string& tag, std::function<void(bool)> onComplete) {
  Port<ScreenOutside>::Get().ShowVideo(tag, std::move(onComplete));
}

void OpenUrl(const std::string& url) {
  // rfind from position 0 can match only at the very start, which makes this a prefix test: a
  // match returns 0, anything else npos. A leading space or an upper-case scheme is therefore
  // refused too.
  if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
    engine::Log::Error("OpenUrl: refused an address that is not http or https: " +
                       engine::AddressForLog(url));
    return;
  }
  Port<ScreenOutside>::Get().OpenUrl(url);
}

void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

void SetActive(engine::Component* component, bool active) {
  if (component) component->GetGameObject().SetActive(active);
}

void SetText(engine::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace screenkit
