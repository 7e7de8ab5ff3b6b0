// The app-wide services the game's static helpers reach (PlayerPrefsUtils,
// BaseUtils, GameDataUtils): the clocks, the random generator, the stores and the
// folders. The app fills this in at start and clears it at shutdown; tests fill
// in what they use. Main thread only.
#pragma once

#include <string>

namespace engine {
class Clock;
class WallClock;
class Random;
class PreferenceStore;
class RecordStore;
}  // namespace engine

namespace core {

class StoreCommits;

struct AppServices {
    engine::Clock* clock = nullptr;
    engine::WallClock* wallClock = nullptr;
    engine::Random* random = nullptr;
    engine::PreferenceStore* prefs = nullptr;
    engine::RecordStore* records = nullptr;
    // The writer of the save, prefs and records as one commit; nullptr without the
    // app's stores, and the save is then written at once.
    StoreCommits* commits = nullptr;
    std::string dataDir;     // the player's data folder (save file, prefs, records)
    std::string contentDir;  // the shipped content folder (gamedata.json, lang/, art/)
};

// The one instance.
inline AppServices& Services() {
    static AppServices services;
    return services;
}

}  // namespace core
