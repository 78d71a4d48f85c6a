#pragma once
/// Small steps the home screens share: sending through the hub, showing other screens by
/// class name (so the home screens need not include the folders that own them), sounds
/// and rewarded videos. The toast, clicks, price colour and video button are in
/// game/core/ui/ScreenHelpers.h.
#include <any>
#include <functional>
#include <string>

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
/// Whether a rewarded video is loaded for `sceneTag`.
bool IsVideoLoaded(const std::string& sceneTag);
/// Shows the video; `onReward` runs only when its callback reports a reward, `onClose`
/// (optional) after every callback.
void ShowVideo(const std::string& sceneTag, std::function<void()> onReward,
               std::function<void()> onClose = {});

}  // namespace HomeScreenUtils
