// Saving and loading the full game model. A save follows every purchase and
// upgrade, so it must stay well inside a frame: target <= 2 ms for SaveGameData.
//
// The model is the shipped content/gamedata.json when it exists, else a model
// filled to the shipped list sizes (12 sea points, 11 boat levels, 30 tasks, ...).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/AppServices.h"
#include "core/save/GameDataUtils.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "tests/support/SampleGameData.h"

namespace {

std::string ContentFolder() {
    if (const char* source = std::getenv("DEEPREEL_SOURCE_DIR")) {
        return std::string(source) + "/content";
    }
    return (std::filesystem::path(__FILE__).parent_path().parent_path() / "content").string();
}

// A full model, and a scratch data folder that lives as long as the program.
struct Fixture {
    Fixture() {
        engine::SetLogSink([](engine::LogLevel, std::string_view) {});
        std::string pattern =
            (std::filesystem::temp_directory_path() / "deepreel-bench-save-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
        core::Services().dataDir = folder;
        core::Services().contentDir = ContentFolder();
        if (!std::filesystem::exists(core::GameDataUtils::ContentGameDataPath()) ||
            !core::GameDataUtils::LoadContentGameData(model)) {
            model = sample::SampleGameData();
            source = "a model filled to the shipped sizes";
        }
    }
    ~Fixture() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::string folder;
    core::GameData model;
    std::string source = "content/gamedata.json";
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

void BM_EncodeGameData(benchmark::State& state) {
    const core::GameData& model = Shared().model;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string encoded = core::GameDataUtils::EncodeGameData(model);
        bytes = encoded.size();
        benchmark::DoNotOptimize(encoded.data());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
    state.SetLabel(Shared().source);
}
BENCHMARK(BM_EncodeGameData)->Unit(benchmark::kMicrosecond);

// The whole save: encode, rotate the previous save to the backup, write the new one
// to a temporary file, flush it, rename it into place and flush the folder.
void BM_SaveGameData(benchmark::State& state) {
    const core::GameData& model = Shared().model;
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::GameDataUtils::SaveGameData(model));
    }
    state.SetLabel(Shared().source);
}
BENCHMARK(BM_SaveGameData)->Unit(benchmark::kMicrosecond);

// The first save of a run reads the previous file back to check it before rotation.
void BM_FirstSaveOfARun(benchmark::State& state) {
    const core::GameData& model = Shared().model;
    const std::string bytes = core::GameDataUtils::EncodeGameData(model);
    for (auto _ : state) {
        state.PauseTiming();
        // Another process's file: this one has no record of having written it.
        engine::WriteFileAtomically(core::GameDataUtils::GameDataTotalPath(), bytes);
        state.ResumeTiming();
        benchmark::DoNotOptimize(core::GameDataUtils::SaveGameData(model));
    }
}
BENCHMARK(BM_FirstSaveOfARun)->Unit(benchmark::kMicrosecond);

void BM_LoadGameData(benchmark::State& state) {
    core::GameDataUtils::SaveGameData(Shared().model);
    for (auto _ : state) {
        core::GameData model;
        core::GameDataUtils::LoadGameData(model);
        benchmark::DoNotOptimize(model.boatData.boatLevel);
    }
}
BENCHMARK(BM_LoadGameData)->Unit(benchmark::kMicrosecond);

}  // namespace
