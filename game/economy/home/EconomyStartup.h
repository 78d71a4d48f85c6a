#pragma once
/// Start-up's board step for the idle economy.

namespace EconomyStartup {

/// Start-up's board step: the earning tips on UI layer 80, then the board on world layer
/// 70 with a PlaneMGiftHelper.
void BuildMergeBoard();

}  // namespace EconomyStartup
