#pragma once
/// Settings of the platform services that must not be built into the code: the ad SDK's
/// app key and secret, the analytics key, the addresses of the publisher's game service
/// and of the rating prompt's store page. Each comes from the environment when set
/// there, else keeps its default (the ad values default to what GameGlobalData holds).
/// The values are never logged.
#include <string>

struct ServicesSettings {
  /// Base address of the game service (https only), without a trailing '/'.
  static inline std::string serverBaseUrl = "https://game.dorvo.example";
  /// The reachability probe of UrlController::GetUrl.
  static inline std::string probeUrl = "https://www.example.com/";
  /// Stands in for the game service's server-time reply (whole Unix seconds as text):
  /// when set, start-up sends no request and takes this as the reply. Empty: ask.
  static inline std::string serverTimeReply;

  /// Reads SKYMERGE_AD_APPKEY, SKYMERGE_AD_SECRET, SKYMERGE_AD_UMENKEY (into
  /// GameGlobalData's AD_APPKEY, AD_SECRET, AD_UMENKEY), SKYMERGE_SERVER_URL,
  /// SKYMERGE_PROBE_URL, SKYMERGE_SERVER_TIME (serverTimeReply) and SKYMERGE_RATING_URL
  /// (the rating prompt's store page, GameGlobalData::GARDE_URL). Unset or empty
  /// variables leave the value as it is. Called by start-up before the SDKs are set up.
  static void LoadFromEnvironment();
};
