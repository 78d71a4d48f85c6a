#pragma once
/// The scrolling widgets' part of the game (GameModule): the layout types
/// "UICenterOnChild", "UICenterOnChildWithPage", "UIScrollViewNevigation",
/// "RawImageWidget" and "UIBackgroundItem".
struct GameModule;

const GameModule& CoreScrollModule();
