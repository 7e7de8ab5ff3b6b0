// Child process of the crash-safety test: continues from the save in the data
// folder given as its argument and saves one generation after another until it
// is killed, or until the given number of seconds has passed.
//
//   save_loop_helper DATA_DIR SECONDS
#include <chrono>
#include <cstdlib>
#include <string>

#include "core/AppServices.h"
#include "core/save/GameDataUtils.h"
#include "tests/support/CrashModel.h"

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    core::Services().dataDir = argv[1];
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(argv[2]));

    core::GameData loaded;
    core::GameDataSource source = core::GameDataSource::None;
    core::GameDataUtils::LoadGameData(loaded, &source);
    int generation = source == core::GameDataSource::None ? 0 : loaded.boatData.boatLevel;
    while (std::chrono::steady_clock::now() < deadline) {
        if (!core::GameDataUtils::SaveGameData(savetest::CrashModel(++generation))) return 1;
    }
    return 0;
}
