/*
 * Stands in for a real platform: input comes out of a queue in memory, screenshots pass to the
 * optional renderer, and saved files get a folder from the environment.
 */
#include "engine/platform/headless/HeadlessBackend.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {

HeadlessBackend::HeadlessBackend(std::unique_ptr<OffscreenRenderer> screenshots)
    : screenshots_(std::move(screenshots)) {}

bool HeadlessBackend::Open(const BackendOptions& /*options*/) {
    return true;
}

void HeadlessBackend::Close() {
    queued_.clear();
}

void HeadlessBackend::PollEvents(std::vector<InputEvent>& out) {
    // Appends to out in the order of queueing and then empties the queue, so each event is
    // delivered once.
    for (auto& event : queued_) out.push_back(std::move(event));
    queued_.clear();
}

bool HeadlessBackend::SaveScreenshot(const Scene& scene, const std::string& path, int widthPixels,
                                     int heightPixels, std::string* error) {
    if (!screenshots_) {
        if (error) *error = "this build has no software renderer for screenshots";
        return false;
    }
    return screenshots_->RenderToPng(scene, widthPixels, heightPixels, path, error);
}

std::string HeadlessBackend::PreferencePath(std::string_view /*organization*/,
                                            std::string_view application) {
    std::filesystem::path base;
    // A variable that is set but empty counts as unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = std::filesystem::path(home) / ".local" / "share";
    } else {
        return {};
    }
    const std::filesystem::path folder = base / std::string(application);
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // Creation errors are ignored because this test decides: a folder that already exists is fine,
    // and an empty string tells the caller there is none.
    if (!std::filesystem::is_directory(folder, ignored)) return {};
    return folder.string() + "/";
}

}  // namespace engine
