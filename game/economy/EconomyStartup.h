#pragma once
/// Wiring of the idle economy into start-up: the gift boxes' and earning tips' layout
/// types, the wallet (CoinCommand) and speed-up (TimerCommand) commands, and start-up's
/// board step.

namespace engine {
class LayoutRegistry;
}

namespace EconomyStartup {

/// Layout types: PlaneCommonMGift (armature path, animName), PlaneAdsMGift,
/// PlaneEarningTip (txtContent, canvasGroup paths), DefaultEarningTip.
void RegisterLayoutComponents(engine::LayoutRegistry& registry);

/// Call once before GameManager is created (after DailyFeatures::Install): the layout
/// types and the commands.
void Install();
/// Start-up's board step: the earning tips on UI layer 80, then the board on world layer
/// 70 with a PlaneMGiftHelper.
void BuildMergeBoard();

}  // namespace EconomyStartup
