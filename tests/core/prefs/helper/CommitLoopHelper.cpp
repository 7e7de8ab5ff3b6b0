// Child process of the commit crash test: opens the stores on the data folder
// given as its argument and commits one generation after another of the save, a
// preference and a record, all three holding the same number, until it is killed
// or the given number of seconds has passed.
//
//   commit_loop_helper DATA_DIR SECONDS
#include <chrono>
#include <cstdlib>
#include <string>

#include "core/AppServices.h"
#include "core/prefs/GameStores.h"
#include "core/save/GameDataUtils.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/RecordStore.h"
#include "tests/support/CrashModel.h"

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    core::Services().dataDir = argv[1];
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(argv[2]));

    core::GameStores stores(argv[1]);
    int generation = stores.Prefs().GetInt("generation", 0);
    core::GameData model;
    while (std::chrono::steady_clock::now() < deadline) {
        ++generation;
        model = savetest::CrashModel(generation);
        stores.Prefs().SetInt("generation", generation);
        stores.Records().Set("generation", generation);
        stores.RequestSave(model);
        stores.Step(0.0);
        if (stores.HasUnsavedChanges()) return 1;
    }
    return 0;
}
