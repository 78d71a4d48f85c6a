#pragma once
/// The objects the game's scene holds before any game code runs: "MainCamera" (the
/// orthographic camera), "MainCanvas" (the root of every UI layer), "Point Light", and
/// the "GameManager" object whose component starts the game.
namespace engine {
class Scene;
}
class GameManager;

namespace GameScene {

/// Camera, canvas and light.
void CreateSceneObjects(engine::Scene& scene);
/// The start-up object; its Awake builds the game at once, so fill GameManager::seams
/// first.
GameManager& CreateGameManager(engine::Scene& scene, bool isTest = false, bool withOutSDK = true);

}  // namespace GameScene
