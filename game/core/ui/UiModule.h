#pragma once
/// The screens' part of the game (GameModule): the layout type "TipViewComponent"
/// (rectTranTip, canvasGroupTip, txtTip), the toast screen (TipView) and the snapshot's
/// "screens", the names of the screens shown.
struct GameModule;

const GameModule& CoreUiModule();
