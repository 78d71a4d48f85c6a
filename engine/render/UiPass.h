#pragma once
/// The UI pass: draws the canvases' draw lists (engine/ui/DrawList.h) with a Graphics,
/// after the world. Image and raw-image sprites are looked up by key
/// ("Sprite/sprite_ui/button_green") in SpriteSets; a missing key is logged once and
/// draws nothing. Masks are drawn as their rectangles: an item inside a Mask is clipped
/// to it, and an inverted item (an overlay with a hole) is drawn around it.
#include <vector>

namespace engine {

class Graphics;
struct CanvasDrawList;

void DrawUi(const std::vector<CanvasDrawList>& lists, Graphics& graphics);

}  // namespace engine
