// The screenshot tour: the loading screen, the main screen with a shoal and every panel of
// the catalogue, rendered in each of the game's five languages as
// DIR/<language>/<nn>_<panel>.png. A designer's tool: `deepreel --tour DIR`.
//
// Each language plays on its own fresh data folder (DIR/.data/<language>), so the five sets
// show the same game. The tour is written as a scenario script per language
// (DIR/<language>/tour.json) and run by the scenario runner, so a failing step reads exactly
// as in a scenario test and the script can be replayed by hand with --script.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace app {

struct AppOptions;

// One stop of the tour: what opens the panel, how long its animation needs before the
// picture, and what closes it again. Calls are scenario "call" steps ({"call": ..., "args"}).
struct TourStop {
    std::string name;  // the picture's name after its number
    std::vector<nlohmann::json> open;
    float settleSeconds = 0.8f;  // real seconds between the last open call and the picture
    std::vector<nlohmann::json> close;
};

// The folder name of each language, in LanguageType order.
const std::vector<std::string>& TourLanguages();
// Every panel the tour opens, in order.
const std::vector<TourStop>& TourStops();

// The scenario script of one language (LanguageType as an integer); pictures go to
// "<pictureFolder>/<nn>_<name>.png".
nlohmann::json TourScript(int language, const std::string& pictureFolder);

// Renders the tour into `directory`. Returns 0 when every language ran through, else the
// scenario runner's code of the first language that failed (the rest still run).
int RunTour(const AppOptions& options, const std::string& directory);

}  // namespace app
