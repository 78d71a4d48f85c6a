#pragma once
/// The engine components that filler reference fields name, as complete types: for the
/// runtime's lookups and for tests that build scenes. The generated classes do not
/// include this.
#include "engine/physics/Collider2D.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"

// Until the UI toolkit's headers land, a bare behaviour of each name keeps the kinds
// distinct; the real header wins as soon as it exists.
#if __has_include("engine/ui/Text.h")
#include "engine/ui/Text.h"
#else
namespace engine {
class Text : public Behaviour {};
}  // namespace engine
#endif
#if __has_include("engine/ui/Image.h")
#include "engine/ui/Image.h"
#else
namespace engine {
class Image : public Behaviour {};
}  // namespace engine
#endif
#if __has_include("engine/ui/Button.h")
#include "engine/ui/Button.h"
#else
namespace engine {
class Button : public Behaviour {};
}  // namespace engine
#endif
#if __has_include("engine/ui/Canvas.h")
#include "engine/ui/Canvas.h"
#else
namespace engine {
class Canvas : public Behaviour {};
}  // namespace engine
#endif
#if __has_include("engine/ui/Slider.h")
#include "engine/ui/Slider.h"
#else
namespace engine {
class Slider : public Behaviour {};
}  // namespace engine
#endif
#if __has_include("engine/ui/ScrollRect.h")
#include "engine/ui/ScrollRect.h"
#else
namespace engine {
class ScrollRect : public Behaviour {};
}  // namespace engine
#endif
