/*
 * Passes the screens' video calls on to the ad manager under one fixed placement, with the tag
 * telling the scenes apart.
 */
#include "game/services/GameOutside.h"

#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "game/core/GameGlobalData.h"
#include "game/services/AdManager.h"

bool GameOutside::IsVideoLoaded(const std::string& tag) const {
  return Tarnwick::AdManager::Instance().IsLoad(GameGlobalData::AD_VEDIO, tag);
}

// The callback is moved on to the ad manager and isn't called here.
void GameOutside::ShowVideo(const std::string& tag, std::function<void(bool)> onComplete) {
  Tarnwick::AdManager::Instance().ShowVideo(GameGlobalData::AD_VEDIO, tag, std::move(onComplete));
}

void GameOutside::OpenUrl(const std::string& url) {
  engine::Log::Message("OpenUrl: no browser on this platform for " + engine::AddressForLog(url));
}
