#pragma once
// The game's sections of the runner's state snapshot (engine::StateSnapshot): shared
// values, the board, the pending boxes, earning buffs, open screens, the battle, the
// daily features.
namespace skymerge {

void RegisterGameState();

}  // namespace skymerge
