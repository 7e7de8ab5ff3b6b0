// A scratch data and content folder for one test, set as the app's folders while
// it runs, and a log recorder.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/AppServices.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

namespace savetest {

class ScratchFolders {
  public:
    ScratchFolders() {
        // The pattern is a plain std::string because mkdtemp writes the chosen letters over the
        // six X's in its own buffer; root_ then takes a copy that outlives it.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "deepreel-save-XXXXXX").string();
        root_ = ::mkdtemp(pattern.data());
        // Both paths are only named here, not created, so the code under test starts with neither
        // folder present.
        core::Services().dataDir = root_ + "/data";
        core::Services().contentDir = root_ + "/content";
    }
    ~ScratchFolders() {
        core::Services().dataDir.clear();
        core::Services().contentDir.clear();
        // The error_code overload reports a failed removal here instead of throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    // A copy would delete the folder while the other object still uses it.
    ScratchFolders(const ScratchFolders&) = delete;
    ScratchFolders& operator=(const ScratchFolders&) = delete;

    const std::string& Root() const { return root_; }

  private:
    std::string root_;
};

class LogRecorder {
  public:
    LogRecorder() {
        engine::SetLogVerbose(true);
        // The sink captures this, so the destructor has to put the earlier sink back before lines
        // is destroyed.
        previous_ = engine::SetLogSink(
            [this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogRecorder() {
        engine::SetLogSink(previous_);
        engine::SetLogVerbose(false);
    }
    bool Has(std::string_view text) const {
        for (const auto& line : lines) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }
    std::vector<std::string> lines;

  private:
    engine::LogSink previous_;
};

// A read that gives no value comes back as an empty string, so callers cannot tell it from an
// empty file.
inline std::string ReadOrEmpty(const std::string& path) {
    return engine::ReadWholeFile(path).value_or("");
}

}  // namespace savetest
