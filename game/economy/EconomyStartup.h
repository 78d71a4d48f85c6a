#pragma once
/// Wiring of the idle economy into start-up: the wallet (CoinCommand) and speed-up
/// (TimerCommand) bodies, the gift helper, and GameManager's board and offline seams.
/// The daily features reach the economy through the plain calls below (the app installs
/// them into RewardsSeams).
#include <string>

namespace EconomyStartup {

/// Call once before the hub is first used for the game (after DailyFeatures::Install)
/// and before GameManager is created. Installs everything in the file comment; the
/// board is built with a PlaneMGiftHelper, the earning tips go on UI layer 80, and
/// GameManager's checkOfflineEarning / showOffline seams are filled (the latter only
/// when unset: "OfflineView" with "OFFLINE_VIEW_INIT" and the seconds).
void Install();

// What the daily features call (RewardsSeams).
void AddListAndStart(float buff, double seconds);
void AddListAndStartBuff(float buff, double seconds);
double GetOfflineByTime(int seconds);
/// PlaneMGiftHelper.AddCache on the board's helper; logged and dropped without one.
void AddGiftCache(int weight);
void PlaySound(const std::string& path);

}  // namespace EconomyStartup
