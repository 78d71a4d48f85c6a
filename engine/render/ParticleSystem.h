#pragma once
/// ParticleSystem: a small emitter drawn as a renderer. Particles live in world space,
/// spawned at the object's position; RenderWorld::Step moves and ages them. Each Play
/// reseeds the system's own random source from Settings::seed, so a run is repeatable
/// and does not disturb the game's random stream.
#include <cstdint>
#include <vector>

#include "engine/base/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Ticking.h"

namespace engine {

struct ParticleSettings {
  float durationSeconds = 1;  // the emission period (the "main duration")
  bool loop = false;          // emit again every period until stopped
  bool playOnAwake = true;    // play whenever the object is enabled
  int burstCount = 10;        // emitted at the start of each period
  float ratePerSecond = 0;    // emitted continuously during the period
  int maxParticles = 200;
  float lifetimeSeconds = 1;
  float startSpeedMin = 1, startSpeedMax = 3;      // world units per second
  float startSizeMin = 0.2f, startSizeMax = 0.4f;  // world units
  Color startColor = Color::White();
  /// Multiplies the start colour, from `lifetimeStart` at birth to `lifetimeEnd` at death.
  bool colorOverLifetime = false;
  Color lifetimeStart = Color::White();
  Color lifetimeEnd = Color::White().WithAlpha(0);
  float directionDegrees = 90;  // centre of the emission cone (90 is up)
  float spreadDegrees = 360;    // full width of the cone
  float gravity = 0;            // world units per second squared, downwards
  bool unscaledTime = false;
  uint64_t seed = 1;
  Sprite sprite;  // unset: plain discs
};

struct Particle {
  Vector2 position;  // world
  Vector2 velocity;
  float age = 0;
  float lifetime = 1;
  float size = 0.2f;
};

class ParticleSystem : public Renderer, public detail::Ticking {
 public:
  ParticleSystem() = default;
  explicit ParticleSystem(ParticleSettings settings) : settings_(std::move(settings)) {}

  const ParticleSettings& Settings() const { return settings_; }
  ParticleSettings& MutableSettings() { return settings_; }
  void SetSettings(ParticleSettings settings) { settings_ = std::move(settings); }
  float Duration() const { return settings_.durationSeconds; }
  /// Sets the start colour (kept through colour over lifetime when that is off).
  void SetStartColor(Color color) { settings_.startColor = color; }
  /// Constant colour over lifetime (both ends `color`), switching it on.
  void SetColorOverLifetime(Color color);

  /// Restarts emission from time 0 (the first burst goes out on the next Step).
  void Play();
  /// Stops emitting; live particles finish their lives unless `clear`.
  void Stop(bool clear = false);
  /// Emits now, regardless of playing.
  void Emit(int count);
  /// Playing: emitting, or a finished period still has live particles.
  bool IsPlaying() const { return playing_; }
  bool IsEmitting() const { return playing_ && emitting_; }
  /// Any live particles, or still emitting.
  bool IsAlive() const { return IsEmitting() || !particles_.empty(); }
  float Time() const { return time_; }

  const std::vector<Particle>& Particles() const { return particles_; }
  /// Colour of a particle now (start colour times colour over lifetime).
  Color ParticleColor(const Particle& particle) const;

  Rect Bounds() const override;
  void Draw(const DrawContext& context) const override;
  void Tick(float dt, float unscaledDt) override;

 protected:
  void OnEnable() override;

 private:
  void Spawn();

  ParticleSettings settings_;
  std::vector<Particle> particles_;
  Random random_;
  float time_ = 0;
  float emitDebt_ = 0;
  bool playing_ = false;
  bool emitting_ = false;
  bool burstDue_ = false;
};

}  // namespace engine
