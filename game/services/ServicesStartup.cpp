/*
 * Brings the services up in a fixed order, each step relying on values the earlier ones set.
 * Without a platform the run falls back to test mode, and the host's switches are then not read.
 * Advertising comes last and goes on to the SDK only outside test mode; its first loads wait for
 * the SDK's start callback.
 */
#include "game/services/ServicesStartup.h"

#include "engine/android/AndroidPlatform.h"
#include "engine/base/Log.h"
#include "game/core/GameGlobalData.h"
#include "game/services/AdInterAction.h"
#include "game/services/AdManager.h"
#include "game/services/AdVideoAction.h"
#include "game/services/AnalyzeSdk.h"
#include "game/services/SdkUtils.h"
#include "game/services/ServicesSettings.h"
#include "game/services/UrlController.h"

void ServicesStartup::Run(bool withOutSDK, UrlController* urlController) {
  // Must come first: the server address, the preset time and the ad keys used below are read from
  // these settings.
  ServicesSettings::LoadFromEnvironment();
  if (!withOutSDK && !engine::android::AndroidPlatform::HasCurrent()) {
    engine::Log::Error(
        "ServicesStartup: no Android platform is running; ads and analytics "
        "run in test mode");
    // Overriding the parameter here makes every later choice take the branch that avoids the host.
    withOutSDK = true;
  }
  if (urlController) {
    urlController->Init();
    if (!ServicesSettings::serverTimeReply.empty()) {
      // A preset reply takes the same path as a real one, so it is parsed and range-checked alike.
      UrlController::SetServerTime(ServicesSettings::serverTimeReply);
    } else {
      urlController->GetServerTime(
          [](const std::string& text) { UrlController::SetServerTime(text); });
    }
  }

  SdkUtils& host = SdkUtils::Instance();
  Tarnwick::AnalyzeSdk& analytics = Tarnwick::AnalyzeSdk::Instance();
  // The conditional evaluates one side only, so the host getter isn't called when there is no SDK.
  analytics.IsTestUm = withOutSDK ? true : host.GetUmTest();
  analytics.SetUmDebug(withOutSDK ? false : host.GetUmDebug());
  analytics.Init();

  Tarnwick::AdManager& ads = Tarnwick::AdManager::Instance();
  ads.isDebug = withOutSDK ? false : host.GetAdDebug();
  ads.isTest = withOutSDK ? true : host.GetAdTest();
  if (ads.isTest && !withOutSDK) {
    // The host's switch, in a build meant to show real ads.
    engine::Log::Warning(
        "ServicesStartup: the host switched ads to test mode (\"getIsAdTest\"): every "
        "rewarded video is granted at once, without an ad");
  }
  // In test mode the placements are not registered here and the callback that sets InitAd is never
  // handed over.
  if (ads.isTest) return;
  ads.InitSdk(GameGlobalData::AD_APPKEY, GameGlobalData::AD_SECRET, GameGlobalData::AD_CHANNEL,
              GameGlobalData::AD_UMENKEY);
  // Both placements are set up before CreateSDK, whose callback asks for their first loads.
  ads.InitInterstitial<AdInterAction>({GameGlobalData::AD_INTER});
  ads.InitVideo<AdVideoAction>({GameGlobalData::AD_VEDIO});
  // Whatever the SDK reports, the first loads are asked for and ads count as started.
  ads.CreateSDK(Tarnwick::AdManager::TYPE_DORVO_ANDROID_IOS_CN, [](bool, const std::string&) {
    Tarnwick::AdManager::Instance().LoadInterstitial(GameGlobalData::AD_INTER);
    Tarnwick::AdManager::Instance().LoadVideo(GameGlobalData::AD_VEDIO);
    GameGlobalData::InitAd = true;
  });
}
