/*
 * Simulates a particle emitter and draws its live particles. Play rewinds the clock and arms the
 * first burst; each Tick then moves and retires the live particles before emitting the step's
 * share of new ones through Emit and Spawn. Two flags carry the state: emission ends when a period
 * that does not loop runs out, but the system counts as playing until its last particle is gone.
 * Draw and Bounds only read the particles that Tick left.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/scene/Transform.h"

namespace engine {

void ParticleSystem::SetColorOverLifetime(Color color) {
  settings_.colorOverLifetime = true;
  settings_.lifetimeStart = color;
  settings_.lifetimeEnd = color;
}

void ParticleSystem::OnEnable() {
  if (settings_.playOnAwake) Play();
}

// Live particles from an earlier run stay; only the clock, the random source and the emission
// state start over.
void ParticleSystem::Play() {
  random_.Seed(settings_.seed);
  time_ = 0;
  emitDebt_ = 0;
  playing_ = true;
  emitting_ = true;
  burstDue_ = true;
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  emitting_ = false;
  burstDue_ = false;
  if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Spawn() {
  // At the limit the particle is dropped before any random draw, so the random sequence does not
  // advance for it.
  if (int(particles_.size()) >= settings_.maxParticles) return;
  Particle p;
  Vector3 origin = GetTransform().Position();
  p.position = {origin.x, origin.y};
  float degrees = settings_.directionDegrees +
                  random_.Range(-settings_.spreadDegrees / 2, settings_.spreadDegrees / 2);
  float speed = random_.Range(settings_.startSpeedMin, settings_.startSpeedMax);
  p.velocity = {std::cos(degrees * kDegToRad) * speed, std::sin(degrees * kDegToRad) * speed};
  p.size = random_.Range(settings_.startSizeMin, settings_.startSizeMax);
  // The floor keeps the division by lifetime in ParticleColor finite.
  p.lifetime = std::max(settings_.lifetimeSeconds, 1e-3f);
  particles_.push_back(p);
}

void ParticleSystem::Tick(float dt, float unscaledDt) {
  float step = settings_.unscaledTime ? unscaledDt : dt;
  if (step < 0) step = 0;

  // Age and move first, so that particles born this step start at the origin.
  for (Particle& p : particles_) {
    p.age += step;
    // Velocity is updated before position, so this step's gravity already affects the move.
    p.velocity.y -= settings_.gravity * step;
    p.position += p.velocity * step;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (IsEmitting()) {
    if (burstDue_) {
      burstDue_ = false;
      Emit(settings_.burstCount);
    }
    // A period above zero makes `end` shrink on each turn of the loop below, so a looping system
    // gets out of it.
    float duration = std::max(settings_.durationSeconds, 1e-3f);
    float end = time_ + step;
    // Continuous emission up to the period's end; a loop carries over into the next.
    while (true) {
      float until = std::min(end, duration);
      // The fraction of a particle owed is kept between steps: at 20 per second, steps of 0.03 s
      // owe 0.6, then 1.2, which emits one and leaves 0.2.
      emitDebt_ += (until - time_) * settings_.ratePerSecond;
      int whole = int(emitDebt_ + 1e-4f);  // 0.1 s x 20 is 1.99999 in floats
      emitDebt_ -= float(whole);
      Emit(whole);
      time_ = until;
      if (end < duration) break;
      if (!settings_.loop) {
        emitting_ = false;
        break;
      }
      // With a period of 1, time 0.9 and a step of 0.3, the first turn emits for 0.1 s, then `end`
      // becomes 0.2, the new period's burst goes out and the second turn emits for 0.2 s.
      end -= duration;
      time_ = 0;
      Emit(settings_.burstCount);
      if (end <= 0) break;
    }
  }
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

Color ParticleSystem::ParticleColor(const Particle& particle) const {
  Color color = settings_.startColor;
  if (settings_.colorOverLifetime) {
    float t = Clamp01(particle.age / particle.lifetime);
    color = color * Lerp(settings_.lifetimeStart, settings_.lifetimeEnd, t);
  }
  return color;
}

Rect ParticleSystem::Bounds() const {
  if (particles_.empty()) {
    Vector3 p = GetTransform().Position();
    return {p.x, p.y, 0, 0};
  }
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  for (const Particle& p : particles_) {
    minX = std::min(minX, p.position.x - p.size / 2);
    minY = std::min(minY, p.position.y - p.size / 2);
    maxX = std::max(maxX, p.position.x + p.size / 2);
    maxY = std::max(maxY, p.position.y + p.size / 2);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

void ParticleSystem::Draw(const DrawContext& context) const {
  float ppu = context.PixelsPerUnit();
  float scale = std::fabs(GetTransform().LossyScale().x);
  bool clipped = HasMaterialFloat("_MinX") && HasMaterialFloat("_MinY") &&
                 HasMaterialFloat("_MaxX") && HasMaterialFloat("_MaxY");
  Rect clip;
  if (clipped) {
    float minX = MaterialFloat("_MinX"), minY = MaterialFloat("_MinY");
    clip = {minX, minY, MaterialFloat("_MaxX") - minX, MaterialFloat("_MaxY") - minY};
  }
  for (const Particle& p : particles_) {
    // The test is on the particle's centre in world units, so a particle is drawn whole or not at
    // all.
    if (clipped && !clip.Contains(p.position)) continue;
    ImageDraw image;
    image.sprite = settings_.sprite.IsSet() ? &settings_.sprite : nullptr;
    image.center = context.ToScreen(Vector3(p.position));
    image.size = Vector2(p.size, p.size) * (ppu * scale);
    image.color = ParticleColor(p) * MaterialColor();
    if (image.color.a <= 0) continue;
    if (image.sprite) {
      context.graphics.DrawImage(image);
      continue;
    }
    // Without a sprite a particle is a small disc (an octagon).
    std::vector<Vertex> fan;
    // Eight triangles of three vertices each.
    fan.reserve(24);
    float r = image.size.x / 2;
    for (int k = 0; k < 8; ++k) {
      float a0 = float(k) * kPi / 4, a1 = float(k + 1) * kPi / 4;
      fan.push_back({image.center, image.color, {}});
      fan.push_back({image.center + Vector2(std::cos(a0), std::sin(a0)) * r, image.color, {}});
      fan.push_back({image.center + Vector2(std::cos(a1), std::sin(a1)) * r, image.color, {}});
    }
    context.graphics.DrawTriangles(nullptr, fan);
  }
}

}  // namespace engine
