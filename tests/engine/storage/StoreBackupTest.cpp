// Both stores fall back to their previous good copy when their file is missing or
// holds nothing readable, and keep whatever they can of a partly damaged one.
#include <gtest/gtest.h>

#include <string>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/RecordStore.h"
#include "tests/engine/storage/LogCapture.h"
#include "tests/engine/storage/TempFolder.h"

namespace {

using engine::StoreLoadOutcome;

struct Case {
    const char* what;
    const char* file;  // nullptr: missing
    int expected;      // the value a start reads
};

TEST(StoreBackup, AMissingOrUnreadableFileFallsBackToItsPreviousCopy) {
    const Case cases[] = {
        {"missing", nullptr, 7},
        {"garbage", "\x01\x02 not json at all", 7},
        {"cut before any entry", "{\"int\": {\"gen", 7},
        {"whole", "{\"int\": {\"generation\": 8}}", 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testutil::TempFolder folder;
        testutil::LogCapture log;
        folder.Write("prefs.json.bak", R"({"int": {"generation": 7}})");
        folder.Write("records.json.bak", R"({"generation": 7})");
        if (c.file) {
            folder.Write("prefs.json", c.file);
            folder.Write("records.json", c.file == std::string("{\"int\": {\"generation\": 8}}")
                                             ? R"({"generation": 8})"
                                             : c.file);
        }
        engine::PreferenceStore prefs(folder.Path());
        engine::RecordStore records(folder.Path());
        EXPECT_EQ(prefs.GetInt("generation"), c.expected);
        EXPECT_EQ(records.GetAs<int>("generation", 0), c.expected);
        // The good copy is not touched; a missing file is written again from it.
        EXPECT_EQ(folder.Read("prefs.json.bak"), R"({"int": {"generation": 7}})");
        if (!c.file) {
            EXPECT_TRUE(prefs.HasUnsavedChanges());
            EXPECT_TRUE(records.HasUnsavedChanges());
        }
    }
}

TEST(StoreBackup, APartlyReadableFileKeepsItsOwnEntries) {
    testutil::TempFolder folder;
    testutil::LogCapture log;
    folder.Write("prefs.json.bak", R"({"int": {"generation": 7, "other": 1}})");
    folder.Write("prefs.json", R"({"int": {"generation": 9, "oth)");
    engine::PreferenceStore prefs(folder.Path());
    EXPECT_EQ(prefs.LoadOutcome(), StoreLoadOutcome::Damaged);
    EXPECT_EQ(prefs.GetInt("generation"), 9);
    EXPECT_FALSE(prefs.HasKey("other"));
}

}  // namespace
