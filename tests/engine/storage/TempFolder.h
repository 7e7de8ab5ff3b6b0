// A fresh folder under the test temporary directory, removed with everything in
// it when the test ends.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/storage/AtomicFile.h"

namespace testutil {

class TempFolder {
  public:
    TempFolder() {
        std::string pattern = ::testing::TempDir() + "deepreel-storage-XXXXXX";
        // mkdtemp fills in the X characters in place, so it needs a writable buffer and the path
        // is copied only afterwards. ASSERT macros return a value-less return and cannot be used
        // in a constructor, hence ADD_FAILURE.
        if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        // The error_code overload reports failure without throwing, which matters in a destructor.
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would remove the same folder a second time, while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

    void Write(const std::string& name, const std::string& bytes) const {
        // A failed ASSERT leaves only this method; the calling test carries on.
        ASSERT_TRUE(engine::WriteFileAtomically(File(name), bytes));
    }
    std::string Read(const std::string& name) const {
        return engine::ReadWholeFile(File(name)).value_or("<missing>");
    }

  private:
    std::string path_;
};

}  // namespace testutil
