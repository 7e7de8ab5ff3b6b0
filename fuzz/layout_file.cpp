// Feeds arbitrary text to the layout loader. It must return a tree or an error line,
// never both and never neither, and never crash. Includes point nowhere here, so
// they take the error path.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/scene/LayoutLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::SetLogSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::LayoutResult result =
        engine::LoadLayoutText(text, "fuzz.json", std::string("/nonexistent-layout-dir"));
    if (result.Ok() == result.error.has_value()) __builtin_trap();
    if (result.error && result.error->ToString().empty()) __builtin_trap();
    if (result.Ok() && !engine::FindMissingPaths(*result.root, {""}).empty()) __builtin_trap();
    return 0;
}
