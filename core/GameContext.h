// What the "Game" scene object needs from the app around it: the scene with its
// runners (tweens, tasks, physics, pointer routing and keys are services of the
// scene), the clocks, the operation registry scripts call into, and the options
// that change behaviour. Filled in by the app when it installs the game.
#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class Scene;
class Clock;
class WallClock;
namespace script {
class OperationRegistry;
}
}  // namespace engine

namespace core {

struct GameContext {
    engine::Scene* scene = nullptr;
    engine::Clock* clock = nullptr;
    engine::WallClock* wallClock = nullptr;
    engine::script::OperationRegistry* operations = nullptr;
    bool dev = false;                // development keys ("0", "1", "9") work only then
    std::string adsMode = "always";  // the desktop ad network's behaviour
    // False: the stories and the one-off hints count as seen and never show by themselves.
    // The app sets it from its options (on by default); a bare context, as tests make, has it
    // off, so a test of another feature is not covered by the opening story.
    bool guides = false;
    // False: the bag's boost offers never come by themselves (a script can still make one).
    bool adsGainOffers = true;
    // Closes the game as a real close does (stores flushed); empty in bare test scenes.
    std::function<void()> requestQuit;
    // Adds a part to the scenario dump ("runtime", "ui", "gameData").
    std::function<void(std::string, std::function<nlohmann::json()>)> addDumpSection;
};

}  // namespace core
