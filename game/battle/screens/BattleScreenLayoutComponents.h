#pragma once
/// Layout types of the battle screens, by their class names; every reference property is
/// a node path from the layout's root:
///   BattleViewItem              cdComponent tran imgProgress (tran defaults to the node)
///   BattleViewComponent         txtGold txtDiamond txtGift txtPreLevel txtCurLevel
///                               txtNextLevel txtProgress tranProgress itemDoubleAtk
///                               itemDoubleGold itemMagnet itemRush itemShield
///                               BossTipsObject BossProessIcon btnPause BossIconCanvasGroup
///                               BossWarningImage txtdoubleatk txtdoublegold txtmagnet
///                               txtrush txtshield
///   BattleGoldViewComponent     objMain objGaming btnEnter imgGold imgDiamond imgPlaneGift
///                               txtTime tranNeedle item* btnPause canvasGroupAddTime
///                               txtGameName txtMainBtn txt<captions> objBgCn objBgEn
///   BattleEndlessViewComponent  objGaming objMainFirstEnter item* btnPause txtDistance
///                               txtTitle bossTipsObject bossIconCanvasGroup imgBossBg
///                               imgGold imgDiamond imgPlaneGift txt<captions> objBgCn
///                               objBgEn txtFirstEnter btnFirstEnter
///   ContinueViewComponent       btnContinue btnExit cdContinue txtTime txtNo
///                               txtBtnContuine txtBtnContuineAnim txtTip
///   PauseViewComponent          btnBack btnContinue btnSound btnShake txtTitle txtSound
///                               txtShock txtBack txtContinues
///   ResultViewComponent         btnReward btnReward3 btnReward6 txtTitle gold diamond box
///                               goldText diamondText boxText detailText AdText txtAdsAni
///                               txtGet AdText6 txtAdsAni6 objDistance objDistanceEff
///                               txtBestDistance txtBestTip txtNewDistance
/// The battle screens' module installs them (BattleScreensModule).
namespace engine {
class LayoutRegistry;
}

void RegisterBattleScreenLayoutComponents(engine::LayoutRegistry& registry);
