#pragma once
/// The shop layout's own components: ShopViewComponent on the root of
/// "UI/ShopView/ui_shopview", ShopPlaneItem on the root of each row
/// ("UI/ShopView/ui_shopview_item"). References are bound by the layout loader.
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/scroll/UIScrollViewNevigation.h"
#include "game/core/widgets/ButtonWarp.h"
#include "game/core/widgets/CustomEventHandler.h"

class ShopViewComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> btnClose;
  /// The aircraft page: a scrolling list with its navigation.
  engine::Ref<UIScrollViewNevigation> objPlane;
  engine::Ref<engine::GameObject> objOther;
  engine::Ref<engine::Transform> tranPlaneParent;
  engine::Ref<engine::Transform> tranOtherParent;
  engine::Ref<engine::Text> txtTitle;
};

class ShopPlaneItem : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Text> txtName;
  engine::Ref<engine::Text> txtLevel;
  engine::Ref<engine::Text> txtEarning;
  engine::Ref<ButtonWarp> btnBuyGold;
  engine::Ref<ButtonWarp> btnBuyDiamond;
  engine::Ref<ButtonWarp> btnBuyAds;
  engine::Ref<engine::Button> btnLock;
  engine::Ref<engine::Button> btnLock2;
  engine::Ref<engine::Image> imgLockPlane;
  engine::Ref<engine::Text> txtLockPlane;
  engine::Ref<engine::Image> imgPropertyFire;
  engine::Ref<engine::Image> imgPropertySpeed;
  engine::Ref<engine::Image> imgPropertyGold;
  engine::Ref<engine::Image> imgPropertyMax;
  engine::Ref<engine::Text> txtPropertyFire;
  engine::Ref<engine::Text> txtPropertySpeed;
  engine::Ref<engine::Text> txtPropertyGold;
  engine::Ref<engine::Text> txtAds;
  engine::Ref<engine::Text> txtAdsAni;
  engine::Ref<UIImageWithText> imgDiscount;
};
