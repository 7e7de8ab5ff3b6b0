// Desktop helper for UI work: reloads a layout file when it (or a file it includes)
// changes on disk, and hands the new tree to the code that shows it. A file that
// does not load is reported in one log line and the tree on screen stays as it was.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/LayoutLoader.h"

namespace engine {

class LayoutHotReload {
  public:
    // Receives every tree that loaded; typically swaps it in for the old one.
    using Apply = std::function<void(std::unique_ptr<Node>)>;

    // Watches `path`; checks the files at most once per checkIntervalSeconds of real time.
    LayoutHotReload(std::string path, Apply apply, float checkIntervalSeconds = 0.5f);

    // Loads now and applies the tree; false (logged, LastError set) when it did not load.
    bool Load();
    // Call once a frame with the real frame time. Reloads when a watched file's
    // modification time changed; returns true when a new tree was applied.
    bool Step(float realDeltaSeconds);

    const std::optional<LayoutError>& LastError() const { return lastError_; }

  private:
    struct Watched {
        std::string path;
        std::optional<std::filesystem::file_time_type> modified;  // empty: missing
    };
    static std::optional<std::filesystem::file_time_type> ModifiedTime(const std::string& path);
    bool AnyChanged() const;

    std::string path_;
    Apply apply_;
    float checkIntervalSeconds_;
    float sinceCheckSeconds_ = 0.0f;
    std::vector<Watched> watched_;
    std::optional<LayoutError> lastError_;
};

}  // namespace engine
