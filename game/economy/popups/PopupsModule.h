#pragma once
/// The popups' part of the game (GameModule): their layout types
/// (PopupLayoutComponents.h) and the screens, in the game's order: ShopView, NewPlaneView,
/// SelectView, PlaneUpView, NewPlayerGuideView.
struct GameModule;

const GameModule& EconomyPopupsModule();
