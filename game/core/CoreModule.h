#pragma once
/// The core's own part of the game (GameModule): the snapshot's "values", the shared
/// values of GameGlobalData (wallet, unlocks, levels, speed-up, free counts, tutorial
/// step, sound).
struct GameModule;

const GameModule& CoreModule();
