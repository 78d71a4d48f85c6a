#pragma once
/// Layout types of the game core's components (screens' own components, effects,
/// floating rewards, flip-books, widgets, scrolling, masks, the developer panel), by
/// their class names. References are node paths from the layout's root; lists of
/// references are arrays of paths. The engine's render types come from the Application.
namespace engine {
class LayoutRegistry;
}

void RegisterCoreLayoutComponents(engine::LayoutRegistry& registry);
