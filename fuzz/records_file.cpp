// Feeds arbitrary bytes to the record file loader. Whatever it keeps must convert
// (or fail to convert) without trouble, and the file it would write must load
// again cleanly into the very same text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/RecordStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::SetLogSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::RecordStore store;
    store.LoadFromText(text);

    for (const std::string& key : store.Keys()) {
        (void)store.GetAs<bool>(key, false);
        (void)store.GetAs<int>(key, 0);
        (void)store.GetAs<std::string>(key, "");
        (void)store.GetAs<std::vector<std::int64_t>>(key, {});
    }
    (void)store.ToJson().dump();

    const std::string saved = store.ToFileText();
    engine::RecordStore again;
    if (again.LoadFromText(saved) != engine::StoreLoadOutcome::Loaded) __builtin_trap();
    if (again.ToFileText() != saved) __builtin_trap();
    return 0;
}
