#pragma once
/// The widgets' part of the game (GameModule): their layout types, by class name.
struct GameModule;

const GameModule& CoreWidgetsModule();
