#pragma once
/// The earnings' part of the game (GameModule): the layout types "PlaneEarningTip"
/// (txtContent, canvasGroup) and "DefaultEarningTip"; the earning buffs' recovery at
/// start-up (after the airdrops, before the sign-in) and their save; the snapshot's
/// "earningBuffs".
struct GameModule;

const GameModule& EconomyEarningModule();
