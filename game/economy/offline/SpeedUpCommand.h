#pragma once
/// The speed-up bank: the work of TimerCommand (TimerCommand.h). "TIMER_SPEED_UP" with {seconds,
/// rate} (a std::vector<int> or std::pair<int, int>) adds bought seconds to
/// GameGlobalData::speedupTime and, when no speed-up runs, sets speedUpRate, the factor
/// of the board's earning clocks. "TIMER_SPEED_UP_INT" (start-up, and after each
/// purchase) shows one second less at once and restarts the one-second countdown on the
/// named timer "GAMETIMER_SPEED_UP"; when the bank is empty the factor returns to 1. It
/// also kicks the lucky wheel's and the gold level's refill countdowns.
/// "TIMER_EARNING_RATE_UP" does nothing. Main thread only.

namespace engine {
class Notification;
}

namespace SpeedUpCommand {

/// Binds TimerCommand on the hub (creating the hub when none exists yet).
void Install();
void Execute(const engine::Notification& notification);
/// One step of the named timer, with the seconds counted in its current second.
void OnCountdown(float elapsed);

}  // namespace SpeedUpCommand
