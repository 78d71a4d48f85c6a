#pragma once
/// The battle screens' part of the game (GameModule): their layout types
/// (BattleScreenLayoutComponents.h) and the screens, in the game's order: ContinueView,
/// ResultView, BattleView, BattleGoldView, PauseView, BattleEndlessView.
struct GameModule;

const GameModule& BattleScreensModule();
