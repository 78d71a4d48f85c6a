// Layouts: any text built as a layout under a canvas, with the toolkit's components.
#include <cstdint>
#include <string>

#include "engine/base/Log.h"
#include "engine/json/JsonText.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRegistry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  engine::Log::SetEcho(false);
  // Made once and never destroyed: the run may end anywhere.
  static engine::Scene& scene = *new engine::Scene();
  static engine::LayoutRegistry& registry = *[] {
    auto* r = new engine::LayoutRegistry();
    engine::RegisterUiComponents(*r);
    return r;
  }();
  engine::Scene::SetActive(&scene);
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto tree = engine::ParseJson(text);
  if (!tree) return 0;
  engine::GameObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  engine::LayoutLoader::Instantiate(scene, *tree, &canvas.GetTransform(), "fuzz", registry);
  scene.DestroyImmediate(canvas);
  return 0;
}
