/*
 * Copies environment variables over the built-in settings, then normalises the server address.
 */
#include "game/services/ServicesSettings.h"

#include <cstdlib>

#include "game/core/GameGlobalData.h"

namespace {
void Read(const char* name, std::string& into) {
  const char* value = std::getenv(name);
  // A variable set to an empty text counts as unset, so it can't wipe a default.
  if (value && *value) into = value;
}
}  // namespace

void ServicesSettings::LoadFromEnvironment() {
  Read("SKYMERGE_AD_APPKEY", GameGlobalData::AD_APPKEY);
  Read("SKYMERGE_AD_SECRET", GameGlobalData::AD_SECRET);
  Read("SKYMERGE_AD_UMENKEY", GameGlobalData::AD_UMENKEY);
  // Trailing slashes are cut below because request paths start with one: "host//" becomes "host".
  Read("SKYMERGE_SERVER_URL", serverBaseUrl);
  Read("SKYMERGE_PROBE_URL", probeUrl);
  Read("SKYMERGE_SERVER_TIME", serverTimeReply);
  Read("SKYMERGE_RATING_URL", GameGlobalData::GARDE_URL);
  while (!serverBaseUrl.empty() && serverBaseUrl.back() == '/') serverBaseUrl.pop_back();
}
