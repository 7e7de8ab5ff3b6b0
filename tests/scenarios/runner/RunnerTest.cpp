/*
 * Runs small JSON scenario scripts through a headless app and checks the exit code, the text on
 * stderr and the app's own JSON dump. RunScript carries most tests: it writes the script, applies
 * its header to the options, builds the app, lets the test lay out buttons or dump sections, then
 * runs the steps and keeps the results in an Outcome. The "fake" section of the dump records what
 * reached the app, such as frames, pointer events, keys and lifecycle calls, so a test can tell
 * which steps ran and at which frame. The order inside RunScript matters, because the header has
 * to be applied before the app exists.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/GameApp.h"
#include "app/scenario/PointerSteps.h"
#include "app/scenario/ScenarioRunner.h"
#include "app/scenario/StepRegistry.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "tests/support/TestFolder.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int code = -1;
    std::string errors;
    nlohmann::json dump;  // the app's dump after the run
    // Kept because the runner's messages begin with this path, so tests need it to build the
    // expected text.
    std::string scriptPath;
};

// Gives each test its own script folder, named after the running test; TestFolder adds the process
// id, so suites running side by side stay apart.
class RunnerTest : public testing::Test {
  protected:
    void SetUp() override {
        folder_ = testsupport::TestFolder(
            "runner_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears first, since a run that died before TearDown may have left files behind and
        // process ids come round again.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Writes the script, builds the app as main() does and runs it; `prepare`
    // builds the scene or dump sections before the run.
    Outcome RunScript(const std::string& text,
                      const std::function<void(app::GameApp&)>& prepare = {},
                      app::AppOptions options = {}) {
        // The options come in by value, so the changes below never reach the caller's copy.
        Outcome run;
        run.scriptPath = (folder_ / "script.json").string();
        // The stream is a temporary that closes at the end of this statement, so the whole script
        // is on disk before the next calls read it.
        std::ofstream(run.scriptPath) << text;
        options.headless = true;
        // Has to come before the app is built: the app takes the options at construction, and the
        // header's seed, clock and frame time must already be in them.
        app::ApplyScenarioOptions(run.scriptPath, options);
        app::GameApp game(options);
        // The app exists but no step has run yet, so whatever is added here is in place for the
        // first step. Counters the callback captures belong to the test and outlive the app, which
        // ends with this function.
        if (prepare) prepare(game);
        // Capturing starts only now, so output from building the app or from `prepare` stays out
        // of `errors`. Tests that compare the whole text rely on this.
        testing::internal::CaptureStderr();
        run.code = app::RunScenario(game, run.scriptPath);
        run.errors = testing::internal::GetCapturedStderr();
        // Read after the run but while the app still lives, so it also shows the shutdown and is
        // available when a script was rejected.
        run.dump = game.Dump();
        return run;
    }

    fs::path folder_;
};

// A button with an image over the given canvas rect (bottom-left corner, size).
engine::Button& AddButton(engine::Node& parent, const std::string& name, const std::string& op,
                          engine::Vec2 corner, engine::Vec2 size, int& clicks) {
    // With both anchors and the pivot at zero, the anchored position is the bottom-left corner and
    // the size delta is the full size. A corner of {500, 900} with size {200, 100} therefore has
    // its centre at (600, 950), where a tap lands.
    engine::Node& node = parent.CreateChild(name);
    node.SetAnchors({0, 0}, {0, 0});
    node.SetPivot({0, 0});
    node.SetAnchoredPosition(corner);
    node.SetSizeDelta(size);
    // The image is what the hit test finds; the overlay in the covered-button test blocks a tap
    // with nothing but an image.
    node.AddComponent<engine::Image>();
    auto& button = node.AddComponent<engine::Button>();
    // Holds a reference to the caller's counter, which must therefore outlive the app.
    button.Bind(op, [&clicks] { ++clicks; });
    return button;
}

// The wall clock ends at 1000 + 1 + 0.5 + 3600 = 4601.5. With the time scale at 0 the second
// advance adds real time but no game time, hence 1.5 real seconds against 1.0 game seconds. A
// frame of 0.125 s is exact in binary, so the sums can be compared for equality.
TEST_F(RunnerTest, AdvanceRunsWholeFramesAndTheWallClockFollowsRealTime) {
    const Outcome run = RunScript(R"({"wallClock": 1000, "frameTime": 0.125, "steps": [
        {"advance": 1},
        {"call": "Time.SetTimeScale", "args": [0]},
        {"advance": 0.5},
        {"wall": 3600},
        {"call": "Time.GetWallClock", "expect": 4601.5},
        {"call": "Time.GetGameSeconds", "expect": 1.0},
        {"call": "Time.GetRealSeconds", "expect": 1.5},
        {"call": "Time.GetTimeScale", "expect": 0}]})");
    EXPECT_EQ(run.code, app::kScenarioPassed) << run.errors;
    // 1 / 0.125 = 8 frames and 0.5 / 0.125 = 4 more; the hour added by "wall" runs none.
    EXPECT_EQ(run.dump["fake"]["frames"], 12);
    // The script's clock was in place before the app started.
    EXPECT_EQ(run.dump["fake"]["startWallClock"], 1000.0);
    // The dump is taken while the app object still exists, so it is the runner that shuts the app
    // down, and it does so once.
    EXPECT_EQ(run.dump["fake"]["shutdowns"], 1);
}

// The first step is valid, yet it must not run: the whole script is checked before the app starts,
// so a mistake near the end cannot leave a half-played run.
TEST_F(RunnerTest, MalformedScriptRunsNoStep) {
    const Outcome run = RunScript(R"({"steps": [{"advance": 1}, {"drag": [[1, 2]]}]})");
    EXPECT_EQ(run.code, app::kScenarioMalformed);
    // Compares all of stderr, so one mistake gives exactly one line. Steps are numbered from 1.
    EXPECT_EQ(
        run.errors,
        run.scriptPath + ": step 2 (\"drag\"): expected an array of at least two [x, y] points\n");
    EXPECT_EQ(run.dump["fake"]["starts"], 0);
    EXPECT_EQ(run.dump["fake"]["frames"], 0);
}

// A failed check is recorded and the run goes on, so one run shows every mismatch. Steps 1 and 2
// fail, step 3 passes, and step 4 still advances.
TEST_F(RunnerTest, FailedChecksAreAllReportedAndExitOne) {
    const Outcome run =
        RunScript(R"({"steps": [
        {"expect": {"path": "prefs.diamond", "eq": 6}},
        {"call": "Time.GetTimeScale", "expect": 2},
        {"expect": {"path": "prefs.diamond", "eq": 5}},
        {"advance": 0.1}]})",
                  [](app::GameApp& game) {
                      game.AddDumpSection("prefs", [] { return nlohmann::json{{"diamond", 5}}; });
                  });
    EXPECT_EQ(run.code, app::kScenarioFailed);
    EXPECT_NE(run.errors.find(run.scriptPath +
                              ": step 1 (\"expect\"): prefs.diamond: expected eq 6, found 5\n"),
              std::string::npos)
        << run.errors;
    // The expected value is printed as the script wrote it, 2, while the found one is a
    // floating-point result and prints as 1.0.
    EXPECT_NE(run.errors.find(run.scriptPath + ": step 2 (\"call\"): expected 2, found 1.0\n"),
              std::string::npos)
        << run.errors;
    // The script sets no frame time, and 0.1 s at the default makes six frames, as at 1/60 s each.
    EXPECT_EQ(run.dump["fake"]["frames"], 6);  // the run went on to the end
}

// A call that cannot be carried out counts as a mistake in the script, not as a failed check: the
// run ends at once with the malformed code, and the advance after it runs no frame.
TEST_F(RunnerTest, OperationErrorStopsTheRunWithExitTwo) {
    const Outcome run = RunScript(R"({"steps": [
        {"call": "Time.SetTimeScale", "args": ["fast"]},
        {"advance": 1}]})");
    EXPECT_EQ(run.code, app::kScenarioMalformed);
    // Searching backwards from position 0 can match only at the very start, so this tests a prefix
    // and leaves the rest of the message open.
    EXPECT_EQ(run.errors.rfind(
                  run.scriptPath + ": step 1 (\"call\"): Time.SetTimeScale: expected a number", 0),
              0u)
        << run.errors;
    EXPECT_EQ(run.dump["fake"]["frames"], 0);

    const Outcome unknown = RunScript(R"({"steps": [{"call": "Nobody.Home"}]})");
    EXPECT_EQ(unknown.code, app::kScenarioMalformed);
    EXPECT_NE(unknown.errors.find("unknown operation Nobody.Home"), std::string::npos);

    // An operation reading raw arguments as the wrong kind is the script's fault too.
    const Outcome raw =
        RunScript(R"({"steps": [{"call": "Raw.Half", "args": ["six"]}]})", [](app::GameApp& game) {
            // Converting "six" to int makes the JSON library throw its own exception. The runner
            // must catch that as well and put the step and the operation's name in front. The
            // argument type is generic here, which is why get needs the `template` keyword.
            game.Operations().Register("Raw.Half", [](const auto& args) {
                return nlohmann::json(args.at(0).template get<int>() / 2);
            });
        });
    EXPECT_EQ(raw.code, app::kScenarioMalformed);
    EXPECT_NE(raw.errors.find("step 1 (\"call\"): Raw.Half: "), std::string::npos) << raw.errors;
}

// The index -1 in "calls.-1.result" counts from the end, so it reads the result of the latest
// call, 0.5.
TEST_F(RunnerTest, DumpHasTheSectionsAndEveryCallInOrder) {
    const Outcome run = RunScript(
        R"({"steps": [
        {"call": "Time.SetTimeScale", "args": [0.5]},
        {"call": "Time.GetTimeScale"},
        {"expect": {"path": "calls.-1.result", "eq": 0.5}},
        {"dump": "out/state.json"},
        {"screenshot": "out/shot.png"}]})",
        [](app::GameApp& game) {
            game.AddDumpSection("runtime", [] { return nlohmann::json{{"fishCount", 3}}; });
        });
    // Stops here on failure, since the lines below read files that only a finished run has
    // written.
    ASSERT_EQ(run.code, app::kScenarioPassed) << run.errors;
    // The script names "out/state.json", and the file turns up beside the script: relative paths
    // start at the script's folder, and the step creates the missing "out" folder.
    std::ifstream in(folder_ / "out" / "state.json");
    const nlohmann::json dump = nlohmann::json::parse(in);
    EXPECT_EQ(dump["runtime"]["fishCount"], 3);
    // A call without a result is listed with null, and the expect step adds no entry of its own.
    EXPECT_EQ(dump["calls"], nlohmann::json::parse(R"([{"op": "Time.SetTimeScale", "result": null},
                                                      {"op": "Time.GetTimeScale", "result": 0.5}])"));
    EXPECT_TRUE(fs::exists(folder_ / "out" / "shot.png"));
}

TEST_F(RunnerTest, TapPressesTheVisibleButtonThroughTheHitTest) {
    int hiddenClicks = 0;
    int clicks = 0;
    const Outcome run = RunScript(
        R"({"frameTime": 0.1, "steps": [{"tap": "ShowShopPanel"}]})", [&](app::GameApp& game) {
            engine::Node& root = game.GetScene().Root();
            // The hidden button has the same operation and is created first, so a search that took
            // the first match without looking at visibility would pick it and fail the test.
            auto& hidden =
                AddButton(root, "hiddenShop", "ShowShopPanel", {0, 0}, {100, 100}, hiddenClicks);
            hidden.GetNode().SetActive(false);
            AddButton(root, "shopButton", "ShowShopPanel", {500, 900}, {200, 100}, clicks);
        });
    EXPECT_EQ(run.code, app::kScenarioPassed) << run.errors;
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(hiddenClicks, 0);
    // Pressed at the button's centre and released a frame later.
    EXPECT_EQ(run.dump["fake"]["pointer"],
              nlohmann::json::parse(R"([["down", 600.0, 950.0, 0], ["up", 600.0, 950.0, 1]])"));
    EXPECT_EQ(run.dump["fake"]["frames"], 2);
}

// Unlike a failed expect, a failed tap ends the run, because later steps would play on from a
// screen the script never reached.
TEST_F(RunnerTest, TapFailsWhenTheButtonIsCoveredOrMissing) {
    int clicks = 0;
    const Outcome covered = RunScript(
        R"({"steps": [{"tap": "ShowShopPanel"}, {"advance": 1}]})", [&](app::GameApp& game) {
            engine::Node& root = game.GetScene().Root();
            AddButton(root, "shopButton", "ShowShopPanel", {500, 900}, {200, 100}, clicks);
            engine::Node& dim = root.CreateChild("dimOverlay");
            // Anchors from corner to corner with a zero size delta stretch the overlay over its
            // whole parent. Being created after the button, it lies on top of it.
            dim.SetAnchors({0, 0}, {1, 1});
            dim.SetSizeDelta({0, 0});
            dim.SetAnchoredPosition({0, 0});
            dim.AddComponent<engine::Image>();
        });
    EXPECT_EQ(covered.code, app::kScenarioFailed);
    EXPECT_NE(covered.errors.find(": step 1 (\"tap\"): the button \"Canvas/shopButton\" bound to "
                                  "\"ShowShopPanel\" is covered at (600.0, 950.0) by "
                                  "\"Canvas/dimOverlay\""),
              std::string::npos)
        << covered.errors;
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(covered.dump["fake"]["frames"], 0);  // the run stopped there

    const Outcome disabled =
        RunScript(R"({"steps": [{"tap": "ShowShopPanel"}]})", [&](app::GameApp& game) {
            AddButton(game.GetScene().Root(), "shopButton", "ShowShopPanel", {500, 900}, {200, 100},
                      clicks)
                .interactable = false;
        });
    EXPECT_EQ(disabled.code, app::kScenarioFailed);
    // The message lists buttons that are bound but cannot be pressed, which tells a disabled
    // button from a misspelt operation.
    EXPECT_NE(disabled.errors.find("no visible, interactable button is bound to \"ShowShopPanel\" "
                                   "(bound but hidden or disabled: \"Canvas/shopButton\")"),
              std::string::npos)
        << disabled.errors;

    const Outcome missing = RunScript(R"({"steps": [{"tap": "ShowShopPanel"}]})");
    // The line break right after the name proves that no list of hidden or disabled buttons
    // follows when nothing is bound.
    EXPECT_NE(
        missing.errors.find("no visible, interactable button is bound to \"ShowShopPanel\"\n"),
        std::string::npos)
        << missing.errors;
}

// A tap goes where a player's finger could: through the hit test, which takes a
// transparent touch area, but never to a centre off the screen.
TEST_F(RunnerTest, TapReachesTransparentButtonsButNotOnesOffTheScreen) {
    int tabClicks = 0;
    const Outcome transparent =
        RunScript(R"({"steps": [{"tap": "ShowTab"}]})", [&](app::GameApp& game) {
            AddButton(game.GetScene().Root(), "tab", "ShowTab", {100, 100}, {200, 100}, tabClicks)
                .GetNode()
                .GetComponent<engine::Image>()
                ->color.a = 0.0f;
        });
    EXPECT_EQ(transparent.code, app::kScenarioPassed) << transparent.errors;
    EXPECT_EQ(tabClicks, 1);

    int menuClicks = 0;
    const Outcome offScreen = RunScript(R"({"steps": [{"tap": "ShowBook"}]})", [&](app::GameApp&
                                                                                       game) {
        // The button spans x from -300 to -100, so its centre is at -200, left of the screen.
        AddButton(game.GetScene().Root(), "book", "ShowBook", {-300, 900}, {200, 100}, menuClicks);
    });
    EXPECT_EQ(offScreen.code, app::kScenarioFailed);
    EXPECT_NE(offScreen.errors.find("the button \"Canvas/book\" bound to \"ShowBook\" is off the "
                                    "screen at (-200.0, 950.0)"),
              std::string::npos)
        << offScreen.errors;
    EXPECT_EQ(menuClicks, 0);
}

// The path is 200 long and 0.4 s at 0.1 s a frame gives four moves, so each covers 50 and the
// second lands exactly on the corner. The press and the release take a frame each on top of the
// duration: 1 + 4 + 1 = 6.
TEST_F(RunnerTest, DragMovesAlongThePolylineOneMovePerFrame) {
    const Outcome run = RunScript(R"({"frameTime": 0.1, "steps": [
        {"drag": [[0, 0], [100, 0], [100, 100]], "duration": 0.4}]})");
    ASSERT_EQ(run.code, app::kScenarioPassed) << run.errors;
    EXPECT_EQ(run.dump["fake"]["pointer"], nlohmann::json::parse(R"([
        ["down", 0.0, 0.0, 0], ["move", 50.0, 0.0, 1], ["move", 100.0, 0.0, 2],
        ["move", 100.0, 50.0, 3], ["move", 100.0, 100.0, 4], ["up", 100.0, 100.0, 5]])"));
    EXPECT_EQ(run.dump["fake"]["frames"], 6);
}

// The fraction is of the total length, here 30 + 10 = 40, not of the number of points. Half is 20
// along the first piece; 0.875 is 35, which is 5 into the second. A line without length must still
// give its point, not divide by zero.
TEST(PointAlong, SpreadsByLength) {
    const std::vector<engine::Vec2> line = {{0, 0}, {30, 0}, {30, 10}};
    EXPECT_EQ(app::PointAlong(line, 0.0f), engine::Vec2(0, 0));
    EXPECT_EQ(app::PointAlong(line, 0.5f), engine::Vec2(20, 0));
    EXPECT_EQ(app::PointAlong(line, 0.875f), engine::Vec2(30, 5));
    EXPECT_EQ(app::PointAlong(line, 1.0f), engine::Vec2(30, 10));
    EXPECT_EQ(app::PointAlong({{5, 5}, {5, 5}}, 0.5f), engine::Vec2(5, 5));  // no length
}

// Each key step runs one frame. The restart runs none and keeps the count, so Escape arrives at
// frame 1, and operations still answer afterwards.
TEST_F(RunnerTest, KeyIsPressedForOneFrameAndRestartGoesOn) {
    const Outcome run = RunScript(R"({"steps": [{"key": "9"}, {"restart": true}, {"key": "Escape"},
                                            {"call": "Time.GetTimeScale", "expect": 1}]})");
    ASSERT_EQ(run.code, app::kScenarioPassed) << run.errors;
    EXPECT_EQ(run.dump["fake"]["keys"], nlohmann::json::parse(R"([["9", 0], ["Escape", 1]])"));
    EXPECT_EQ(run.dump["fake"]["restarts"], 1);
    EXPECT_EQ(run.dump["fake"]["frames"], 2);
}

// The lifecycle steps send what the platform sends; coming back runs a frame (the
// offline check and the foreground refreshes happen in it), going away does not.
TEST_F(RunnerTest, BackgroundAndForegroundStepsSendTheLifecycle) {
    const Outcome run = RunScript(R"({"steps": [{"background": true}, {"wall": 600},
                                            {"foreground": true}]})");
    ASSERT_EQ(run.code, app::kScenarioPassed) << run.errors;
    // Both events carry frame 0: neither going away nor the ten minutes of wall time runs a frame,
    // and the foreground event is sent before its own frame runs.
    EXPECT_EQ(run.dump["fake"]["lifecycle"],
              nlohmann::json::parse(R"([["background", 0], ["foreground", 0]])"));
    EXPECT_EQ(run.dump["fake"]["frames"], 1);
    const Outcome wrong = RunScript(R"({"steps": [{"background": 1}]})");
    EXPECT_NE(wrong.code, app::kScenarioPassed);
}

TEST_F(RunnerTest, ModulesAddStepsThatAreValidatedFirst) {
    int sweeps = 0;
    // Registration takes no app, so the step is already known when RunScript builds one. The check
    // passed along is what lets the runner reject a bad value before any step runs.
    app::RegisterStep("testSweep",
                      [&sweeps](app::StepContext& context, const nlohmann::json& step) {
                          ++sweeps;
                          context.RunFrames(step.at("testSweep").get<double>());
                      },
                      {{}, app::CheckSeconds("testSweep")});
    // RunFrames takes seconds: 1 s at 0.5 s a frame is two frames.
    const Outcome good = RunScript(R"({"frameTime": 0.5, "steps": [{"testSweep": 1}]})");
    EXPECT_EQ(good.code, app::kScenarioPassed) << good.errors;
    EXPECT_EQ(good.dump["fake"]["frames"], 2);
    const Outcome bad = RunScript(R"({"steps": [{"testSweep": 1}, {"testSweep": "long"}]})");
    EXPECT_EQ(bad.code, app::kScenarioMalformed);
    EXPECT_NE(bad.errors.find(": step 2 (\"testSweep\"): expected a number of seconds >= 0"),
              std::string::npos);
    // Still 1 from the good script: in the bad one the valid first step did not run either,
    // because the second failed the check.
    EXPECT_EQ(sweeps, 1);
}

TEST_F(RunnerTest, ScriptHeaderOverridesTheCommandLine) {
    app::AppOptions options;
    // Each starting value differs from the one in the header, so an override that is left out
    // shows.
    options.seed = 1;
    options.wallClock = 5.0;
    options.frameSeconds = 0.5f;
    const std::string path = (folder_ / "h.json").string();
    std::ofstream(path)
        << R"({"seed": 7, "wallClock": 1767225600, "frameTime": 0.25, "steps": []})";
    app::ApplyScenarioOptions(path, options);
    EXPECT_EQ(options.seed, 7u);
    EXPECT_EQ(options.wallClock, 1767225600.0);
    EXPECT_EQ(options.frameSeconds, 0.25f);

    // Without any wall clock a scripted run still gets a manual one.
    app::AppOptions bare;
    // Opening the file again empties it, so nothing of the earlier header remains.
    std::ofstream(path) << R"({"steps": []})";
    app::ApplyScenarioOptions(path, bare);
    EXPECT_TRUE(bare.wallClock.has_value());
}

TEST_F(RunnerTest, AppThatDoesNotStartFailsTheRun) {
    app::AppOptions options;
    options.contentDir = "fail";  // the fake app refuses to start
    // The script itself is valid, so the result is a failed run and not a malformed script. The
    // content folder set above must survive the header being applied.
    const Outcome run = RunScript(R"({"steps": [{"advance": 1}]})", {}, options);
    EXPECT_EQ(run.code, app::kScenarioFailed);
    EXPECT_EQ(run.errors, run.scriptPath + ": the app did not start\n");
    EXPECT_EQ(run.dump["fake"]["frames"], 0);
}

}  // namespace
