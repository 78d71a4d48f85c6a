#pragma once
/// The effects' part of the game (GameModule): the layout types "EffectComponent"
/// (duration), "ParticleEffectComponent", "AnimatorEffectComponent" and "ParticleSystemMask".
struct GameModule;

const GameModule& CoreEffectsModule();
