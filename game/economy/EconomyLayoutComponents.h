#pragma once
/// Layout types of the merge board's components, by their class names:
///   PlaneMPlace       tranLine, txtLevel, txtFreeOpen, placeBoxCollider2D,
///                     placeLockIcon (node paths)
///   PlaneMTarget      sprPlane, dragSprite (node paths of sprite renderers)
///   DefaultMPlace     -
///   DefaultMergeGift  -
/// Call once at start-up on engine::LayoutRegistry::Shared(), after the core's types.
namespace engine {
class LayoutRegistry;
}
void RegisterEconomyLayoutComponents(engine::LayoutRegistry& registry);
