#pragma once
/// Wiring of the idle economy into start-up: the wallet (CoinCommand) and speed-up
/// (TimerCommand) commands, and start-up's board step.

namespace EconomyStartup {

/// Call once before GameManager is created (after DailyFeatures::Install): the commands.
void Install();
/// Start-up's board step: the earning tips on UI layer 80, then the board on world layer
/// 70 with a PlaneMGiftHelper.
void BuildMergeBoard();

}  // namespace EconomyStartup
