#pragma once
/// The offline earnings' part of the game (GameModule): the speed-up commands on the
/// hub (SpeedUpCommand::Install).
struct GameModule;

const GameModule& EconomyOfflineModule();
