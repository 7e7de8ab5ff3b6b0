/*
 * Runs a whole headless GameApp through start, frames, restart and shutdown, and checks what
 * services, hooks, stores and scene nodes see at each point. Tests set the options, the scene
 * installer and the hooks before Start, then hand in keys, pointers or backend events, which take
 * effect in a later Frame. The app publishes its objects through the process-wide
 * core::Services(), so only one started app should exist at a time. Each app is a local of its
 * test body and is gone before the fixture deletes the data folder.
 */
#include "app/GameApp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/AppServices.h"
#include "engine/platform/KeyInput.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/PointerRouter.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tasks/TaskRunner.h"
#include "engine/tween/TweenRunner.h"
#include "tests/support/TestFolder.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// A headless app on a fresh data folder, with a manual wall clock.
class GameAppTest : public testing::Test {
  protected:
    void SetUp() override {
        // The folder carries the test's name, so tests running side by side do not share saved
        // data.
        folder_ = testsupport::TestFolder(
            "deepreel_app_" +
            std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Leftovers of an interrupted run would otherwise be loaded as this test's preferences.
        fs::remove_all(folder_);
        options_.headless = true;
        options_.dataDir = (folder_ / "data").string();
        options_.wallClock = 1767225600.0;
        options_.seed = 7;
    }
    void TearDown() override {
        std::error_code ignored;
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not fail a test that passed.
        fs::remove_all(folder_, ignored);
    }

    fs::path folder_;
    AppOptions options_;
};

TEST_F(GameAppTest, StartFillsTheServicesAndShutdownClearsThem) {
    {
        // The inner scope ends the app's life before the last check, so the services are looked at
        // once more after the destructor has run.
        GameApp app(options_);
        ASSERT_TRUE(app.Start());
        EXPECT_TRUE(fs::is_directory(options_.dataDir));
        EXPECT_EQ(core::Services().dataDir, options_.dataDir);
        // The services hold plain pointers to objects the app owns, which is why Shutdown has to
        // clear them: a pointer left behind would dangle.
        EXPECT_EQ(core::Services().clock, &app.GetClock());
        EXPECT_EQ(core::Services().random, &app.GetRandom());
        EXPECT_FALSE(core::Services().contentDir.empty());
        EXPECT_NE(app.GetScene().Find("emptySea"), nullptr);  // no game installed yet
        EXPECT_NE(app.GetScene().GetService<engine::TweenRunner>(), nullptr);
        EXPECT_NE(app.GetScene().GetService<engine::TaskRunner>(), nullptr);
        EXPECT_NE(app.GetScene().GetService<engine::PointerRouter>(), nullptr);
        app.Shutdown();
        EXPECT_EQ(core::Services().clock, nullptr);
        app.Shutdown();  // twice is fine
    }
    EXPECT_TRUE(core::Services().dataDir.empty());
}

TEST_F(GameAppTest, FramesRunTheStepsWithTheirKeysAndMoveTheWallClock) {
    GameApp app(options_);
    std::vector<std::string> seen;
    app.SetSceneInstaller([&seen](GameApp& self, engine::Scene& scene) {
        // Registered from the installer, the step lives as long as the scene it captures by
        // reference. Each run notes the frame index and whether the key was seen.
        self.AddFrameStep("keys", [&seen, &scene](const engine::FrameTime& frame) {
            const bool zero = scene.GetService<engine::KeyInput>()->WasPressed("0");
            seen.push_back(std::to_string(frame.frameIndex) + (zero ? ":0" : ":-"));
        });
    });
    ASSERT_TRUE(app.Start());
    app.Key("0");
    app.Frame(0.5f);
    app.Frame(0.5f);
    EXPECT_EQ(seen, (std::vector<std::string>{"0:0", "1:-"}));  // a key lasts one frame
    // Two frames of 0.5 seconds move the manual clock from 1767225600 to 1767225601, whatever time
    // the machine shows.
    EXPECT_DOUBLE_EQ(app.GetWallClock().NowUnixSeconds(), 1767225601.0);
    EXPECT_DOUBLE_EQ(app.Dump()["app"]["realSeconds"].get<double>(), 1.0);
}

TEST_F(GameAppTest, RestartFlushesDropsSceneHooksAndBuildsAFreshScene) {
    GameApp app(options_);
    int installs = 0;
    int sceneSteps = 0;
    int appSteps = 0;
    std::vector<std::string> flushes;
    // The lifetime is spelled out because a frame step added without one, like "game" below, goes
    // away with its scene.
    app.AddFrameStep(
        "forever", [&](const engine::FrameTime&) { ++appSteps; }, HookLifetime::App);
    // Flush hooks have the opposite default: without a lifetime this one outlives the restart, as
    // the second "prefs" in the last check shows.
    app.AddFlushHook("prefs", [&] { flushes.push_back("prefs"); });
    app.SetSceneInstaller([&](GameApp& self, engine::Scene&) {
        ++installs;
        self.AddFrameStep("game", [&](const engine::FrameTime&) { ++sceneSteps; });
        self.AddFlushHook(
            "scene", [&] { flushes.push_back("scene"); }, HookLifetime::Scene);
    });
    ASSERT_TRUE(app.Start());
    app.Frame(0.1f);
    app.Restart();
    app.Frame(0.1f);
    // One install comes from Start and one from Restart.
    EXPECT_EQ(installs, 2);
    EXPECT_EQ(sceneSteps, 2);  // the first scene's step went with it: one step per frame
    EXPECT_EQ(appSteps, 2);
    // The restart flushes before it drops the scene's hooks; in the other order "scene" would be
    // missing here.
    EXPECT_EQ(flushes, (std::vector<std::string>{"prefs", "scene"}));
    app.Shutdown();
    // Shutdown flushes once more, now through the hook that the second install added. A hook left
    // over from the first scene would show as an extra "scene".
    EXPECT_EQ(flushes, (std::vector<std::string>{"prefs", "scene", "prefs", "scene"}));
}

TEST_F(GameAppTest, PreferencesSurviveARestartAndShowInTheDump) {
    GameApp app(options_);
    ASSERT_TRUE(app.Start());
    ASSERT_NE(core::Services().prefs, nullptr);
    core::Services().prefs->SetInt("diamond", 5);
    app.Restart();  // written behind, yet a restart reads it back from the file
    // Fetched from the services again, not kept from before the restart, since the restart may
    // have replaced the store.
    ASSERT_NE(core::Services().prefs, nullptr);
    EXPECT_EQ(core::Services().prefs->GetInt("diamond"), 5);
    EXPECT_EQ(app.Dump()["prefs"]["diamond"], 5);
    app.Shutdown();
    EXPECT_TRUE(fs::exists(fs::path(options_.dataDir) / "prefs.json"));
}

TEST_F(GameAppTest, GoingToTheBackgroundFlushesTheStores) {
    GameApp app(options_);
    int flushes = 0;
    app.AddFlushHook("prefs", [&] { ++flushes; });
    ASSERT_TRUE(app.Start());
    // Events are pushed through the headless backend's own method, so the general backend
    // reference has to be cast down first.
    auto* backend = dynamic_cast<engine::HeadlessBackend*>(&app.GetBackend());
    ASSERT_NE(backend, nullptr);
    engine::InputEvent event;
    event.kind = engine::InputEventKind::WillEnterBackground;
    backend->Push(event);
    app.Frame(0.1f);
    // Exactly one, so the frame adds no flush of its own beside the one for the background event.
    EXPECT_EQ(flushes, 1);
    event.kind = engine::InputEventKind::Quit;
    backend->Push(event);
    app.Frame(0.1f);
    EXPECT_TRUE(app.QuitRequested());
}

TEST_F(GameAppTest, PointersReachButtonsThroughHitTests) {
    GameApp app(options_);
    int clicks = 0;
    app.SetSceneInstaller([&clicks](GameApp&, engine::Scene& scene) {
        engine::Node& button = scene.Root().CreateChild("shopButton");
        button.EnsureRect();
        button.SetAnchoredPosition({0.0f, 0.0f});  // the canvas centre
        // Centred on (540, 960), the button covers x from 440 to 640 and y from 910 to 1010. The
        // first press hits it, and the later one at (100, 100) misses.
        button.SetSizeDelta({200.0f, 100.0f});
        button.AddComponent<engine::Image>();
        button.AddComponent<engine::Button>().Bind("ShowShopPanel", [&clicks] { ++clicks; });
    });
    ASSERT_TRUE(app.Start());
    app.Pointer(PointerPhase::Down, {540.0f, 960.0f});
    app.Frame(1.0f / 60.0f);
    app.Pointer(PointerPhase::Up, {540.0f, 960.0f});
    app.Frame(1.0f / 60.0f);
    EXPECT_EQ(clicks, 1);
    // Press and release arrive within one frame here, and away from the button they must leave the
    // count alone.
    app.Pointer(PointerPhase::Down, {100.0f, 100.0f});
    app.Pointer(PointerPhase::Up, {100.0f, 100.0f});
    app.Frame(1.0f / 60.0f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(GameAppTest, ScreenshotsWriteAPngWithoutAWindow) {
#ifndef DEEPREEL_WITH_SDL
    // The skip returns from the test, so the rest is still compiled in a build without SDL but
    // does not run.
    GTEST_SKIP() << "pictures are drawn by SDL's software renderer, which this build leaves out";
#endif
    options_.windowWidth = 270;
    options_.windowHeight = 480;
    GameApp app(options_);
    ASSERT_TRUE(app.Start());
    app.Frame(0.1f);
    const fs::path shot = folder_ / "shot.png";
    ASSERT_TRUE(app.Screenshot(shot.string()));
    std::ifstream file(shot, std::ios::binary);
    char signature[8] = {};
    file.read(signature, 8);
    // A PNG file starts with one non-text byte followed by the letters PNG, so the comparison
    // skips the first byte.
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    EXPECT_GT(fs::file_size(shot), 1000u);
    // Screenshot reports a folder that does not exist by returning false; it does not create it.
    EXPECT_FALSE(app.Screenshot((folder_ / "missing" / "dir" / "shot.png").string()));
}

TEST_F(GameAppTest, BadFoldersStopTheStartWithoutACrash) {
    AppOptions noContent = options_;
    noContent.contentDir = (folder_ / "no-such-content").string();
    GameApp withoutContent(noContent);
    EXPECT_FALSE(withoutContent.Start());
    withoutContent.Frame(0.1f);  // harmless before a successful start

    // The failed start above is not relied on to have made the test folder.
    fs::create_directories(folder_);
    std::ofstream(folder_ / "file") << "in the way";
    AppOptions blocked = options_;
    // The data folder would have to lie beneath a regular file, so creating it fails for any user,
    // which a folder without write permission would not guarantee.
    blocked.dataDir = (folder_ / "file" / "data").string();
    GameApp withoutData(blocked);
    EXPECT_FALSE(withoutData.Start());
}

}  // namespace
}  // namespace app
