#pragma once
/// Layout types of the shop, looks, new-aircraft, upgrade-offer and tutorial screens, by
/// their class names; every reference property is a node path from the layout's root
/// (lists are arrays of paths):
///   ShopViewComponent            btnClose objPlane objOther tranPlaneParent
///                                tranOtherParent txtTitle
///   ShopPlaneItem                imgIcon txtName txtLevel txtEarning btnBuyGold
///                                btnBuyDiamond btnBuyAds btnLock btnLock2 imgLockPlane
///                                txtLockPlane imgPropertyFire imgPropertySpeed
///                                imgPropertyGold imgPropertyMax txtPropertyFire
///                                txtPropertySpeed txtPropertyGold txtAds txtAdsAni
///                                imgDiscount
///   SelectViewComonent           close CenterOnChild item none1 none2 btnSelect btnUsed
///                                txtBtn txtBtnSelect propertyFire propertySpeed
///                                propertyGold txtTitle txtPlane txtLevel txtDetail
///                                txtPropertyFire txtPropertySpeed txtPropertyGold
///                                txtBottomDetail
///   SelectItemComponent          - (finds "img_plane" and "img_lock" itself)
///   NewPlaneViewComponent        Title planenew_txt planenext planenext_nextTxt hecheng_01
///                                plane_1 plane_2 plane_new close btnCloseBottom
///                                txtCloseBottom place txtPlace
///   PlaneUpComponent             close ads txtTitle txtNext imgNext txtCur imgCur imgBg
///                                txtAds txtAdsAnim
///   NewPlayerGuideViewComponent  GuideDownCustomEventHandler[] GuideObjects[]
///                                FingerIconTransforms[] GuideMaskComponent txt_tip1
///                                txt_tip2 txt_tip3
///   GuideConfig                  -
///   GuideMask                    Guides[] MMutiRect Bands[]
/// The popups' module installs them (PopupsModule.h).
namespace engine {
class LayoutRegistry;
}

void RegisterPopupLayoutComponents(engine::LayoutRegistry& registry);
