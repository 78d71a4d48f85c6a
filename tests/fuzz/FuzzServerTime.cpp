// The server-time reply, as start-up takes it.
#include <cstdint>
#include <string>

#include "engine/base/Log.h"
#include "game/core/GameGlobalData.h"
#include "game/services/UrlController.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  engine::Log::SetEcho(false);
  const std::string text(reinterpret_cast<const char*>(data), size);
  UrlController::ParseServerTime(text);
  // This static outlives the call, so it is cleared to keep one input's time from affecting how
  // the next is taken.
  GameGlobalData::serverTime = 0;
  UrlController::SetServerTime(text);
  return 0;
}
