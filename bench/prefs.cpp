// The preference store on the game's hottest write: the money text, rewritten at
// every catch. A batch of 1,000 writes of a 60-digit amount must stay within a
// millisecond, and the write-behind must turn a steady stream of them into at
// most one file write per second.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/AppServices.h"
#include "core/prefs/Key.h"
#include "core/prefs/PlayerPrefsUtils.h"
#include "engine/storage/PreferenceStore.h"

namespace {

constexpr int kWrites = 1000;

// 1,000 different 60-digit decimal amounts, so no write is skipped as unchanged.
const std::vector<std::string>& MoneyTexts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> out;
        out.reserve(kWrites);
        for (int i = 0; i < kWrites; ++i) {
            std::string digits = std::to_string(1000000 + i);
            std::string text(60 - digits.size(), '7');
            text.front() = '9';
            text.append(digits);
            out.push_back(std::move(text));
        }
        return out;
    }();
    return texts;
}

// A data folder for one benchmark run, removed afterwards.
struct DataFolder {
    DataFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "deepreel-bench-XXXXXX").string();
        path = ::mkdtemp(pattern.data()) ? pattern : std::string(".");
    }
    ~DataFolder() {
        std::error_code ignored;
        if (path != ".") std::filesystem::remove_all(path, ignored);
    }
    std::string path;
};

// A store with the game's usual few dozen keys.
void FillTypical(engine::PreferenceStore& store) {
    for (int i = 0; i < 40; ++i) store.SetInt("counter" + std::to_string(i), i);
    store.SetString(core::Key::money, MoneyTexts().front());
}

// 1,000 money writes through PlayerPrefsUtils on a file-backed store, no frame
// in between: pure memory work.
void BM_ThousandMoneyWrites(benchmark::State& state) {
    DataFolder folder;
    engine::PreferenceStore store(folder.path);
    FillTypical(store);
    core::Services().prefs = &store;
    const auto& texts = MoneyTexts();
    for (auto _ : state) {
        for (const std::string& text : texts) {
            core::PlayerPrefsUtils::SetString(core::Key::money, text);
        }
        benchmark::ClobberMemory();
    }
    core::Services().prefs = nullptr;
    state.counters["fileWrites"] = static_cast<double>(store.FileWriteCount());
    state.SetItemsProcessed(state.iterations() * kWrites);
}
BENCHMARK(BM_ThousandMoneyWrites)->Unit(benchmark::kMicrosecond);

// Ten seconds of 60 fps frames with 17 money writes each (about 1,000 a second)
// and the write-behind step: the cost of those ten seconds, file writes included,
// and how many file writes a second that makes.
void BM_WriteBehindFrames(benchmark::State& state) {
    DataFolder folder;
    engine::PreferenceStore store(folder.path);
    FillTypical(store);
    const auto& texts = MoneyTexts();
    constexpr int kFrames = 600;
    constexpr double kFrameSeconds = 1.0 / 60.0;
    double simulatedSeconds = 0.0;
    std::size_t next = 0;
    const std::uint64_t writesBefore = store.FileWriteCount();
    for (auto _ : state) {
        for (int frame = 0; frame < kFrames; ++frame) {
            for (int i = 0; i < 17; ++i) {
                store.SetString(core::Key::money, texts[next]);
                next = (next + 1) % texts.size();
            }
            store.Step(kFrameSeconds);
        }
        simulatedSeconds += kFrames * kFrameSeconds;
    }
    const double writes = static_cast<double>(store.FileWriteCount() - writesBefore);
    state.counters["fileWritesPerSecond"] = writes / simulatedSeconds;
    if (writes > simulatedSeconds + 1.0) state.SkipWithError("write-behind did not coalesce");
}
BENCHMARK(BM_WriteBehindFrames)->Unit(benchmark::kMillisecond);

// One flush of a typical store: an atomic file write with its disk syncs.
void BM_Flush(benchmark::State& state) {
    DataFolder folder;
    engine::PreferenceStore store(folder.path);
    FillTypical(store);
    std::size_t next = 0;
    for (auto _ : state) {
        store.SetString(core::Key::money, MoneyTexts()[next++ % kWrites]);
        if (!store.Flush()) state.SkipWithError("flush failed");
    }
}
BENCHMARK(BM_Flush)->Unit(benchmark::kMicrosecond);

}  // namespace
