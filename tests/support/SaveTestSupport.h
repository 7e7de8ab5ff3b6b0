// A scratch data and content folder for one test, set as the app's folders while
// it runs, and a log recorder.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/AppServices.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

extern char** environ;

namespace savetest {

class ScratchFolders {
  public:
    ScratchFolders() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "deepreel-save-XXXXXX").string();
        root_ = ::mkdtemp(pattern.data());
        core::Services().dataDir = root_ + "/data";
        core::Services().contentDir = root_ + "/content";
    }
    ~ScratchFolders() {
        core::Services().dataDir.clear();
        core::Services().contentDir.clear();
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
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

// Starts a helper program on a data folder with its log sent to /dev/null; returns its
// process id, or -1. It is told to stop by itself after 10 s, so a helper never
// outlives its test by much even if nobody kills it. A cross-built test starts its
// helper through the same emulator that runs the test (HELPER_EMULATOR); a kill
// of the emulator's process ends the helper inside it just as abruptly.
inline pid_t StartHelperProcess(const std::string& programPath, const std::string& dataDir) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
#ifdef HELPER_EMULATOR
    std::string emulator = HELPER_EMULATOR;
#else
    std::string emulator;
#endif
    std::string program = programPath;
    std::string folder = dataDir;
    std::string seconds = "10";
    std::vector<char*> argv;
    if (!emulator.empty()) argv.push_back(emulator.data());
    argv.insert(argv.end(), {program.data(), folder.data(), seconds.data(), nullptr});
    pid_t child = -1;
    const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0 ? child : -1;
}

// How many times longer a helper takes to start and to save than on this machine:
// an emulated one (qemu for arm64, about 150 ms to its first save against a few ms
// here) needs the moments it is killed at stretched by as much to be cut mid-save.
inline int HelperSlowdown() {
#ifdef HELPER_EMULATOR
    return std::string_view(HELPER_EMULATOR).empty() ? 1 : 25;
#else
    return 1;
#endif
}

inline std::string ReadOrEmpty(const std::string& path) {
    return engine::ReadWholeFile(path).value_or("");
}

}  // namespace savetest
