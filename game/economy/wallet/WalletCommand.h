#pragma once
/// The wallet: the work of CoinCommand, after start-up the only code that changes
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
/// bursting out 2 units in 0.2 s, then flying to the top banner's counter; each one
/// credits a fifth as it lands. Numeric bodies of any arithmetic type are accepted; a
/// missing or wrong body is logged and changes nothing. Main thread only.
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
/// The mediator whose counters the flights aim at.
constexpr const char* kTopBannerMediator = "TopBannerMediate";

/// CoinCommand::SetBody(Execute).
void Install();
void Execute(const engine::Notification& notification);

void FloatGold(const CoinAnimArg& arg);
void FloatGold(double total, engine::Vector2 start);
void FloatDiamond(const CoinAnimArg& arg);
void FloatDiamond(float total, engine::Vector2 start);
/// The offline manager's last credit, times an int body when there is one.
double GetCurOfflineEarning(const std::any& body);

/// Gold and diamonds still in the air (credited when their coins land), so a save can
/// count them.
double PendingGold();
float PendingDiamond();
/// The save step's part: writes "GameGold" and "GameDiamond" with what is still in the
/// air counted in, so a process ended in the background keeps a reward already given.
/// Run after the shared values are written.
void SavePending();
/// Forgets the pending amounts (tests).
void ResetForTests();

}  // namespace WalletCommand
