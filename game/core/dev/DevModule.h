#pragma once
/// The developer panel's part of the game (GameModule): the layout types
/// "TestViewComponent" and "LevelModEditorComponent".
struct GameModule;

const GameModule& CoreDevModule();
