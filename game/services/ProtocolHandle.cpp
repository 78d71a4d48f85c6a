/*
 * The one concrete protocol: a request logs a fixed text and ignores its parameter, a response
 * throws.
 */
#include "game/services/ProtocolHandle.h"

#include <stdexcept>

namespace Tarnwick::Protocol {

void GameBaseLoadProtocol::Request(const GameBaseLoadVO& param) {
  (void)param;
  engine::Log::Message("@@@@");
}

void GameBaseLoadProtocol::Response() {
  throw std::logic_error("GameBaseLoadProtocol::Response is not implemented");
}

}  // namespace Tarnwick::Protocol
