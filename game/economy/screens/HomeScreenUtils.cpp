/*
 * Wraps the hub, the view manager, the audio manager and the ad manager in short calls for the
 * home screens. Null buttons and texts are skipped, so a layout lacking a node loses that control
 * only. A reward button is refreshed and played with the same scene tag, and its endless dots stop
 * at KillDots or at a refresh that finds a video.
 */
#include "game/economy/screens/HomeScreenUtils.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/EngineExtensions.h"
#include "game/core/GameGlobalData.h"
#include "game/core/LanguageConfig.h"
#include "game/core/Mediators.h"
#include "game/core/sound/AudioManager.h"
#include "game/core/ui/UIViewManager.h"
#include "game/services/AdManager.h"

namespace HomeScreenUtils {

const std::string& VideoPlacement() {
  return GameGlobalData::AD_VEDIO;
}

void Send(const std::string& name, std::any body) {
  ApplicationFacade::Instance().SendNotification(name, std::move(body));
}

void ShowView(const std::string& viewName, const std::string& notificationName, std::any body) {
  UIViewManager::Instance().ShowViewNamed(viewName, nullptr);
  Send(notificationName, std::move(body));
}

void ShowViewCallBack(const std::string& viewName, const std::string& notificationName,
                      std::any body) {
  // The closure owns its name and body, since the show may complete after the caller's arguments
  // are gone. Its call operator is const, so Send gets a copy of the body.
  UIViewManager::Instance().ShowViewNamed(
      viewName, [notificationName, body = std::move(body)] { Send(notificationName, body); });
}

void HideView(const std::string& viewName) {
  UIViewManager::Instance().HideViewNamed(viewName);
}

void PlaySound(const std::string& clip) {
  AudioManager::Instance().PlaySound(clip);
}

void OnClick(engine::Button* button, std::function<void()> action, bool withSound) {
  if (!button) return;
  if (withSound) {
    GameExtensions::AddListenerWithSound(*button, std::move(action), "Sound/button");
  } else {
    button->OnClick().AddListener([action = std::move(action)] {
      // Calling an empty std::function throws std::bad_function_call, so a click without an action
      // must do nothing here.
      if (action) action();
    });
  }
}

void ClearClicks(engine::Button* button) {
  if (button) button->OnClick().RemoveAllListeners();
}

void Toast(const std::string& text) {
  Send(Mediators::TIP_VIEW_SHOW, text);
}

void SetPriceColor(engine::Text* text, bool affordable) {
  if (!text) return;
  text->SetColor(affordable ? engine::Color{1, 1, 1, 1} : engine::Color{1, 1.0f / 3, 1.0f / 3, 1});
}

bool IsVideoLoaded(const std::string& sceneTag) {
  return Tarnwick::AdManager::Instance().IsLoad(VideoPlacement(), sceneTag);
}

void KillDots(engine::Text* txtAnim) {
  if (txtAnim) engine::Tweens::Kill(*txtAnim);
}

bool RefreshVideoButton(engine::Button* button, engine::Text* txt, engine::Text* txtAnim,
                        const std::string& sceneTag, const std::string& loadedText) {
  bool loaded = IsVideoLoaded(sceneTag);
  if (button) button->SetInteractable(loaded);
  if (txt) txt->SetText(loaded ? loadedText : LanguageConfig::common_loading);
  if (txtAnim) {
    // The old tween goes first: a second refresh while loading would otherwise leave two endless
    // tweens typing into one text.
    engine::Tweens::Kill(*txtAnim);
    txtAnim->SetText("");
    if (!loaded) engine::Tweens::Text(*txtAnim, "...", 1.0f, false).SetLoops(-1);
  }
  return loaded;
}

void ShowVideo(const std::string& sceneTag, std::function<void()> onReward,
               std::function<void()> onClose) {
  Tarnwick::AdManager::Instance().ShowVideo(
      VideoPlacement(), sceneTag,
      [onReward = std::move(onReward), onClose = std::move(onClose)](bool rewarded) {
        // The reward runs before the close, so onClose already sees what onReward changed; with
        // rewarded = false only onClose runs.
        if (rewarded && onReward) onReward();
        if (onClose) onClose();
      });
}

}  // namespace HomeScreenUtils
