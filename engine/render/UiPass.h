#pragma once
/// The UI pass: draws the canvases' draw lists (engine/ui/DrawList.h) with a Graphics,
/// list by list or item by item (RenderWorld puts the world's layers between them). Image and
/// raw-image sprites are looked up by key
/// ("Sprite/sprite_ui/button_green") in SpriteSets; a missing key is logged once and
/// draws nothing. Masks are drawn as their rectangles: an item inside a Mask is clipped
/// to it, and an inverted item (an overlay with a hole) is drawn around it.
#include <vector>

namespace engine {

class Graphics;
struct CanvasDrawList;
struct UiDrawItem;

/// One item of `list` (masks refer to other items of the same list).
void DrawUiItem(const CanvasDrawList& list, const UiDrawItem& item, Graphics& graphics);
void DrawUi(const std::vector<CanvasDrawList>& lists, Graphics& graphics);

}  // namespace engine
