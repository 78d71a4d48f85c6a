#pragma once
/// The daily features' screens' part of the game (GameModule): their layout types
/// (RegisterRewardsLayoutComponents) and the screens, in the game's order: SupplyCrateView,
/// GoldExchangeView, AirdropView, AirdropObj, SignInView, SettingView, LuckDrawView,
/// VipView, SceneView, RewardTipView, GradeView.
struct GameModule;

const GameModule& RewardScreensModule();
