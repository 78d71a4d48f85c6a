#pragma once
/// Small helpers the daily-feature screens share: icons by sprite name and the text of a
/// notification body element (the toast, clicks, price colour, video button, videos and
/// web addresses are in game/core/ui/ScreenHelpers.h). Main thread only.
#include <any>
#include <string>
#include <string_view>

#include "game/core/ui/ScreenHelpers.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace screenkit {

/// Puts sprite `name` of set `set` ("Sprite/sprite_luckdraw") on the image at its native
/// size. A name the set lacks is logged and falls back to the set's stand-in picture
/// for that name when there is one; false when nothing was set.
bool SetIcon(engine::Image* image, std::string_view set, std::string_view name);
/// The key ("<set>/<name>") SetIcon would draw, stand-in included; empty (logged) when
/// the set has neither.
std::string SpriteKey(std::string_view set, std::string_view name);
/// The text of a body element: strings as they are, numbers in default number form,
/// booleans as True or False; empty for anything else.
std::string AnyText(const std::any& value);
/// A number in default number form: whole values without a fraction ("20", "0.5").
std::string NumberText(double value);

}  // namespace screenkit
