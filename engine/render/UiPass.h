#pragma once
/// The UI pass: draws the canvases' draw lists (engine/ui/DrawList.h) with a Graphics,
/// list by list or item by item (RenderWorld puts the world's layers between them). Image and
/// raw-image sprites are looked up by key
/// ("Sprite/sprite_ui/button_green") in SpriteSets; a missing key is logged once and
/// draws nothing. An item inside a Mask whose graphic is a mesh (cut-out shapes) shows
/// only through the mesh's triangles, and an inverted item (an overlay with holes) only
/// around them, through an offscreen layer (Graphics::BeginLayer); inside any other Mask
/// an item is clipped to the mask's rectangle, and an inverted one drawn around it.
#include <vector>

namespace engine {

class Graphics;
struct CanvasDrawList;
struct UiDrawItem;

/// One item of `list` (masks refer to other items of the same list).
void DrawUiItem(const CanvasDrawList& list, const UiDrawItem& item, Graphics& graphics);
void DrawUi(const std::vector<CanvasDrawList>& lists, Graphics& graphics);

}  // namespace engine
