// The real game, headless, played by a program: frames, sweeps over the sea, named
// operations, and time away that passes on the wall clock while the game is closed.
//
// Everything a strategy does goes through the operations the game registers for
// scripts ("SeaManager.GoNextPoint") and through the pointer, as the scenario runner
// does, so the rules played are the shipped ones. One driver per process: the game
// keeps live managers in globals.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace app {
class GameApp;
}

namespace balance {

struct DriverOptions {
    std::uint64_t seed = 1;
    double wallClockUnixSeconds = 1767254400.0;  // 2026-01-01 08:00 UTC
    float frameSeconds = 1.0f / 30.0f;
    std::string adsMode = "always";
    std::string dataDir;     // a fresh folder the driver may fill and remove
    std::string contentDir;  // empty: the shipped content
    bool window = false;     // a desktop window (under Xvfb in CI) instead of headless
};

class GameDriver {
  public:
    explicit GameDriver(DriverOptions options);
    ~GameDriver();
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;

    // Starts the app and runs frames until the game scene is up. False if it did not start.
    bool Start();

    // Calls a registered operation; throws engine::script::OperationError when it is unknown.
    nlohmann::json Call(const std::string& operation,
                        nlohmann::json args = nlohmann::json::array());
    bool Has(const std::string& operation) const;

    // Runs frames covering `seconds` of real time.
    void Run(double seconds);
    // Rakes the sea in the scenario runner's zig-zag for `seconds` (pointer down, a move
    // each frame, up), starting in open water.
    void Sweep(double seconds);
    // One finger stroke from `from` to `to` (canvas units) over `seconds`: down, a move
    // each frame, up.
    void Stroke(float fromX, float fromY, float toX, float toY, double seconds);
    // Closes the game, lets `seconds` pass on the wall clock and opens it again; the
    // game's own checks (offline earnings, the calendar day) run as it starts.
    void Away(double seconds);

    // Renders the current frame to a PNG; false when it could not be written.
    bool Screenshot(const std::string& path);

    // The state as a scenario dump has it ("gameData", "runtime", "prefs", ...).
    nlohmann::json State() const;

    // Seconds of real time played in frames so far (time away not counted).
    double PlayedSeconds() const { return playedSeconds_; }
    double WallClock() const;

  private:
    void WaitForGameScene();

    DriverOptions options_;
    std::unique_ptr<app::GameApp> app_;
    double playedSeconds_ = 0.0;
    float sweepPhase_ = 1.0f;
};

// Money as the game prints it (decimal text) to a double; 0 for anything else.
double MoneyValue(const nlohmann::json& text);

}  // namespace balance
