/*
 * Holds the process-wide lists that renderers and tickers join on construction and leave on
 * destruction, and gives each renderer its creation number.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Registry.h"
#include "engine/render/Ticking.h"

namespace engine {
namespace detail {
// Created at first use, so a renderer constructed during static initialisation still finds it.
Registry<Renderer>& Renderers() {
  static Registry<Renderer> registry;
  return registry;
}
Registry<Ticking>& Tickers() {
  static Registry<Ticking> registry;
  return registry;
}

Ticking::Ticking() {
  Tickers().Add(this);
}
Ticking::~Ticking() {
  Tickers().Remove(this);
}
}  // namespace detail

namespace {
uint64_t nextSequence = 1;
}

Renderer::Renderer() : sequence_(nextSequence++) {
  detail::Renderers().Add(this);
}
Renderer::~Renderer() {
  detail::Renderers().Remove(this);
}

// The map's std::less<> lets a string_view be looked up without building a std::string; a miss
// inserts nothing.
float Renderer::MaterialFloat(std::string_view name, float fallback) const {
  auto it = materialFloats_.find(name);
  return it == materialFloats_.end() ? fallback : it->second;
}

Vector2 DrawContext::ToScreen(Vector3 world) const {
  Vector3 screen = camera.WorldToScreenPoint(world);
  return {screen.x, screen.y};
}

float DrawContext::PixelsPerUnit() const {
  return camera.PixelsPerUnit();
}

}  // namespace engine
