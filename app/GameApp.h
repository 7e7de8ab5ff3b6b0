// One running app: the clocks, the random generator, the backend (SDL window or
// headless), the current scene and the game in it, and the operation registry.
//
// main() builds a GameApp from the command line and either runs the play loop or
// hands it to the scenario runner, which drives it frame by frame. Everything in
// here runs on the main thread.
//
// Coordinates given to Pointer() are canvas units: origin at the bottom-left of the
// 1080 x 1920 canvas, y up — the same space as every node's world position.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/script/OperationRegistry.h"
#include "engine/time/Time.h"

namespace engine {
class Scene;
class Random;
class Backend;
class KeyInput;
struct InputEvent;
}  // namespace engine

namespace app {

struct AppOptions {
    bool headless = false;
    bool dev = false;                        // development keys and tools
    std::string dataDir;                     // empty: the platform's per-user folder
    std::string contentDir;                  // empty: the shipped content folder
    std::string scriptPath;                  // scenario to run (scenario runner)
    std::string adsMode = "always";          // always | never | flaky | slow
    bool guides = true;                      // false: stories and hints count as seen
    bool adsGainOffers = true;               // false: no boost offer comes by itself
    std::optional<std::uint64_t> seed;       // random seed; default from the wall clock
    std::optional<double> wallClock;         // Unix seconds; set = manual wall clock
    std::optional<float> frameSeconds;       // fixed frame time; headless default 1/60
    std::optional<double> quitAfterSeconds;  // windowed runs that end by themselves
    int windowWidth = 540;
    int windowHeight = 960;
};

class GameApp;

enum class PointerPhase { Down, Move, Up };

// How long a hook or kept object lives: for the current scene only (dropped when
// the scene ends: a scene switch, Restart, Shutdown), for the session (until
// Restart or Shutdown: what survives the switch from the loading scene to the
// game), or for the whole life of the app.
enum class HookLifetime { Scene, Session, App };

// One step of the game's per-frame work, called with the frame's times.
using FrameStep = std::function<void(const engine::FrameTime& frame)>;
// Builds the scene's content; called at Start and at every Restart on a fresh,
// empty scene. Without one the scene shows the empty sea.
using SceneInstaller = std::function<void(GameApp& app, engine::Scene& scene)>;

class GameApp {
  public:
    explicit GameApp(AppOptions options);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // Opens the backend and starts the game on its data folder. On failure logs
    // one line and returns false.
    bool Start();

    // Runs one frame of realDeltaSeconds, in this order: backend events, this
    // frame's keys, pointer routing, scene component updates, the frame steps
    // (the game's managers), tasks and tweens, physics, Scene::EndFrame (deferred
    // destruction), then drawing when there is a window. A manual wall clock is
    // moved on by realDeltaSeconds first, so frames move the calendar too.
    void Frame(float realDeltaSeconds);

    // The interactive loop: frames capped at the target frame rate until the
    // window closes (or quitAfterSeconds passes). Returns the exit code.
    int RunLoop();

    // Closes the game as a real close does (stores flushed) and starts it again on
    // the same data folder, keeping clocks and options.
    void Restart();

    // Flushes every store and closes the backend. Safe to call twice.
    void Shutdown();

    // --- hooks ----------------------------------------------------------------------
    // Adds a step that runs every frame after the scene's component updates, in
    // the order added. Steps added during a frame first run in the next one.
    void AddFrameStep(std::string name, FrameStep step,
                      HookLifetime lifetime = HookLifetime::Scene);
    // Adds a store flush. Every flush runs, in the order added, when the app goes
    // to the background, before a Restart and at Shutdown (a real close), so
    // written-behind stores never lose a change the player made. The app's own
    // preference and record stores (core::GameStores, reopened at every start
    // and Restart) flush after these hooks.
    void AddFlushHook(std::string name, std::function<void()> flush,
                      HookLifetime lifetime = HookLifetime::App);
    // Runs every flush hook now.
    void FlushStores();
    // Adds a call made when the app goes to the background (before the stores flush) and
    // when it comes back (after it has left its background state), in the order added.
    enum class Lifecycle { Background, Foreground };
    void AddLifecycleHook(std::string name, std::function<void(Lifecycle)> hook,
                          HookLifetime lifetime = HookLifetime::Scene);
    // The platform's lifecycle, as the backend reports it (the scenario runner sends the
    // same): going to the background flushes every store and stops the game's frames
    // (no game time passes, nothing is drawn); coming back runs the foreground hooks.
    void EnterBackground();
    void EnterForeground();
    // Sets what fills the scene at Start and Restart (the game's scene object).
    void SetSceneInstaller(SceneInstaller installer);
    // Ends the current scene after this frame and begins a new one filled by
    // installer (the loading scene hands over to the game this way). Scene hooks
    // and scene objects go; session and app ones stay.
    void SwitchScene(SceneInstaller installer);
    // Keeps an object alive for the given lifetime. Objects are destroyed in the
    // reverse order they were kept, before the scene's nodes and runners go, so
    // their destructors may still touch the scene.
    void KeepObject(std::shared_ptr<void> object, HookLifetime lifetime);

    // Input as a player gives it, routed through the scene's hit testing at the
    // start of the next Frame().
    void Pointer(PointerPhase phase, engine::Vec2 canvasPosition, int pointerId = 0);
    // A key pressed; code that polls the keyboard sees it during the next frame.
    void Key(std::string_view keyName);
    // This frame's keys (also a scene service).
    engine::KeyInput& Keys();

    // Renders the current frame with the software renderer into a PNG of the
    // window's size (options windowWidth x windowHeight). Logs why on failure.
    bool Screenshot(const std::string& path);
    // False in a build without SDL (the arm64 one), which has nothing to draw with.
    bool DrawsPictures() const;

    // The full state as the scenario runner's dump writes it (without "calls").
    nlohmann::json Dump() const;
    // Later modules add their part of the dump ("prefs", "records", "gameData",
    // "runtime", "ui"); the value is computed when a dump is made.
    // A section of the same name replaces the old one; Scene and Session sections
    // go with their scene or session, as hooks do.
    void AddDumpSection(std::string name, std::function<nlohmann::json()> section,
                        HookLifetime lifetime = HookLifetime::App);

    const AppOptions& Options() const { return options_; }
    engine::Scene& GetScene();
    engine::Clock& GetClock() { return clock_; }
    engine::WallClock& GetWallClock() { return *wallClock_; }
    // Non-null only when the wall clock is manual (scripted runs, tests).
    engine::ManualWallClock* GetManualWallClock() { return manualWallClock_; }
    engine::Random& GetRandom();
    engine::Backend& GetBackend();
    engine::script::OperationRegistry& Operations() { return operations_; }
    bool QuitRequested() const { return quitRequested_; }
    // Asks the loop to end after the current frame (the window's close does this).
    void RequestQuit() { quitRequested_ = true; }
    // Whether the app is in the background (between the system's "will enter
    // background" and "did enter foreground"); frames still run, slower.
    bool InBackground() const;
    // The folders in use once started: the player's data and the shipped content.
    const std::string& DataDir() const;
    const std::string& ContentDir() const;

  private:
    void RunLifecycleHooks(Lifecycle phase);
    struct Impl;
    void BeginScene(const SceneInstaller& installer);
    // Lays the scene out right to left while the language reads so (a no-op when it
    // already is).
    void FollowLanguageDirection();
    // Ends the scene; with endSession also the session's hooks and objects.
    void EndScene(bool endSession);
    void HandleEvent(const engine::InputEvent& event);

    AppOptions options_;
    engine::Clock clock_;
    std::unique_ptr<engine::WallClock> wallClock_;
    engine::ManualWallClock* manualWallClock_ = nullptr;
    engine::script::OperationRegistry operations_;
    struct DumpSection {
        std::string name;
        std::function<nlohmann::json()> section;
        HookLifetime lifetime;
    };
    std::vector<DumpSection> dumpSections_;
    bool quitRequested_ = false;
    std::unique_ptr<Impl> impl_;
};

}  // namespace app
