/*
 * Polls the modification times of the files the last load read and rebuilds the tree when one
 * differs. Load records those files and times whether or not it succeeded; Step adds up frame time
 * and compares them once per interval. Until Load has run once the watch list is empty, so Step
 * reloads nothing.
 */
#include "engine/scene/LayoutHotReload.h"

#include "engine/core/Log.h"

namespace engine {

LayoutHotReload::LayoutHotReload(std::string path, Apply apply, float checkIntervalSeconds)
    : path_(std::move(path)),
      apply_(std::move(apply)),
      checkIntervalSeconds_(checkIntervalSeconds) {}

std::optional<std::filesystem::file_time_type> LayoutHotReload::ModifiedTime(
    const std::string& path) {
    std::error_code ec;
    const auto time = std::filesystem::last_write_time(path, ec);
    if (ec) return std::nullopt;
    return time;
}

bool LayoutHotReload::AnyChanged() const {
    for (const Watched& watched : watched_) {
        // Two empty times are equal, so a file that stays missing is no change, while one that
        // appears, vanishes or gets an older time is.
        if (ModifiedTime(watched.path) != watched.modified) return true;
    }
    return false;
}

bool LayoutHotReload::Load() {
    LayoutResult result = LoadLayoutFile(path_);
    // Watch what this attempt read, so a broken file is retried only once it changes
    // again instead of logging every interval.
    watched_.clear();
    std::vector<std::string> files = result.files;
    if (files.empty()) files.push_back(path_);
    for (std::string& file : files) {
        auto modified = ModifiedTime(file);
        watched_.push_back({std::move(file), modified});
    }
    if (!result.Ok()) {
        lastError_ = result.error;
        LogWarning(result.error ? result.error->ToString() : path_ + ": did not load");
        return false;
    }
    lastError_.reset();
    if (apply_) apply_(std::move(result.root));
    return true;
}

bool LayoutHotReload::Step(float realDeltaSeconds) {
    sinceCheckSeconds_ += realDeltaSeconds;
    if (sinceCheckSeconds_ < checkIntervalSeconds_) return false;
    sinceCheckSeconds_ = 0.0f;
    if (!AnyChanged()) return false;
    return Load();
}

}  // namespace engine
