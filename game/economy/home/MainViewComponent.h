/*
 * Holds the references through which the main screen is read and changed, with no logic of its
 * own. MainViewMediator fetches the component anew in its methods and checks it for null. Single
 * references may be unset too, so code that dereferences one directly tests it first.
 */
#pragma once
/// The main screen layout's own component (on the root of "ui_mainview"): the elements
/// MainViewMediator drives, bound from the layout by node path.
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/widgets/ButtonWarp.h"
#include "game/core/widgets/CountDownComponent.h"
#include "game/core/widgets/CustomEventHandler.h"

class MainViewComponent : public engine::Behaviour {
 public:
  // Buy and sale.
  engine::Ref<ButtonWarp> btnBuy;
  engine::Ref<engine::Button> btnSale;
  // Battle starts.
  engine::Ref<CustomEventHandler> eventHandlerStart;
  // Gold and endless starts react to pointer down, not to a click, and pass the press position on.
  engine::Ref<CustomEventHandler> eventHandlerStartGoldLevel;
  // Its txtContents are used by index: 0 title, 1 unlock hint, 2 video label, 3 entries left.
  engine::Ref<UIEventHandlerWithMultiple> eventHandlerScene;
  engine::Ref<engine::GameObject> objLock;
  engine::Ref<engine::GameObject> objAds;
  // Shows the lock hint, the tickets left or the video label, depending on level and tickets.
  engine::Ref<engine::Text> txtGoldLevelFreeCount;
  engine::Ref<engine::Text> txtGoldLevelTime;
  // Screen buttons.
  engine::Ref<engine::Button> btnShop;
  engine::Ref<engine::Button> btnSpeed;
  engine::Ref<engine::Button> btnSelect;
  engine::Ref<engine::Button> btnVip;
  engine::Ref<engine::Button> btnLuckyDraw;
  engine::Ref<engine::Button> btnChange;
  engine::Ref<ButtonWarp> btnSignIn;
  engine::Ref<ButtonWarp> btnSetting;
  engine::Ref<ButtonWarp> btnScene;
  engine::Ref<ButtonWarp> btnStorage;
  engine::Ref<engine::Button> btnStorageClose;
  // The drawer: anchored x is 0 when open and minus its width when closed.
  engine::Ref<engine::RectTransform> trranStorage;
  // Indicators.
  engine::Ref<engine::Text> txtEarning;
  engine::Ref<engine::Text> txtSpeed;
  engine::Ref<engine::Text> txtSpeedUpTime;
  engine::Ref<engine::GameObject> objSpeedUpObj;
  engine::Ref<CountDownComponent> cdSpeedUp;
  // Its listener feeds the remaining seconds back into SetEarningTime.
  engine::Ref<CountDownComponent> cdEarningCountDown;
  engine::Ref<engine::Image> imgEarningTime;
  engine::Ref<engine::Text> txtEarningTime;
  engine::Ref<engine::ParticleSystem> fxGold;
  engine::Ref<engine::GameObject> fxSpeed;
  // Level strip.
  engine::Ref<engine::GameObject> objectLv1;
  engine::Ref<engine::GameObject> objectLv2;
  engine::Ref<engine::GameObject> objectLv3;
  engine::Ref<engine::Text> txtLevel0;
  engine::Ref<engine::Text> txtLevel1;
  engine::Ref<engine::Text> txtLevel2;
  // Takes the place of the txtLevel1 number when that level has a boss.
  engine::Ref<engine::GameObject> BossIconObject;
  // Labels.
  engine::Ref<engine::Text> txtGoldName;
  engine::Ref<engine::Text> txtStart;
  engine::Ref<engine::Text> txtSpeed2;
  engine::Ref<engine::Text> txtShop;
  engine::Ref<engine::Text> txtLuckDraw;
  // Red dots.
  engine::Ref<engine::Image> imgNoticeSignin;
  engine::Ref<engine::Image> imgNoticeLuckDraw;
  // Sums up the sign-in and scene notices, which lie inside the drawer.
  engine::Ref<engine::Image> imgNoticeStorage;
  // Backdrop.
  engine::Ref<engine::RawImage> imgBg;
  engine::Ref<engine::GameObject> effStart;
};
