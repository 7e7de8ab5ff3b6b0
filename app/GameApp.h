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
}  // namespace engine

namespace app {

struct AppOptions {
    bool headless = false;
    bool dev = false;                      // development keys and tools
    std::string dataDir;                   // empty: the platform's per-user folder
    std::string contentDir;                // empty: the shipped content folder
    std::string scriptPath;                // scenario to run (scenario runner)
    std::string adsMode = "always";        // always | never | flaky | slow
    std::optional<std::uint64_t> seed;     // random seed; default from the wall clock
    std::optional<double> wallClock;       // Unix seconds; set = manual wall clock
    std::optional<float> frameSeconds;     // fixed frame time; headless default 1/60
    std::optional<double> quitAfterSeconds;  // windowed runs that end by themselves
    int windowWidth = 540;
    int windowHeight = 960;
};

enum class PointerPhase { Down, Move, Up };

class GameApp {
public:
    explicit GameApp(AppOptions options);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // Opens the backend and starts the game on its data folder. On failure logs
    // one line and returns false.
    bool Start();

    // Runs one frame of realDeltaSeconds: input, scene and game steps, tweens,
    // physics, deferred destruction, then drawing (windowed or when a screenshot
    // is pending).
    void Frame(float realDeltaSeconds);

    // The interactive loop: frames capped at the target frame rate until the
    // window closes (or quitAfterSeconds passes). Returns the exit code.
    int RunLoop();

    // Closes the game as a real close does (stores flushed) and starts it again on
    // the same data folder, keeping clocks and options.
    void Restart();

    // Flushes every store and closes the backend. Safe to call twice.
    void Shutdown();

    // Input as a player gives it, routed through the scene's hit testing.
    void Pointer(PointerPhase phase, engine::Vec2 canvasPosition, int pointerId = 0);
    void Key(std::string_view keyName);

    // Renders the current frame with the software renderer into a PNG.
    bool Screenshot(const std::string& path);

    // The full state as the scenario runner's dump writes it (without "calls").
    nlohmann::json Dump() const;
    // Later modules add their part of the dump ("prefs", "records", "gameData",
    // "runtime", "ui"); the value is computed when a dump is made.
    void AddDumpSection(std::string name, std::function<nlohmann::json()> section);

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

private:
    struct Impl;
    AppOptions options_;
    engine::Clock clock_;
    std::unique_ptr<engine::WallClock> wallClock_;
    engine::ManualWallClock* manualWallClock_ = nullptr;
    engine::script::OperationRegistry operations_;
    std::vector<std::pair<std::string, std::function<nlohmann::json()>>> dumpSections_;
    bool quitRequested_ = false;
    std::unique_ptr<Impl> impl_;
};

}  // namespace app
