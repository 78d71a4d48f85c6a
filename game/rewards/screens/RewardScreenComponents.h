/*
 * Declares plain holders of references that sit between the layouts and the screen code.
 * RegisterRewardsLayoutComponents binds the fields by name, and a screen's mediator then reads
 * them through its component. Nearly all of the types have no behaviour of their own;
 * SceneViewItem is the exception, as it also keeps its place in the shop list and passes clicks
 * on. A field that a layout leaves out may be empty, so code tests a reference before using it.
 */
#pragma once
/// The layout components of the daily-feature screens, one on the root of each screen's
/// layout (and SceneViewItem on each scene cell). Every field is a reference set in the
/// layout by node path; the mediators fill and toggle them.
#include <functional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// These widgets appear here only as the targets of a Ref, so a forward declaration is enough. Code
// that reaches into one, such as btnBuy->btnClick, has to include the widget's own header.
class ButtonWarp;
class UIButtonWithMultiple;
class UIImageWithText;

namespace engine {
class LayoutRegistry;
}

// The length of such a list comes from the layout and not from the type, so code has to check the
// size before it takes an element by number.
template <class T>
using RefList = std::vector<engine::Ref<T>>;

// RewardTipMediator::Fill writes the reward line, the icon and the title from the notification's
// body, and btnClose leads to RewardTipMediator::Close.
class RewardTipComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::Text> txtBtnClose;
  engine::Ref<engine::Text> txtReward;
  engine::Ref<engine::Image> imgReward;
  engine::Ref<engine::Text> txtTitle;
};

// The claim button btnGet is a Button, while btnGot is held as a bare node: it is there to be
// shown or hidden, not to have a click bound through this field.
class SignInComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> close;
  engine::Ref<engine::Button> ads;
  engine::Ref<engine::Button> btnGet;
  engine::Ref<engine::GameObject> btnGot;
  engine::Ref<engine::Text> txtTitle;
  engine::Ref<engine::Text> txtBtnGet;
  engine::Ref<engine::Text> txtBtnAds;
  engine::Ref<engine::Text> txtBtnGot;
  engine::Ref<engine::Text> txtAdsAnim;
  // The three node lists each have a matching list of day labels: showcur with txtShowcurDay, got
  // with txtGotDay and show with txtShowDay. Lists that are read by the same number must keep the
  // same order in the layout.
  RefList<engine::GameObject> showcur;
  RefList<engine::GameObject> got;
  RefList<engine::GameObject> show;
  RefList<engine::Text> txtShowcurDay;
  RefList<engine::Text> txtGotDay;
  RefList<engine::Text> txtShowDay;
  RefList<engine::Text> txtGot;
  RefList<engine::Image> imgBg;
};

class VipComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> close;
  engine::Ref<engine::GameObject> rootMax;
  engine::Ref<engine::GameObject> root1;
  engine::Ref<engine::GameObject> root2;
  engine::Ref<engine::Text> txtVip1;
  engine::Ref<engine::Text> txtVip2;
  engine::Ref<engine::Text> txtProgress;
  engine::Ref<engine::Text> txtDiamond;
  engine::Ref<engine::Text> txtVedioDetail;
  engine::Ref<engine::Text> txtVipEarning;
  engine::Ref<engine::Text> txtEarningGold;
  engine::Ref<engine::Text> txtEarningGoldNext;
  engine::Ref<engine::Text> txtEarningOffline;
  engine::Ref<engine::Text> txtEarningOfflineNext;
  engine::Ref<engine::Text> txtEarningPlace;
  engine::Ref<engine::Text> txtEarningPlaceNext;
  engine::Ref<engine::Text> txtBottom;
  engine::Ref<engine::Image> imgProgress;
  engine::Ref<engine::Image> imgNext1;
  engine::Ref<engine::Image> imgNext2;
  engine::Ref<engine::Image> imgNext3;
};

// Serves both halves of the popup, the wheel under objLuckDraw and the reward panel under
// objReward, so one component stays in use from the spin to the payout.
class LuckDrawViewComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::Button> btnRewardClose;
  engine::Ref<engine::Button> btnAds;
  engine::Ref<engine::Transform> tranTable;
  engine::Ref<engine::Text> txtTime;
  engine::Ref<engine::Text> txtReward;
  engine::Ref<engine::GameObject> objLuckDraw;
  engine::Ref<engine::GameObject> objReward;
  engine::Ref<engine::Image> imgReward;
  // A list of labels, unlike the single txtReward above; the two names differ by one letter and
  // are bound separately.
  RefList<engine::Text> txtRewards;
  engine::Ref<engine::Text> txtTitle;
  engine::Ref<engine::Text> txtFreeTip;
  engine::Ref<engine::Text> txtStart;
  engine::Ref<engine::Text> txtBtnFree;
  engine::Ref<engine::Text> txtADRewardAnim;
  engine::Ref<engine::Text> txtClose;
  engine::Ref<engine::RectTransform> rewardbgRect;
};

class SettingViewComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::Button> btnSound;
  engine::Ref<engine::Button> btnShake;
  // Each setting has one list of nodes for on and one for off, so a switch can change several
  // nodes together.
  RefList<engine::GameObject> SoundOpenObjects;
  RefList<engine::GameObject> SoundCloseObjects;
  RefList<engine::GameObject> ShakeOpenObjects;
  RefList<engine::GameObject> ShakeCloseObjects;
  engine::Ref<engine::Text> txtTitle;
  engine::Ref<engine::Text> txtSound;
  engine::Ref<engine::Text> txtShock;
};

class GradeComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> submit;
  engine::Ref<engine::Button> notnow;
  engine::Ref<engine::Text> txtTitle;
  engine::Ref<engine::Text> txtContent;
  engine::Ref<engine::Text> txtSubmit;
  engine::Ref<engine::Text> txtNotNow;
  // Buttons and pictures of the stars are two separate lists, so the layout must list both in the
  // same order for one number to mean the same star.
  RefList<engine::Button> btnStars;
  RefList<engine::Image> imgStars;
};

class AirdropObjComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> btnOpen;
  engine::Ref<engine::GameObject> airdrop;
};

class AirdropViewComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> close;
  engine::Ref<engine::Text> txtTitle;
  engine::Ref<engine::Text> txtDetail;
  engine::Ref<engine::Text> txtReward;
  engine::Ref<engine::Image> imgReward1;
  engine::Ref<engine::Image> imgReward2;
  engine::Ref<engine::Image> imgReward3;
  engine::Ref<engine::Image> imgReward4;
  engine::Ref<engine::Button> btnGetRewardADS;
  /// The crate's armature picture of kind 3; only shown or hidden.
  engine::Ref<engine::GameObject> dgBox;
  engine::Ref<engine::Text> txtADReward;
  engine::Ref<engine::Text> txtADRewardAnim;
};

class GoldExchangeViewComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> close;
  // The suffix ties the fields of one offer together: txt_earing_2, txt_cost2, txt_detail2 and
  // btn_buy2 belong to the same one.
  engine::Ref<engine::Text> txt_earing_1, txt_earing_2, txt_earing_3, txt_earing_4;
  engine::Ref<engine::Text> txt_cost1, txt_cost2, txt_cost3, txt_cost4;
  engine::Ref<engine::Text> txtAdsAni;
  engine::Ref<engine::Text> txtTitle;
  engine::Ref<engine::Text> txt_detail1, txt_detail2, txt_detail3, txt_detail4;
  engine::Ref<engine::Button> btn_buy1, btn_buy2, btn_buy3, btn_buy4;
};

class SceneViewComponent : public engine::Behaviour {
 public:
  // SceneViewMediator::SetBuyState switches this button between its buy and owned states and
  // writes the price, or the owned caption, into the first of its txtContents.
  engine::Ref<UIButtonWithMultiple> btnBuy;
  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::Text> txtTitle;
  engine::Ref<engine::Text> txtSelect;
  engine::Ref<engine::Text> txtUsed;
  // Parent of the cells that SceneViewMediator::SetMap instantiates.
  engine::Ref<engine::Transform> tranList;
};

/// One scene cell of the shop, built from "UI/SceneView/ui_scene_item".
class SceneViewItem : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> btnClick;
  // The selection mark. SceneViewMediator keeps it on for the cell at its _selectIndex and turns
  // it off on the one chosen before.
  engine::Ref<engine::GameObject> objSelect;
  // Shown on every scene the player has bought, not just on one, so several cells can carry it at
  // once.
  engine::Ref<UIImageWithText> imgUsing;
  engine::Ref<engine::RawImage> imgMap;
  engine::Ref<engine::Text> txtName;
  engine::Ref<engine::Text> txtEffect;
  // The scene's ID from its config row, used to look up the price and to test whether it is
  // bought. It is not the place in the list: a row with ID 5 in third place has id 5 and index 2.
  int id = 0;
  // The place in the shop list, counted from 0; ClickSelect reports this number.
  int index = 0;
  std::function<void(int)> selectCallback;

  /// Replaces the cell's click with `callback` (told `index`), with the button sound.
  void SetCallback(std::function<void(int)> callback);
  /// The picture `name` of "Sprite/sprite_scene".
  void SetSprite(const std::string& name);
  // Hides a cell that the list has no row for while keeping it for reuse.
  void SetActive(bool isActive) { GetGameObject().SetActive(isActive); }
  // Does nothing until SetCallback has stored a callback.
  void ClickSelect() {
    if (selectCallback) selectCallback(index);
  }

 protected:
  void Start() override;
};

class SupplyCrateViewComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::Button> btnAds;
  engine::Ref<ButtonWarp> btnDiamond;
  /// The crate's animation placed in the layout; no code drives it.
  engine::Ref<engine::GameObject> dgBox;
  engine::Ref<engine::Text> txtAds;
  engine::Ref<engine::Text> txtAdsAni;
  engine::Ref<engine::Text> txtTitle;
  engine::Ref<engine::Text> txtDetial;
};

/// The rewards folder's layout types: every type above, under its class name.
void RegisterRewardsLayoutComponents(engine::LayoutRegistry& registry);
