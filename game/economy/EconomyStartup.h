#pragma once
/// Wiring of the idle economy into start-up: the gift boxes' and earning tips' layout
/// types, the wallet (CoinCommand) and speed-up (TimerCommand) bodies, the gift helper,
/// and GameManager's board and offline seams.

namespace engine {
class LayoutRegistry;
}

namespace EconomyStartup {

/// Layout types: PlaneCommonMGift (armature path, animName), PlaneAdsMGift,
/// PlaneEarningTip (txtContent, canvasGroup paths), DefaultEarningTip.
void RegisterLayoutComponents(engine::LayoutRegistry& registry);

/// Call once before the hub is first used for the game (after DailyFeatures::Install)
/// and before GameManager is created. Installs everything in the file comment; the
/// board is built with a PlaneMGiftHelper, the earning tips go on UI layer 80, and
/// GameManager's checkOfflineEarning / showOffline seams are filled (the latter only
/// when unset: "OfflineView" with "OFFLINE_VIEW_INIT" and the seconds).
void Install();

}  // namespace EconomyStartup
