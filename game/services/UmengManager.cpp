/*
 * Relays the app's pause, resume and quit callbacks to the analytics package of the current
 * platform, which must be running.
 */
#include "game/services/UmengManager.h"

#include "engine/android/AndroidPlatform.h"
#include "engine/base/Log.h"

void UmengManager::OnApplicationPause(bool paused) {
  auto& package = engine::android::AndroidPlatform::Current().Analytics();
  if (paused) {
    engine::Log::Message("Umeng:----onPause");
    package.OnPause();
  } else {
    engine::Log::Message("Umeng:----onResume");
    package.OnResume();
  }
}

void UmengManager::OnApplicationQuit() {
  // Quitting has its own report, separate from the pause one.
  engine::android::AndroidPlatform::Current().Analytics().OnKillProcess();
}
