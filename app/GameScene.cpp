#include "app/GameScene.h"

#include <memory>

#include "app/GameApp.h"
#include "app/GameManagers.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "engine/scene/Scene.h"

namespace app {

void InstallGameScene(GameApp& app, engine::Scene& scene) {
    core::GameContext context;
    context.scene = &scene;
    context.clock = &app.GetClock();
    context.wallClock = &app.GetWallClock();
    context.operations = &app.Operations();
    context.dev = app.Options().dev;
    context.adsMode = app.Options().adsMode;
    context.guides = app.Options().guides;
    context.adsGainOffers = app.Options().adsGainOffers;
    context.requestQuit = [&app] { app.RequestQuit(); };
    context.addDumpSection = [&app](std::string name, std::function<nlohmann::json()> section) {
        app.AddDumpSection(std::move(name), std::move(section), HookLifetime::Scene);
    };

    auto game = std::shared_ptr<core::Game>(app::MakeGame(std::move(context)));
    core::Game* raw = game.get();
    app.KeepObject(std::move(game), HookLifetime::Scene);
    app.AddFrameStep(
        "game", [raw](const engine::FrameTime& frame) { raw->Update(frame); }, HookLifetime::Scene);
    // A close, a background or a restart makes every decided change at once, before the
    // stores it writes to are flushed.
    app.AddFlushHook(
        "pendingChanges", [raw] { raw->GetPendingChanges().CompleteAll(); }, HookLifetime::Scene);
    // The last-seen clock stops when the player leaves; back from the background, the
    // crew fished while the player was away.
    app.AddLifecycleHook(
        "offlineRevenue",
        [raw](GameApp::Lifecycle phase) {
            auto& manager = raw->Get<core::GameManager>();
            if (phase == GameApp::Lifecycle::Background) {
                manager.LeaveToBackground();
            } else {
                manager.ReturnFromBackground();
            }
        },
        HookLifetime::Scene);
    raw->Begin();
}

}  // namespace app
