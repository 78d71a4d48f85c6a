// The runner's session scripts.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/app/Script.h"

// Result and error text are both ignored: any bytes may be refused, but none may crash the parser.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::string error;
  engine::ParseScript(std::string_view(reinterpret_cast<const char*>(data), size), error);
  return 0;
}
