#pragma once
/// The layouts' own components of the battle screens (the normal, gold and endless HUDs,
/// the continue, pause and result popups) and of the HUDs' power-up timers. Each sits on
/// its layout's root (BattleViewItem on each timer) and only holds the elements by the
/// names the mediators use; the layout types are registered by
/// BattleScreenLayoutComponents.h.
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/widgets/ButtonWarp.h"
#include "game/core/widgets/CountDownComponent.h"
#include "game/core/widgets/CustomEventHandler.h"
#include "game/core/widgets/SliderButton.h"

/// One power-up timer of a HUD: its count-down (curTime and durationTime hold the
/// remaining and the full seconds), its own rectangle and the ring that shows the share
/// left.
class BattleViewItem : public engine::Behaviour {
 public:
  engine::Ref<CountDownComponent> cdComponent;
  engine::Ref<engine::RectTransform> tran;
  engine::Ref<engine::Image> imgProgress;

  /// The ring's fill = time / durationTime (empty when the full time is not positive).
  void SetProgress(double time);

 protected:
  void Awake() override;
};

class BattleViewComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> txtGold, txtDiamond, txtGift;
  engine::Ref<engine::Text> txtPreLevel, txtCurLevel, txtNextLevel;
  engine::Ref<engine::Text> txtProgress;
  engine::Ref<engine::RectTransform> tranProgress;
  engine::Ref<BattleViewItem> itemDoubleAtk, itemDoubleGold, itemMagnet, itemRush, itemShield;
  engine::Ref<engine::GameObject> BossTipsObject;
  engine::Ref<engine::GameObject> BossProessIcon;
  engine::Ref<engine::Button> btnPause;
  engine::Ref<engine::CanvasGroup> BossIconCanvasGroup;
  engine::Ref<engine::Image> BossWarningImage;
  engine::Ref<engine::Text> txtdoubleatk, txtdoublegold, txtmagnet, txtrush, txtshield;
};

class BattleGoldViewComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> objMain, objGaming;
  engine::Ref<engine::Button> btnEnter;
  engine::Ref<UIImageWithText> imgGold, imgDiamond, imgPlaneGift;
  engine::Ref<engine::Text> txtTime;
  engine::Ref<engine::Transform> tranNeedle;
  engine::Ref<BattleViewItem> itemDoubleAtk, itemDoubleGold, itemMagnet, itemRush, itemShield;
  engine::Ref<engine::Button> btnPause;
  engine::Ref<engine::CanvasGroup> canvasGroupAddTime;
  engine::Ref<engine::Text> txtGameName, txtMainBtn;
  engine::Ref<engine::Text> txtdoubleatk, txtdoublegold, txtmagnet, txtrush, txtshield;
  engine::Ref<engine::GameObject> objBgCn, objBgEn;
};

class BattleEndlessViewComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> objGaming, objMainFirstEnter;
  engine::Ref<BattleViewItem> itemDoubleAtk, itemDoubleGold, itemMagnet, itemRush, itemShield;
  engine::Ref<engine::Button> btnPause;
  engine::Ref<engine::Text> txtDistance, txtTitle;
  engine::Ref<engine::GameObject> bossTipsObject;
  engine::Ref<engine::CanvasGroup> bossIconCanvasGroup;
  engine::Ref<engine::Image> imgBossBg;
  engine::Ref<UIImageWithText> imgGold, imgDiamond, imgPlaneGift;
  engine::Ref<engine::Text> txtdoubleatk, txtdoublegold, txtmagnet, txtrush, txtshield;
  engine::Ref<engine::GameObject> objBgCn, objBgEn;
  engine::Ref<engine::Text> txtFirstEnter;
  engine::Ref<ButtonWarp> btnFirstEnter;
};

class ContinueViewComponent : public engine::Behaviour {
 public:
  engine::Ref<ButtonWarp> btnContinue;
  /// The give-up button; its object carries the canvas group that fades it in.
  engine::Ref<engine::Button> btnExit;
  engine::Ref<CountDownComponent> cdContinue;
  engine::Ref<engine::Text> txtTime, txtNo, txtBtnContuine, txtBtnContuineAnim, txtTip;
};

class PauseViewComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> btnBack, btnContinue;
  engine::Ref<SliderButton> btnSound, btnShake;
  engine::Ref<engine::Text> txtTitle, txtSound, txtShock, txtBack, txtContinues;
};

class ResultViewComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> btnReward, btnReward3, btnReward6;
  engine::Ref<engine::Text> txtTitle;
  engine::Ref<engine::GameObject> gold, diamond, box;
  engine::Ref<engine::Text> goldText, diamondText, boxText;
  engine::Ref<engine::Text> detailText;
  engine::Ref<engine::Text> AdText, txtAdsAni, txtGet, AdText6, txtAdsAni6;
  engine::Ref<engine::GameObject> objDistance, objDistanceEff;
  engine::Ref<engine::Text> txtBestDistance, txtBestTip, txtNewDistance;
};
