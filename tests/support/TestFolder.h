// A scratch folder under the system's temporary folder, named for one test and this process:
// two runs of the suite at once (two builds on one machine) must not wipe each other's files.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace testsupport {

inline std::filesystem::path TestFolder(const std::string& name) {
    return std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
}

}  // namespace testsupport
