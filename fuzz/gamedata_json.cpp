// Feeds arbitrary text to the game-data JSON reader, over a full model as a save
// is laid over the shipped content. Whatever it keeps must write out and read
// back into the very same model, and the written text must be valid JSON.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/data/GameDataJson.h"
#include "engine/core/Log.h"
#include "tests/support/SampleGameData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::SetLogSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    static const core::GameData sample = sample::SampleGameData();

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    core::GameData model = sample;
    if (!core::OverlayGameDataJsonText(model, text, "fuzz")) {
        if (!(model == sample)) __builtin_trap();  // refused text must change nothing
        return 0;
    }
    const std::string written = core::GameDataToJsonText(model);
    core::GameData reread;
    if (!core::OverlayGameDataJsonText(reread, written, "fuzz") || !(reread == model)) {
        __builtin_trap();
    }
    return 0;
}
