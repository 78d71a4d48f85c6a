/*
 * Runs the two halves of a frame over process-wide registries: Step advances the ticking
 * components, and Draw paints the background, the ordered draw list and the overlay. Both raise a
 * registry's walking count while callbacks run, so components destroyed meanwhile leave null
 * slots, and compact the list afterwards. The current world is a plain pointer that SetCurrent
 * stores without owning it.
 */
#include "engine/render/RenderWorld.h"

#include <algorithm>

#include "engine/base/Errors.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameDraws.h"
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
  // Indexed because a component made during a tick can make the vector reallocate. With 5 items at
  // the start, one added meanwhile sits at index 5 and is not reached.
  for (std::size_t i = 0; i < count; ++i) {
    detail::Ticking* ticking = tickers.items[i];
    if (!ticking) continue;
    // The enabled state is read through Behaviour, so a ticker that is not also a Behaviour is
    // skipped.
    auto* behaviour = dynamic_cast<Behaviour*>(ticking);
    if (!behaviour || !behaviour->IsActiveAndEnabled()) continue;
    detail::Dispatch::Guard(*behaviour, "Tick", [&] { ticking->Tick(dt, unscaledDt); });
  }
  --tickers.walking;
  tickers.Compact();
}

std::vector<Renderer*> RenderWorld::SortedRenderers() const {
  return SortedWorldRenderers();
}

void RenderWorld::Draw(Graphics& graphics) {
  Camera* camera = Camera::Main();
  graphics.Begin(camera ? camera->BackgroundColor() : Color::Black());
  const FrameDraws frame = FrameDraws::Build(Scene::ActiveOrNull(), camera, /*measured=*/false);
  auto& renderers = detail::Renderers();
  ++renderers.walking;
  for (const FrameDraw& draw : frame.Draws()) {
    if (draw.renderer) {
      const Renderer& renderer = *draw.renderer;
      // Dereferences camera, so renderer entries may be in the frame only when there is a main
      // camera.
      DrawContext context{graphics, *camera};
      detail::Dispatch::Guard(const_cast<Renderer&>(renderer), "Draw",
                              [&] { renderer.Draw(context); });
    } else {
      DrawUiItem(frame.Canvases()[std::size_t(draw.list)], *draw.item, graphics);
    }
  }
  --renderers.walking;
  renderers.Compact();
  if (overlay_) overlay_(graphics);
  graphics.End();
}

}  // namespace engine
