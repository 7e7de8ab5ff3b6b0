// Feeds arbitrary bytes to the save-file reader. A stream it accepts must lay over
// a model without trouble, and the model must then save and load again into the
// very same model. (The JSON inside is explored in depth by fuzz_gamedata_json;
// a small base model keeps this one fast.)
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/data/GameDataJson.h"
#include "core/save/GameDataUtils.h"
#include "core/save/NrbfStream.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::SetLogSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;

    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const bool loadable = core::GameDataUtils::IsLoadableSave(bytes);
    const auto text = core::ReadNrbfString(bytes);
    if (!text) {
        if (loadable) __builtin_trap();  // the cheap check must never pass what fails
        return 0;
    }
    // A loadable save always lays over a model; a JSON object that lacks what a save
    // holds lays over one too, but is not loadable.
    core::GameData model;
    const bool laid = core::OverlayGameDataJsonText(model, *text, "fuzz");
    if (loadable && !laid) __builtin_trap();
    if (!laid) return 0;

    const auto again = core::ReadNrbfString(core::GameDataUtils::EncodeGameData(model));
    if (!again) __builtin_trap();
    core::GameData reread;
    if (!core::OverlayGameDataJsonText(reread, *again, "fuzz") || !(reread == model)) {
        __builtin_trap();
    }
    return 0;
}
