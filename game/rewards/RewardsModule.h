#pragma once
/// The daily features' part of the game (GameModule): their proxies, commands and
/// mediator on the hub (DailyFeatures::Install), the daily managers' start-up (airdrops;
/// then, after the earning buffs' recovery, sign-in, VIP, notices, the daily refresh and
/// the rating prompt), their save (DailyFeatures::SaveManagers) and the snapshot's
/// "daily": sign-in, gold tickets, wheel spins, VIP, airdrop and rating.
struct GameModule;

const GameModule& RewardsModule();
