#pragma once
// The game's scene: the objects that exist before any code runs (the camera, the main
// canvas, the light) and the start-up component that builds everything else.
namespace engine {
class Application;
}

namespace skymerge {

void BuildGameScene(engine::Application& app);

}  // namespace skymerge
