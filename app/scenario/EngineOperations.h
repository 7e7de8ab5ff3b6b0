// Operations of the engine itself that scripts can call before (and beside) the
// game's own: the clocks and a look at the scene.
//   Time.SetTimeScale(scale)   Time.GetTimeScale()      Time.GetGameSeconds()
//   Time.GetRealSeconds()      Time.GetFrameIndex()     Time.GetWallClock()
//   Scene.Exists(path)         Scene.IsActive(path)     Scene.IsVisible(path)
//   Scene.GetText(path)        Script.GetOperationNames()
// Scene paths are node paths from the canvas root ("uiTop/moneyText").
#pragma once

namespace app {

class GameApp;

// Registers (or replaces) the operations above in the app's registry. They reach
// the app on each call, so they stay right across restarts.
void RegisterEngineOperations(GameApp& app);

}  // namespace app
