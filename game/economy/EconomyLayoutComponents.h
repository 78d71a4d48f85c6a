#pragma once
/// Layout types of the merge board's components, by their class names:
///   PlaneMPlace       tranLine, txtLevel, txtFreeOpen, placeBoxCollider2D,
///                     placeLockIcon (node paths)
///   PlaneMTarget      sprPlane, dragSprite (node paths of sprite renderers)
///   DefaultMPlace     -
///   DefaultMergeGift  -
///   PlaneCommonMGift  armature (node path), animName
///   PlaneAdsMGift     -
///   PlaneEarningTip   txtContent, canvasGroup (node paths)
///   DefaultEarningTip -
/// with the home screens' (HomeScreens.h) and the popups' (PopupLayoutComponents.h): the
/// economy folder's layout types, after the core's.
namespace engine {
class LayoutRegistry;
}
void RegisterEconomyLayoutComponents(engine::LayoutRegistry& registry);
