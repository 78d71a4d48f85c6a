/*
 * Describes the wallet to the game as a GameModule, with an install step for its commands and a
 * writer that puts the amounts still in flight into the JSON state.
 */
#include "game/economy/wallet/commands/WalletModule.h"

#include <nlohmann/json.hpp>

#include "game/core/GameModule.h"
#include "game/economy/wallet/Wallet.h"
#include "game/economy/wallet/commands/WalletCommand.h"

namespace {

void WriteCoinFlights(nlohmann::json& state) {
  state["coinFlights"] = {
      {"gold", Wallet::Instance().InFlight(Currency::Gold)},
      {"diamonds", static_cast<float>(Wallet::Instance().InFlight(Currency::Diamond))}};
}

}  // namespace

const GameModule& EconomyWalletModule() {
  // Built on the first call and kept, so the returned reference stays valid.
  static const GameModule module{.folder = "game/economy/wallet/commands",
                                 .install = {{20, &WalletCommand::Install}},
                                 .state = {{"coinFlights", &WriteCoinFlights}}};
  return module;
}
