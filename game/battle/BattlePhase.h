#pragma once
/// Where the battle stands, as the player sees it: at home, the endless introduction
/// holding it, running, paused, flying out after a win, offering the revive, or on its
/// result. The battle flow and the battle screens move it; the rules that depend on it
/// (fire restarting, the boss resuming, the pause screen's continue) read it. Main
/// thread only.
enum class BattlePhase { None, Intro, Running, Paused, Flyout, Continue, Result };

namespace BattlePhases {

BattlePhase Current();
void Set(BattlePhase phase);
/// "none", "intro", "running", "paused", "flyout", "continue", "result".
const char* Name(BattlePhase phase);

/// Pausing remembers what it interrupted; the pause screen's continue goes back to it
/// (the introduction keeps holding the battle).
void Pause();
BattlePhase BeforePause();
/// The introduction ended while the pause screen was up: continue runs the battle.
void ReleaseIntroUnderPause();

bool IsRunning();

void ResetForTests();

}  // namespace BattlePhases
