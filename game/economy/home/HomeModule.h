#pragma once
/// The home screens' part of the game (GameModule): their layout types
/// (RegisterHomeScreenLayoutComponents), the screens, in the game's order: TopBannerView
/// (first of all the game's screens, and the wallet's coin counters), MainView,
/// OfflineView, SkeletalAnimView, SpeedUpView, BackgroundView; and the snapshot's "board"
/// (every place with its aircraft or box) and "pendingBoxes" (the boxes waiting for a
/// free place).
struct GameModule;

const GameModule& EconomyHomeModule();
