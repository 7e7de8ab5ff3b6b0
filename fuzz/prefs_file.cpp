// Feeds arbitrary bytes to the preference file loader. Whatever it keeps must read
// back without trouble through every typed read, and the file it would write must
// load again cleanly into the very same text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/AppServices.h"
#include "core/prefs/PlayerPrefsUtils.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::SetLogSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::PreferenceStore store;
    store.LoadFromText(text);

    core::Services().prefs = &store;
    for (const std::string& key : store.Keys()) {
        (void)store.GetInt(key, 1);
        (void)store.GetFloat(key, 1.0f);
        (void)store.GetString(key, "d");
        (void)core::PlayerPrefsUtils::GetBool(key, true);
        (void)core::PlayerPrefsUtils::GetLong(key, 7);
        // Array counts come straight from the file.
        (void)core::PlayerPrefsUtils::GetIntArray(key);
        (void)core::PlayerPrefsUtils::GetStringArray(key);
    }
    (void)store.ToJson().dump();
    core::Services().prefs = nullptr;

    const std::string saved = store.ToFileText();
    engine::PreferenceStore again;
    if (again.LoadFromText(saved) != engine::StoreLoadOutcome::Loaded) __builtin_trap();
    if (again.ToFileText() != saved) __builtin_trap();
    return 0;
}
