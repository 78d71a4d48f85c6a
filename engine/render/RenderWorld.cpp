#include "engine/render/RenderWorld.h"

#include <algorithm>

#include "engine/base/Errors.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Registry.h"
#include "engine/render/Renderer.h"
#include "engine/render/Ticking.h"
#include "engine/render/UiPass.h"
#include "engine/scene/Dispatch.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/DrawList.h"

namespace engine {
namespace {
RenderWorld* current = nullptr;
}

RenderWorld& RenderWorld::Current() {
  if (!current) throw NullReference("RenderWorld::Current: no application is running");
  return *current;
}
RenderWorld* RenderWorld::CurrentOrNull() {
  return current;
}
void RenderWorld::SetCurrent(RenderWorld* world) {
  current = world;
}

void RenderWorld::Step(float dt, float unscaledDt) {
  dt = std::max(dt, 0.0f);
  unscaledDt = std::max(unscaledDt, 0.0f);
  auto& tickers = detail::Tickers();
  ++tickers.walking;
  // Components made during the walk wait for the next step.
  const std::size_t count = tickers.items.size();
  for (std::size_t i = 0; i < count; ++i) {
    detail::Ticking* ticking = tickers.items[i];
    if (!ticking) continue;
    auto* behaviour = dynamic_cast<Behaviour*>(ticking);
    if (!behaviour || !behaviour->IsActiveAndEnabled()) continue;
    detail::Dispatch::Guard(*behaviour, "Tick", [&] { ticking->Tick(dt, unscaledDt); });
  }
  --tickers.walking;
  tickers.Compact();
}

std::vector<Renderer*> RenderWorld::SortedRenderers() const {
  std::vector<Renderer*> visible;
  for (Renderer* renderer : detail::Renderers().items) {
    if (renderer && renderer->IsVisible()) visible.push_back(renderer);
  }
  struct Key {
    int layer, order;
    float z;
    uint64_t sequence;
  };
  std::vector<std::pair<Key, Renderer*>> keyed;
  keyed.reserve(visible.size());
  for (Renderer* r : visible) {
    keyed.push_back(
        {{r->SortingLayer(), r->SortingOrder(), r->GetTransform().Position().z, r->Sequence()}, r});
  }
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    const Key &x = a.first, &y = b.first;
    if (x.layer != y.layer) return x.layer < y.layer;
    if (x.order != y.order) return x.order < y.order;
    if (x.z != y.z) return x.z > y.z;  // the camera looks along +z: larger z is farther
    return x.sequence < y.sequence;
  });
  std::vector<Renderer*> sorted;
  sorted.reserve(keyed.size());
  for (auto& [key, r] : keyed) sorted.push_back(r);
  return sorted;
}

void RenderWorld::Draw(Graphics& graphics) {
  Camera* camera = Camera::Main();
  graphics.Begin(camera ? camera->BackgroundColor() : Color::Black());
  if (camera) {
    DrawContext context{graphics, *camera};
    auto& renderers = detail::Renderers();
    ++renderers.walking;
    for (Renderer* renderer : SortedRenderers()) {
      detail::Dispatch::Guard(*renderer, "Draw", [&] { renderer->Draw(context); });
    }
    --renderers.walking;
    renderers.Compact();
  }
  if (Scene* scene = Scene::ActiveOrNull()) DrawUi(CollectDrawList(*scene), graphics);
  if (overlay_) overlay_(graphics);
  graphics.End();
}

}  // namespace engine
