#pragma once
/// The objects the game's scene holds before any game code runs: "MainCamera" (the
/// orthographic camera), "MainCanvas" (the root of every UI layer), "Point Light", and
/// the "GameManager" object whose component starts the game.
namespace engine {
class Scene;
}
class GameManager;
struct GameParts;

namespace GameScene {

/// Camera, canvas and light.
void CreateSceneObjects(engine::Scene& scene);
/// The start-up object; its Awake builds the game at once, running the higher folders'
/// steps through `parts`, which must outlive it.
GameManager& CreateGameManager(engine::Scene& scene, GameParts& parts, bool isTest = false,
                               bool withOutSDK = true);

}  // namespace GameScene
