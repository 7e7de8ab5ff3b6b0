/*
 * Fills the app's operation registry with small lambdas that read or set the clocks and look up
 * scene nodes by path. Each one keeps just a pointer to the app and asks it for the clock, scene
 * or registry when called, so no node is held between calls. The yes-or-no scene queries answer
 * false for a path that leads nowhere, while the ones that return text or a sprite name throw an
 * OperationError.
 */
#include "app/scenario/EngineOperations.h"

#include "app/GameApp.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "engine/scene/Visibility.h"

namespace app {

namespace {

engine::Node* FindNode(GameApp& app, const std::string& path) {
    return app.GetScene().Find(path);
}

}  // namespace

void RegisterEngineOperations(GameApp& app) {
    auto& operations = app.Operations();
    // The lambdas copy this pointer, so the GameApp must outlive every call made through them.
    GameApp* self = &app;

    operations.Add("Time.SetTimeScale",
                   [self](float scale) { self->GetClock().SetTimeScale(scale); });
    operations.Add("App.QuitRequested", [self]() { return self->QuitRequested(); });
    operations.Add("Time.GetTimeScale", [self]() { return self->GetClock().TimeScale(); });
    operations.Add("Time.GetGameSeconds",
                   [self]() { return self->GetClock().Frame().gameSeconds; });
    operations.Add("Time.GetRealSeconds",
                   [self]() { return self->GetClock().Frame().realSeconds; });
    operations.Add("Time.GetFrameIndex", [self]() { return self->GetClock().Frame().frameIndex; });
    operations.Add("Time.GetWallClock", [self]() { return self->GetWallClock().NowUnixSeconds(); });

    // Every name a script can call, sorted: handy when writing a scenario.
    operations.Add("Script.GetOperationNames", [self]() { return self->Operations().Names(); });

    operations.Add("Scene.Exists",
                   [self](std::string path) { return FindNode(*self, path) != nullptr; });
    // A wrong path and an inactive node both give false here; Scene.Exists tells them apart.
    operations.Add("Scene.IsActive", [self](std::string path) {
        const engine::Node* node = FindNode(*self, path);
        return node != nullptr && node->IsActiveInHierarchy();
    });
    operations.Add("Scene.IsVisible", [self](std::string path) {
        const engine::Node* node = FindNode(*self, path);
        return node != nullptr && engine::IsVisible(*node);
    });
    // Throws rather than returning an empty string, so an empty result means that the text itself
    // is empty. The two messages separate a wrong path from a node without a Text component.
    operations.Add("Scene.GetText", [self](std::string path) {
        const engine::Node* node = FindNode(*self, path);
        if (!node) throw engine::script::OperationError("Scene.GetText: no node at " + path);
        const auto* text = node->GetComponent<engine::Text>();
        if (!text) throw engine::script::OperationError("Scene.GetText: no text on " + path);
        return text->text;
    });
    operations.Add("Scene.GetSprite", [self](std::string path) {
        const engine::Node* node = FindNode(*self, path);
        if (!node) throw engine::script::OperationError("Scene.GetSprite: no node at " + path);
        const auto* image = node->GetComponent<engine::Image>();
        if (!image) throw engine::script::OperationError("Scene.GetSprite: no image on " + path);
        return image->sprite;
    });
}

}  // namespace app
