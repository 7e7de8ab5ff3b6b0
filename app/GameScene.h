// Installs the "Game" scene: builds the core::Game scene object on a fresh scene,
// keeps it for the scene's lifetime and steps it every frame.
#pragma once

namespace engine {
class Scene;
}

namespace app {

class GameApp;

void InstallGameScene(GameApp& app, engine::Scene& scene);

}  // namespace app
