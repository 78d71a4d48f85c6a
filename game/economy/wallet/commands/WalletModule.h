#pragma once
/// The wallet's part of the game (GameModule): its commands on the hub
/// (WalletCommand::Install) and the snapshot's "coinFlights", the gold and diamonds
/// already in the wallet whose coins have not landed on the counter.
struct GameModule;

const GameModule& EconomyWalletModule();
