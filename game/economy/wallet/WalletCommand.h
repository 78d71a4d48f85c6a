#pragma once
/// The wallet: the work of CoinCommand (CoinCommand.h), after start-up the only code that changes
/// GameGlobalData::gold and ::diamond. Bound names and bodies:
///   "GOLD_UPDATE" (double), "DIAMOND_UPDATE" (float): add at once (negative to pay);
///   "GOLD_UPDATE_ANIM", "DIAMOND_UPDATE_ANIM" (CoinAnimArg): a flight from `start`;
///   "COIN_ADD_ANIM" (double): a gold flight from the centre;
///   "COIN_OFFLINE_ADD" / "COIN_OFFLINE_ADD_ANIM" (none, or an int factor): the last
///   offline check's gold, at once / as a flight;
///   "TEMP_GOLD_ADD" (double, times the scene's battle-gold factor), "TEMP_DIAMOND_ADD"
///   (float), "TEMP_PLANE_GIFT_ADD" (none): the battle's temporary wallet;
///   "PLANE_GIFT_ADD" (none): the battle's boxes go to the board's pending queue.
/// Each change sends its "SET_*" notification. A flight is five coins (or diamonds)
/// bursting out 2 units in 0.2 s, then flying to the top banner's counter (a point of
/// ICoinCounters, in the world the coins move in). The amount is credited and saved at
/// the claim, in the same store commit as whatever the claim wrote before; the counter
/// counts up a fifth as each coin lands (it shows the wallet minus what is in the air).
/// Numeric bodies of any arithmetic type are accepted; a missing or wrong body is logged
/// and changes nothing. Main thread only.
#include <any>

#include "engine/base/Math.h"

namespace engine {
class Notification;
}
struct CoinAnimArg;

namespace WalletCommand {

constexpr int kFlightCount = 5;
constexpr float kCircleRadius = 2;
constexpr float kMoveSeconds = 0.2f;
/// Binds CoinCommand on the hub (creating the hub when none exists yet).
void Install();
// The flights land on Port<ICoinCounters> (the top banner); a flight without it is
// logged as an error and only credits.
void Execute(const engine::Notification& notification);

void FloatGold(const CoinAnimArg& arg);
void FloatGold(double total, engine::Vector2 start);
void FloatDiamond(const CoinAnimArg& arg);
void FloatDiamond(float total, engine::Vector2 start);
/// Writes the wallet's diamonds, plus `pendingDiamonds` still to be credited, under
/// "GameDiamond" and makes the store durable. A claim that wrote its own keys calls this
/// in the same step, so a crash cannot keep the claim and lose its reward.
void SaveDiamonds(float pendingDiamonds = 0);
/// The offline manager's last credit, times an int body when there is one.
double GetCurOfflineEarning(const std::any& body);

/// Gold and diamonds in the air: already in the wallet, not yet landed on the counter.
double GoldInFlight();
float DiamondInFlight();
/// Forgets the flights in the air and the counters (tests).
void ResetForTests();

}  // namespace WalletCommand
