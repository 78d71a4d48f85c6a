#pragma once
/// The battle's run in the game (GameModule): the snapshot's "battle", its phase and
/// kind, what lives and what is visible on screen, the running power-ups, the gun and
/// the battle's temporary wallet; at the start, a result left unclaimed is offered again.
struct GameModule;

const GameModule& BattleFlowModule();
