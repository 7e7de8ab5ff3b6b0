// The loading scene: the language's logo and loading text over the sea, and a
// percentage that counts to 100 before the "Game" scene takes over.
#pragma once

namespace engine {
class Scene;
}

namespace app {

class GameApp;

// Fills a fresh scene with the loading screen and starts the count; when it is
// done the app switches to the game scene. Also begins the session (language,
// audio, ads), so the loading screen can read its texts.
void InstallLoadingScene(GameApp& app, engine::Scene& scene);

// The percentage shown at a value of the loading counter (0.5 to 150.5).
int LoadingPercent(float counter);

}  // namespace app
