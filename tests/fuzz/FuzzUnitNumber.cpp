// Numbers with a thousand-power suffix ("1.5K", "3M") and plain decimal text.
#include <cstdint>
#include <string_view>

#include "engine/base/Log.h"
#include "game/core/GameUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  engine::Log::SetEcho(false);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  GameUtils::UnitToFloat(text);
  double value = 0;
  if (GameUtils::TryParseDouble(text, value)) GameUtils::DoubleToUnit3(value);
  return 0;
}
