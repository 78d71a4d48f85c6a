#pragma once
/// Small steps the home screens share: sending through the hub, showing other screens by
/// class name (so the home screens need not include the folders that own them) and
/// sounds. The toast, clicks, price colour, video button and rewarded videos are in
/// game/core/ui/ScreenHelpers.h.
#include <any>
#include <string>

namespace HomeScreenUtils {

void Send(const std::string& name, std::any body = {});
/// ShowView<T>(name, body): show, then send at once (also when already showing).
void ShowView(const std::string& viewName, const std::string& notificationName, std::any body = {});
/// ShowViewCallBack<T>(name, body): send once the show (and its pop-in) has completed.
void ShowViewCallBack(const std::string& viewName, const std::string& notificationName,
                      std::any body = {});
void HideView(const std::string& viewName);
void PlaySound(const std::string& clip);

}  // namespace HomeScreenUtils
