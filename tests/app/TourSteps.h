// Driving the real game through the tour's stops from a test: the stops' steps are
// operation calls, and between them frames run at a fixed time.
#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/GameApp.h"
#include "engine/script/OperationRegistry.h"

namespace tourtest {

// Runs one of a stop's {"call": name, "args": [...]} steps; a name the game does not
// register fails the test.
inline void CallTourStep(app::GameApp& app, const nlohmann::json& step) {
    const std::string name = step.at("call").get<std::string>();
    ASSERT_TRUE(app.Operations().Has(name)) << name;
    engine::script::Arguments args(step.at("args").begin(), step.at("args").end());
    app.Operations().Call(name, args);
}

// The options the tour plays with: headless, fixed frames, the tour's clock and seed, and no
// opening story (it would cover the stops). The player's data goes under `folder`.
inline app::AppOptions TourAppOptions(const std::filesystem::path& folder, float frameSeconds) {
    app::AppOptions options;
    options.headless = true;
    options.dataDir = (folder / "data").string();
    options.wallClock = 1767225600.0;
    options.seed = 23;
    options.frameSeconds = frameSeconds;
    options.guides = false;
    return options;
}

// Stores `language` (the table's index) as the player's choice and starts the game again,
// so the loading scene reads it as it reads a player's.
inline void RestartInLanguage(app::GameApp& app, int language) {
    CallTourStep(
        app,
        {{"call", "PlayerPrefsUtils.SetString"},
         {"args",
          {"languageConfig", "{\"language\":" + std::to_string(language) + ",\"isInit\":true}"}}});
    CallTourStep(app, {{"call", "PlayerPrefs.Flush"}, {"args", nlohmann::json::array()}});
    app.Restart();
}

// Runs frames of frameSeconds until at least `seconds` of real time have passed.
inline void AdvanceFrames(app::GameApp& app, float seconds, float frameSeconds) {
    for (float done = 0.0f; done < seconds; done += frameSeconds) app.Frame(frameSeconds);
}

}  // namespace tourtest
