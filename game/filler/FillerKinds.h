#pragma once
/// The engine components that filler reference fields name, as complete types: for the
/// runtime's lookups and for tests that build scenes. The generated classes do not
/// include this.
///
/// With FILLER_STANDALONE_KINDS (the SKYMERGE_FILLER_STANDALONE build option: filler built
/// without the physics, render and UI modules), or where a module's header is missing, a
/// bare behaviour of each name stands in and keeps the kinds distinct.
#include "engine/scene/Behaviour.h"

#if !defined(FILLER_STANDALONE_KINDS) && __has_include("engine/physics/Collider2D.h")
#include "engine/physics/Collider2D.h"
#else
namespace engine {
class Collider2D : public Behaviour {};
}  // namespace engine
#endif
#if !defined(FILLER_STANDALONE_KINDS) && __has_include("engine/render/Animation.h")
#include "engine/render/Animation.h"
#else
namespace engine {
class Animation : public Behaviour {};
}  // namespace engine
#endif
#if !defined(FILLER_STANDALONE_KINDS) && __has_include("engine/render/Camera.h")
#include "engine/render/Camera.h"
#else
namespace engine {
class Camera : public Behaviour {};
}  // namespace engine
#endif
#if !defined(FILLER_STANDALONE_KINDS) && __has_include("engine/ui/Text.h")
#include "engine/ui/Text.h"
#else
namespace engine {
class Text : public Behaviour {};
}  // namespace engine
#endif
#if !defined(FILLER_STANDALONE_KINDS) && __has_include("engine/ui/Image.h")
#include "engine/ui/Image.h"
#else
namespace engine {
class Image : public Behaviour {};
}  // namespace engine
#endif
#if !defined(FILLER_STANDALONE_KINDS) && __has_include("engine/ui/Button.h")
#include "engine/ui/Button.h"
#else
namespace engine {
class Button : public Behaviour {};
}  // namespace engine
#endif
#if !defined(FILLER_STANDALONE_KINDS) && __has_include("engine/ui/Canvas.h")
#include "engine/ui/Canvas.h"
#else
namespace engine {
class Canvas : public Behaviour {};
}  // namespace engine
#endif
#if !defined(FILLER_STANDALONE_KINDS) && __has_include("engine/ui/Slider.h")
#include "engine/ui/Slider.h"
#else
namespace engine {
class Slider : public Behaviour {};
}  // namespace engine
#endif
#if !defined(FILLER_STANDALONE_KINDS) && __has_include("engine/ui/ScrollRect.h")
#include "engine/ui/ScrollRect.h"
#else
namespace engine {
class ScrollRect : public Behaviour {};
}  // namespace engine
#endif
