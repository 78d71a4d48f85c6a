#pragma once
/// The wallet's hub commands: the work of CoinCommand (CoinCommand.h), done by the Wallet
/// (Wallet.h). Bound names and bodies:
///   "GOLD_UPDATE" (double), "DIAMOND_UPDATE" (float): Wallet::Add, at once, unsaved;
///   "GOLD_UPDATE_ANIM", "DIAMOND_UPDATE_ANIM" (CoinAnimArg): a Credit flying from `start`;
///   "COIN_ADD_ANIM" (double): a gold Credit flying from the centre;
///   "COIN_OFFLINE_ADD" / "COIN_OFFLINE_ADD_ANIM" (none, or an int factor): the last
///   offline check's gold, credited at once / flying;
///   "TEMP_GOLD_ADD" (double, times the scene's battle-gold factor), "TEMP_DIAMOND_ADD"
///   (float), "TEMP_PLANE_GIFT_ADD" (none): the battle's temporary wallet;
///   "PLANE_GIFT_ADD" (none): the battle's boxes go to the board's pending queue.
/// Numeric bodies of any arithmetic type are accepted; a missing or wrong body is logged
/// and changes nothing. Main thread only.
#include <any>

namespace engine {
class Notification;
}

namespace WalletCommand {

/// Binds CoinCommand on the hub (creating the hub when none exists yet).
void Install();
void Execute(const engine::Notification& notification);

/// The offline manager's last credit, times an int body when there is one.
double GetCurOfflineEarning(const std::any& body);

/// Forgets the wallet's flights in the air and the counters (tests).
void ResetForTests();

}  // namespace WalletCommand
