#pragma once
/// Layout support for the render components: registers Camera, SpriteRenderer,
/// TextMesh, ParticleSystem, Animator, Animation, Armature and Light by those type names
/// in a LayoutRegistry. The Application calls it once at start-up on
/// LayoutRegistry::Shared(). Properties (all optional):
///   Camera:         orthographicSize, backgroundColor
///   SpriteRenderer: sprite ("<set path>/<name>"), color, sortingLayer, sortingOrder,
///                   flipX, flipY, size [w, h] (world units), sliced
///   TextMesh:       text, fontSize (world units), color, alignment (Left, Center,
///                   Right), wrapWidth, sortingLayer, sortingOrder
///   ParticleSystem: duration, loop, playOnAwake, burst, rate, maxParticles, lifetime,
///                   startSpeed [min, max], startSize [min, max], startColor,
///                   colorOverLifetime [start, end] (colours), direction, spread,
///                   gravity, unscaledTime, seed, sprite, sortingLayer, sortingOrder
///   Animator:       states [{name, length, loop}], speed, unscaledTime
///   Animation:      clips [{name, length, loop}], playAutomatically
///   Armature:       animations [{name, length}], sprite, color, sortingLayer,
///                   sortingOrder, shown, play (animation name played on load), playTimes
///   Light:          on, color, intensity
namespace engine {

class LayoutRegistry;

void RegisterRenderComponents(LayoutRegistry& registry);

}  // namespace engine
