// Where the tests find the shipped clips: content/audio/ of the source tree named by
// DEEPREEL_SOURCE_DIR (set by the test runner), else the working folder's.
#pragma once

#include <cstdlib>
#include <filesystem>

namespace synth::testing {

inline std::filesystem::path AudioFolder() {
    const char* root = std::getenv("DEEPREEL_SOURCE_DIR");
    return std::filesystem::path(root ? root : ".") / "content" / "audio";
}

}  // namespace synth::testing
