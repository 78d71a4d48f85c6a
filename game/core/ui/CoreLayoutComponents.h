#pragma once
/// Layout types of the game core's components (screens' own components, effects,
/// floating rewards, flip-books, widgets, scrolling, masks, the developer panel), by
/// their class names. References are node paths from the layout's root; lists of
/// references are arrays of paths. Also registers the render components when the
/// registry lacks them. Call once at start-up on engine::LayoutRegistry::Shared().
namespace engine {
class LayoutRegistry;
}

void RegisterCoreLayoutComponents(engine::LayoutRegistry& registry);
