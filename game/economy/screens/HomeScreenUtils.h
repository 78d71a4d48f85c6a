#pragma once
/// Small steps the home screens share: sending through the hub, showing other screens by
/// class name (so the home screens need not include the folders that own them), the
/// click sound, price colours and the rewarded-video button with its animated "...".
#include <any>
#include <functional>
#include <string>

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace HomeScreenUtils {

/// The toast's and every popup's one rewarded-video placement.
const std::string& VideoPlacement();

void Send(const std::string& name, std::any body = {});
/// ShowView<T>(name, body): show, then send at once (also when already showing).
void ShowView(const std::string& viewName, const std::string& notificationName, std::any body = {});
/// ShowViewCallBack<T>(name, body): send once the show (and its pop-in) has completed.
void ShowViewCallBack(const std::string& viewName, const std::string& notificationName,
                      std::any body = {});
void HideView(const std::string& viewName);
void PlaySound(const std::string& clip);
/// A click listener that runs `action`, then plays "Sound/button" when `withSound`.
void OnClick(engine::Button* button, std::function<void()> action, bool withSound);
/// Drops the click listeners of a button (a removed mediator must not be called back).
void ClearClicks(engine::Button* button);
/// The toast with a text.
void Toast(const std::string& text);

/// White when the wallet covers the price, else (1, 1/3, 1/3).
void SetPriceColor(engine::Text* text, bool affordable);

/// Refreshes a reward button: interactable exactly while a video is loaded for `sceneTag`;
/// `txt` shows `loadedText` or common_loading; `txtAnim` is emptied and, while no video
/// is loaded, types "..." over a second, forever. Returns whether a video is loaded.
bool RefreshVideoButton(engine::Button* button, engine::Text* txt, engine::Text* txtAnim,
                        const std::string& sceneTag, const std::string& loadedText);
/// Stops the "..." of a reward button.
void KillDots(engine::Text* txtAnim);

/// Whether a rewarded video is loaded for `sceneTag`.
bool IsVideoLoaded(const std::string& sceneTag);
/// Shows the video; `onReward` runs only when its callback reports a reward, `onClose`
/// (optional) after every callback.
void ShowVideo(const std::string& sceneTag, std::function<void()> onReward,
               std::function<void()> onClose = {});

}  // namespace HomeScreenUtils
