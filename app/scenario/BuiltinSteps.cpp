/*
 * Defines the basic steps of a scenario script, each as a validator and a handler that
 * RegisterBuiltinSteps joins under the step's key. A validator looks only at the JSON and returns
 * an error text, or nullopt when the step is well formed; the handler then acts on the app through
 * the StepContext. Handlers read their values without checking the form again, so a looser
 * validator needs a stricter handler. A step that cannot be carried out throws StepFailed, while a
 * value that differs from the expected one goes to ReportFailure.
 */
#include "app/scenario/BuiltinSteps.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/GameApp.h"
#include "app/scenario/PointerSteps.h"
#include "app/scenario/StepRegistry.h"
#include "engine/core/Log.h"
#include "engine/script/Expectation.h"

namespace app {

namespace {

using engine::script::StepSchema;
using Validator = std::function<std::optional<std::string>(const nlohmann::json&)>;

std::string Shown(const nlohmann::json& value) {
    // JSON text keeps the kinds apart in a failure message: the string "1" is shown with its
    // quotes, the number 1 without.
    return value.dump();
}

void EnsureParentFolder(const std::filesystem::path& path) {
    // The error is dropped on purpose: if the folder cannot be made, writing the file fails next
    // and the caller reports that with the path. A bare file name has no parent and needs no
    // folder.
    std::error_code error;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
}

void Advance(StepContext& context, const nlohmann::json& step) {
    context.RunFrames(step.at("advance").get<double>());
}

Validator CheckWall() {
    return [](const nlohmann::json& step) -> std::optional<std::string> {
        const auto& value = step.at("wall");
        // Negative values pass, as the clock may move back. The comparison is written as a negated
        // <= so that NaN, which fails every comparison, is refused too.
        if (!value.is_number() ||
            !(std::abs(value.get<double>()) <= engine::script::kMaxWallClockUnixSeconds)) {
            return "expected a number of seconds to move the wall clock by, within "
                   "253402300799 either way";
        }
        return std::nullopt;
    };
}

void Wall(StepContext& context, const nlohmann::json& step) {
    engine::ManualWallClock* wall = context.App().GetManualWallClock();
    if (!wall) throw StepFailed("the wall clock is not manual, so it cannot be moved");
    const double by = step.at("wall").get<double>();
    const double after = wall->NowUnixSeconds() + by;
    // The validator bounds the move alone; the sum depends on the clock at this moment. From
    // 1767225600, a move of -1767225600 lands on 0 and is accepted, one second further back fails.
    // The test comes before Advance, so a failed step leaves the clock as it was.
    if (after < 0.0 || after > engine::script::kMaxWallClockUnixSeconds) {
        char line[128];
        std::snprintf(line, sizeof line,
                      "moving the wall clock by %g s leaves it outside Unix seconds 0 to "
                      "253402300799 (year 9999)",
                      by);
        throw StepFailed(line);
    }
    wall->Advance(by);
}

Validator CheckRestart() {
    return [](const nlohmann::json& step) -> std::optional<std::string> {
        // Compared as JSON, so only the boolean true is accepted; 1 and "true" are refused.
        if (step.at("restart") != true) return "expected true";
        return std::nullopt;
    };
}

void Restart(StepContext& context, const nlohmann::json&) {
    context.App().Restart();
}

Validator CheckTrue(const char* key) {
    // The lambda keeps the pointer and not a copy of the text, so key must outlive the validator;
    // the string literals passed at registration do.
    return [key](const nlohmann::json& step) -> std::optional<std::string> {
        if (step.at(key) != true) return "expected true";
        return std::nullopt;
    };
}

// The same lifecycle the platform reports when the player switches apps and back; a
// "wall" step between them is the time away.
void Background(StepContext& context, const nlohmann::json&) {
    // Runs no frame itself, unlike Foreground: frame steps that poll InBackground see the change
    // once a later step runs frames.
    context.App().EnterBackground();
}

void Foreground(StepContext& context, const nlohmann::json&) {
    context.App().EnterForeground();
    // One frame runs at once, so frame steps have met the return before the next script step looks
    // at the result.
    context.RunFrame();
}

void Screenshot(StepContext& context, const nlohmann::json& step) {
    const auto path = context.Resolve(step.at("screenshot").get<std::string>());
    if (!context.App().DrawsPictures()) {
        // A build without SDL (the arm64 one) has nothing to draw with: the script's
        // checks go on without the picture, which the desktop build takes.
        engine::LogInfo("this build draws no pictures: " + path.string() + " is not written");
        return;
    }
    EnsureParentFolder(path);
    if (!context.App().Screenshot(path.string())) {
        throw StepFailed("could not write the screenshot " + path.string());
    }
}

void Dump(StepContext& context, const nlohmann::json& step) {
    const auto path = context.Resolve(step.at("dump").get<std::string>());
    EnsureParentFolder(path);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << context.Dump().dump(2) << '\n';
    // Closed before the check, because buffered text may reach the disk only now; testing the
    // stream earlier could miss a full disk.
    out.close();
    if (!out) throw StepFailed("could not write the dump " + path.string());
}

Validator CheckExpect() {
    return [](const nlohmann::json& step) -> std::optional<std::string> {
        std::string error;
        // Parsed here only to find mistakes in the script; the result is thrown away and Expect
        // parses the same value again.
        if (!engine::script::ParseExpectation(step.at("expect"), error)) return error;
        return std::nullopt;
    };
}

void Expect(StepContext& context, const nlohmann::json& step) {
    std::string error;
    auto expectation = engine::script::ParseExpectation(step.at("expect"), error);
    // The dereference relies on CheckExpect having accepted this same value. The dump is taken
    // now, so it shows the state left by the steps before this one.
    if (auto failure = engine::script::CheckExpectation(*expectation, context.Dump())) {
        context.ReportFailure(*failure);
    }
}

Validator CheckKey() {
    return CheckText("key");
}

void Key(StepContext& context, const nlohmann::json& step) {
    context.App().Key(step.at("key").get<std::string>());
    // The frame gives the game a chance to react to the key before the next step.
    context.RunFrame();
}

Validator CheckCall() {
    return [](const nlohmann::json& step) -> std::optional<std::string> {
        const auto& name = step.at("call");
        // The kind is tested first because get_ref throws on anything but a string.
        if (!name.is_string() || name.get_ref<const std::string&>().empty()) {
            return "expected the name of an operation, such as \"GameManager.AddMoney\"";
        }
        if (auto args = step.find("args"); args != step.end() && !args->is_array()) {
            return "expected \"args\" to be an array of arguments";
        }
        if (auto tolerance = step.find("tolerance"); tolerance != step.end()) {
            // Zero is allowed, negative numbers and NaN are not. A tolerance has a use only in
            // comparing a result, hence the demand for "expect" below.
            if (!tolerance->is_number() || !(tolerance->get<double>() >= 0.0)) {
                return "expected \"tolerance\" to be a number >= 0";
            }
            if (!step.contains("expect")) return "expected \"expect\" beside \"tolerance\"";
        }
        return std::nullopt;
    };
}

void Call(StepContext& context, const nlohmann::json& step) {
    const std::string name = step.at("call").get<std::string>();
    engine::script::Arguments args;
    if (auto given = step.find("args"); given != step.end()) {
        // Without "args" the list stays empty and the operation is called with no arguments.
        args.assign(given->begin(), given->end());
    }
    // An OperationError (unknown name, wrong arguments) goes up to the runner,
    // which stops the run: the script itself is wrong.
    nlohmann::json result;
    try {
        result = context.App().Operations().Call(name, args);
    } catch (const nlohmann::json::exception& error) {
        // An operation registered with raw JSON arguments that read them as the
        // wrong kind: the script gave the wrong arguments.
        throw engine::script::OperationError(name + ": " + error.what());
    }
    // Recorded before the comparison, so the result is kept even when it is not the expected one.
    context.RecordCall(name, result);
    // Tested by the key's presence and not its value, so "expect": null does check for a null
    // result, while leaving the key out accepts any result.
    if (auto expected = step.find("expect"); expected != step.end()) {
        std::optional<double> tolerance;
        if (auto given = step.find("tolerance"); given != step.end())
            tolerance = given->get<double>();
        if (!engine::script::ValuesMatch(result, *expected, tolerance)) {
            context.ReportFailure("expected " + Shown(*expected) + ", found " + Shown(result));
        }
    }
}

}  // namespace

void RegisterBuiltinSteps() {
    // The braces list the extra keys a step may have beside its own: none for "advance", three
    // optional ones for "call". A handler that starts to read another key needs it added here.
    RegisterStep("advance", Advance, StepSchema{{}, CheckSeconds("advance")});
    RegisterStep("wall", Wall, StepSchema{{}, CheckWall()});
    RegisterStep("restart", Restart, StepSchema{{}, CheckRestart()});
    RegisterStep("background", Background, StepSchema{{}, CheckTrue("background")});
    RegisterStep("foreground", Foreground, StepSchema{{}, CheckTrue("foreground")});
    RegisterStep("screenshot", Screenshot, StepSchema{{}, CheckText("screenshot")});
    RegisterStep("dump", Dump, StepSchema{{}, CheckText("dump")});
    RegisterStep("expect", Expect, StepSchema{{}, CheckExpect()});
    RegisterStep("key", Key, StepSchema{{}, CheckKey()});
    RegisterStep("call", Call, StepSchema{{"args", "expect", "tolerance"}, CheckCall()});
    RegisterStep("tap", TapStep, StepSchema{{"hold"}, CheckTap()});
    RegisterStep("drag", DragStep, StepSchema{{"duration"}, CheckDrag()});
}

}  // namespace app
