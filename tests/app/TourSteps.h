// Driving the real game through the tour's stops from a test: the stops' steps are
// operation calls, and between them frames run at a fixed time.
#pragma once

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

// Runs frames of frameSeconds until at least `seconds` of real time have passed.
inline void AdvanceFrames(app::GameApp& app, float seconds, float frameSeconds) {
    for (float done = 0.0f; done < seconds; done += frameSeconds) app.Frame(frameSeconds);
}

}  // namespace tourtest
