#pragma once
/// What the battle screens do to the running battle, in one place: the stop and the
/// resume their buttons make, and the protection a revive grants. The battle flow's
/// notifications do the rest. Missing managers (before start-up built them) are
/// skipped. Main thread only.
namespace BattleScreenActions {

/// Bullets cleaned, the aircraft stopped (no steering, no fire), blocks and the boss's
/// state machines paused. Pickups and power-up timers keep running.
void PauseBattle();
/// The aircraft steers and fires again; blocks and state machines resume.
void ResumeBattle();
/// A revive's protection: during a boss attack the shield (item 7) for the shield row's
/// time, else the super rush (item 8) for its row's time, as if collected.
void GrantReviveProtection(bool isBossAttack);

}  // namespace BattleScreenActions
