// Shared helpers of the text-table tests: the shipped tables and a scratch
// content folder for broken ones.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "core/AppServices.h"
#include "core/data/RecordJson.h"
#include "tests/support/TestFolder.h"

namespace langtest {

inline std::filesystem::path SourceDir() {
    const char* dir = std::getenv("DEEPREEL_SOURCE_DIR");
    // Run by hand, the binary finds the sources from this header's own path.
    return dir ? std::filesystem::path(dir)
               : std::filesystem::path(__FILE__)
                     .parent_path()
                     .parent_path()
                     .parent_path()
                     .parent_path();
}

inline std::filesystem::path ShippedContent() {
    return SourceDir() / "content";
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline core::Json ShippedTable(const std::string& resource) {
    return core::Json::parse(ReadFile(ShippedContent() / "lang" / (resource + ".json")));
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A content folder of its own for each test, set as the app's content folder
// for the test's life.
class ScratchContent : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = testsupport::TestFolder("deepreel_lang_" + std::string(info->test_suite_name()) +
                                       "_" + info->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "lang");
        previous_ = core::Services().contentDir;
        core::Services().contentDir = dir_.string();
    }
    void TearDown() override {
        core::Services().contentDir = previous_;
        std::filesystem::remove_all(dir_);
    }
    void WriteTable(const std::string& resource, const std::string& text) {
        WriteFile(dir_ / "lang" / (resource + ".json"), text);
    }
    void WriteTable(const std::string& resource, const core::Json& table) {
        WriteTable(resource, table.dump());
    }

    std::filesystem::path dir_;

  private:
    std::string previous_;
};

}  // namespace langtest
