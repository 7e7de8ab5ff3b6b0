// Puts the game into an app: the loading scene as the scene every start begins
// with, and the game's script operations. main() calls this before starting.
#pragma once

namespace app {

class GameApp;

void InstallGame(GameApp& app);

}  // namespace app
