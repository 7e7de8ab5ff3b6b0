/*
 * Shows the loading screen and moves on to the game by itself. InstallLoadingScene begins the
 * session, builds the nodes and starts the LoadLevel coroutine, which writes LoadingPercent into
 * the percent text on each pass and ends by asking the app for the game scene. The session has to
 * come first, since the logo and the loading text are read from the language it sets up.
 */
#include "app/LoadingController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/GameApp.h"
#include "app/GameScene.h"
#include "app/SeaBackdrop.h"
#include "app/Session.h"
#include "core/LanguageManager.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/TaskRunner.h"

namespace app {
namespace {

constexpr float kCounterEnd = 150.0f;

engine::Node& Placed(engine::Node& parent, const char* name, engine::Vec2 position,
                     engine::Vec2 size) {
    engine::Node& node = parent.CreateChild(name);
    node.EnsureRect();
    // Both anchors sit at the parent's centre, so position is an offset from there and size is the
    // full width and height.
    node.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    node.SetAnchoredPosition(position);
    node.SetSizeDelta(size);
    return node;
}

// Counts 0.5 to 150 in steps of 0.5, at least a frame each, then hands over to
// the game once the "background load" (nothing to wait for here) is ready.
engine::Routine LoadLevel(GameApp& app, engine::NodeHandle percentText) {
    float counter = 0.5f;
    co_await engine::WaitSeconds(0.01f);
    while (true) {
        // Fetched through the handle on each pass, since a raw pointer kept across a co_await
        // could outlive the node.
        if (engine::Node* node = percentText.Get()) {
            node->GetComponent<engine::Text>()->SetText(std::to_string(LoadingPercent(counter)) +
                                                        "%");
        }
        // Tested after the text is set and before the next step, so 150 still goes round once
        // more: the loop ends at 150.5, after 300 steps.
        if (counter > kCounterEnd) break;
        counter += 0.5f;
        co_await engine::WaitSeconds(0.01f);
    }
    const float loadProgress = 0.9f;  // the game scene builds at once when activated
    while (!(counter >= kCounterEnd && loadProgress >= 0.9f)) {
        co_await engine::WaitSeconds(0.02f);
    }
    app.SwitchScene(InstallGameScene);
}

}  // namespace

int LoadingPercent(float counter) {
    // Rounds down: 0.5 gives 0.33 and shows 0, 75 shows 50, and the last value, 150.5, gives
    // 100.33 and shows 100. The cap covers anything larger.
    return std::min(static_cast<int>(std::floor(counter / kCounterEnd * 100.0f)), 100);
}

void InstallLoadingScene(GameApp& app, engine::Scene& scene) {
    BeginSession(app);
    BuildSeaBackdrop(scene);
    if (engine::Node* title = scene.Find("emptySea/title"))
        title->SetActive(false);  // the logo says it
    engine::Node& loading = scene.Root().CreateChild("loading");
    loading.EnsureRect();
    // Anchored to the parent's opposite corners with no extra size, the node fills its parent.
    loading.SetAnchors({0, 0}, {1, 1});
    loading.SetSizeDelta({0, 0});
    loading.SetAnchoredPosition({0, 0});

    // The session has just decided the language: the screen speaks it from the first frame.
    const core::LanguageData* language = core::CurrentTexts();
    engine::Node& logo = Placed(loading, "logo", {0.0f, 420.0f}, {760.0f, 380.0f});
    // A missing language or an empty entry falls back to the English logo; the loading text below
    // has the same kind of fallback.
    logo.AddComponent<engine::Image>().sprite =
        language && !language->logo.empty() ? language->logo : "logo/logo_en";
    logo.GetComponent<engine::Image>()->preserveAspect = true;

    engine::Node& text = Placed(loading, "loadingText", {0.0f, -560.0f}, {900.0f, 90.0f});
    auto& loadingText = text.AddComponent<engine::Text>();
    loadingText.SetText(language && !language->loadingText.empty() ? language->loadingText
                                                                   : "Loading...");
    loadingText.fontSize = 52.0f;
    loadingText.outlineWidth = 3.0f;
    loadingText.outlineColor = {0.05f, 0.25f, 0.45f, 1.0f};

    engine::Node& percent = Placed(loading, "percent", {0.0f, -660.0f}, {400.0f, 90.0f});
    auto& percentText = percent.AddComponent<engine::Text>();
    percentText.SetText("0%");
    percentText.fontSize = 60.0f;
    percentText.bold = true;
    percentText.outlineWidth = 3.0f;
    percentText.outlineColor = {0.05f, 0.25f, 0.45f, 1.0f};

    if (auto* tasks = scene.GetService<engine::TaskRunner>()) {
        // This routine makes the switch to the game, so in a scene without a task runner the
        // screen stays at 0%.
        tasks->Start(LoadLevel(app, percent.Handle()), engine::Owner(loading));
    }
}

}  // namespace app
