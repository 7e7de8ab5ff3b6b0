/*
 * Checks a store of whole JSON records by key, kept in records.json. Changes are written at most
 * once a second through Step, at once on Flush, or on closing, and a damaged file is salvaged
 * record by record with the original set aside. Get hands back a record as it is, while GetAs
 * converts it and falls back to the caller's default. Set changes the memory in either case, but
 * returns false while the file cannot be written.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/storage/RecordStore.h"
#include "engine/storage/detail/AtomicFileFaults.h"
#include "tests/engine/storage/LogCapture.h"
#include "tests/engine/storage/TempFolder.h"

using engine::RecordStore;
using engine::StoreLoadOutcome;
using Value = RecordStore::Value;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Records made here differ in index alone, so comparing whole records tells which write is seen.
Value SignIn(int index) {
    return {{"index", index}, {"signInTime", 1767225600}, {"data", Value::array({1, 2, 3})}};
}

}  // namespace

TEST(RecordStore, WholeRecordsByKeyWithTheCallersDefault) {
    RecordStore store;
    EXPECT_FALSE(store.Has("SignInData"));
    EXPECT_EQ(store.Get("SignInData", SignIn(0)), SignIn(0));
    EXPECT_TRUE(store.Get("SignInData").is_null());
    EXPECT_FALSE(store.GetAs<bool>("IsShowSignIn", false));

    EXPECT_TRUE(store.Set("SignInData", SignIn(3)));
    EXPECT_TRUE(store.Set("IsShowSignIn", true));
    EXPECT_EQ(store.Get("SignInData"), SignIn(3));
    EXPECT_TRUE(store.GetAs<bool>("IsShowSignIn", false));

    // A record that does not convert to what the caller wants gives the default.
    testutil::LogCapture log;
    EXPECT_EQ(store.GetAs<int>("SignInData", -1), -1);
    EXPECT_EQ(log.lines.size(), 1u);

    EXPECT_TRUE(store.Delete("SignInData"));
    EXPECT_FALSE(store.Has("SignInData"));
    EXPECT_TRUE(store.Has("IsShowSignIn"));
}

// A number record read as a narrower number: out of its range it is the default, not
// whatever a cast would make of it.
TEST(RecordStore, ANumberOutOfTheWantedRangeGivesTheDefault) {
    RecordStore store;
    // 3.4e45 is beyond int and float, whose largest value is about 3.4e38, but fits a double.
    // 5000000000 is beyond a 32-bit int, and -2 has no unsigned form. 2.5 lies within int's range
    // and is cut to 2.
    ASSERT_EQ(store.LoadFromText(R"({"huge": 3.4e45, "big": 5000000000, "negative": -2,
                                     "fine": 7, "real": 2.5})"),
              engine::StoreLoadOutcome::Loaded);
    testutil::LogCapture log;
    EXPECT_EQ(store.GetAs<int>("huge", -1), -1);
    EXPECT_EQ(store.GetAs<int>("big", -1), -1);
    EXPECT_EQ(store.GetAs<unsigned>("negative", 9u), 9u);
    EXPECT_EQ(store.GetAs<float>("huge", 1.0f), 1.0f);
    EXPECT_EQ(store.GetAs<int>("fine", -1), 7);
    EXPECT_EQ(store.GetAs<int>("real", -1), 2);
    EXPECT_EQ(store.GetAs<double>("huge", 0.0), 3.4e45);
    // The four lines come from huge as int and as float, big, and negative. Cutting 2.5 to 2 is
    // not reported.
    EXPECT_EQ(log.lines.size(), 4u);
}

TEST(RecordStore, ChangesAreWrittenBehindAndClosingFlushesInFieldOrder) {
    testutil::TempFolder folder;
    {
        RecordStore store(folder.Path());
        EXPECT_EQ(store.LoadOutcome(), StoreLoadOutcome::Missing);
        // The fields are not in alphabetical order, so the text checks below would fail if they
        // were stored sorted: data would come before refreshTime.
        EXPECT_TRUE(store.Set("TaskData",
                              {{"refreshTime", 5}, {"data", Value::array()}, {"isFinish", false}}));
        EXPECT_EQ(store.FileWriteCount(), 0u);
        EXPECT_TRUE(store.HasUnsavedChanges());
        store.Step(kFrame);  // the first change after a quiet second goes out at once
        EXPECT_EQ(store.FileWriteCount(), 1u);
        store.Set("IsShowSignIn", true);
        store.Step(kFrame);  // within the second: waits
        EXPECT_EQ(store.FileWriteCount(), 1u);
        // A second store reads the file, which still lacks the change waiting in the first one.
        EXPECT_FALSE(RecordStore(folder.Path()).Has("IsShowSignIn"));
    }
    // Closing wrote the pending change.
    const std::string text = engine::ReadWholeFile(folder.File("records.json")).value_or("");
    EXPECT_LT(text.find("refreshTime"), text.find("\"data\""));
    EXPECT_LT(text.find("\"data\""), text.find("isFinish"));

    RecordStore store(folder.Path());
    EXPECT_EQ(store.LoadOutcome(), StoreLoadOutcome::Loaded);
    EXPECT_TRUE(store.GetAs<bool>("IsShowSignIn", false));
    EXPECT_EQ(store.Get("TaskData")["refreshTime"], 5);
    store.Set("IsShowSignIn", true);  // same value: nothing to write
    EXPECT_FALSE(store.HasUnsavedChanges());
    store.Delete("TaskData");
    EXPECT_TRUE(store.Flush());
    EXPECT_FALSE(RecordStore(folder.Path()).Has("TaskData"));
}

// A record changed on every fish caught (the daily fishing task) must not cost a
// file write each time: one a second at most, and the last change reaches the file.
TEST(RecordStore, ARecordChangedEveryFrameIsWrittenAtMostOncePerSecond) {
    testutil::TempFolder folder;
    RecordStore store(folder.Path());
    double elapsed = 0.0;
    // Far enough back for the first write to pass the gap check.
    double lastWriteAt = -10.0;
    std::uint64_t writesBefore = 0;
    for (int frame = 0; frame < 600; ++frame) {
        for (int fish = 0; fish < 15; ++fish) {
            // 15 changes a frame for 600 frames end at 599 * 15 + 14 = 8999, the value the file
            // must hold at the end.
            store.Set("TaskData", {{"progress", frame * 15 + fish}});
        }
        store.Step(kFrame);
        elapsed += kFrame;
        if (store.FileWriteCount() != writesBefore) {
            EXPECT_GE(elapsed - lastWriteAt, RecordStore::kWriteBehindSeconds - 1e-9);
            lastWriteAt = elapsed;
            writesBefore = store.FileWriteCount();
        }
    }
    EXPECT_GE(store.FileWriteCount(), 9u);
    EXPECT_LE(store.FileWriteCount(), 11u);
    for (int frame = 0; frame < 60; ++frame) store.Step(kFrame);
    EXPECT_FALSE(store.HasUnsavedChanges());
    EXPECT_EQ(RecordStore(folder.Path()).Get("TaskData")["progress"], 8999);
}

TEST(RecordStore, DamagedFileKeepsTheCompleteRecords) {
    testutil::TempFolder folder;
    const std::string damaged =
        R"({"IsShowSignIn": true, "SignInData": {"index": 2, "data": [1, 2]}, "TaskData": {"refr)";
    ASSERT_TRUE(engine::WriteFileAtomically(folder.File("records.json"), damaged));
    testutil::LogCapture log;
    {
        RecordStore store(folder.Path());
        EXPECT_EQ(store.LoadOutcome(), StoreLoadOutcome::Damaged);
        EXPECT_EQ(log.lines.size(), 1u);
        EXPECT_TRUE(store.GetAs<bool>("IsShowSignIn", false));
        EXPECT_EQ(store.Get("SignInData")["index"], 2);
        // The text stops inside the first field name of TaskData. A record is kept complete or not
        // at all, so no empty or partial one may appear.
        EXPECT_FALSE(store.Has("TaskData"));
    }
    EXPECT_EQ(engine::ReadWholeFile(folder.File("records.json.bad")), damaged);
    RecordStore reopened(folder.Path());
    // The first store wrote the kept records by the time it closed, so this load meets a
    // well-formed file.
    EXPECT_EQ(reopened.LoadOutcome(), StoreLoadOutcome::Loaded);
    EXPECT_EQ(reopened.Get("SignInData")["data"], Value::array({1, 2}));
}

TEST(RecordStore, FailedWriteKeepsTheRecordAndRetries) {
    testutil::TempFolder folder;
    RecordStore store(folder.Path());
    store.Set("SignInData", SignIn(1));
    ASSERT_TRUE(store.Flush());
    testutil::LogCapture log;
    // Still true, because the last write went well and the failure is armed after this call.
    EXPECT_TRUE(store.Set("SignInData", SignIn(2)));
    engine::detail::FailNextAtomicWriteAt(engine::detail::AtomicWriteStage::Write);
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(log.lines.size(), 1u);
    // While the file cannot be written, changes say so but are kept in memory.
    EXPECT_FALSE(store.Set("SignInData", SignIn(3)));
    EXPECT_EQ(store.Get("SignInData"), SignIn(3));
    // The file holds the record from the first Flush; 2 and 3 exist in memory alone.
    EXPECT_EQ(RecordStore(folder.Path()).Get("SignInData"), SignIn(1));
    // Retried by the write-behind a second later.
    for (int frame = 0; frame < 61; ++frame) store.Step(kFrame);
    // One failure was armed, so the retry succeeds and writes the newest record, 3, without 2 ever
    // reaching the file. After that Set returns true again.
    EXPECT_FALSE(store.HasUnsavedChanges());
    EXPECT_EQ(RecordStore(folder.Path()).Get("SignInData"), SignIn(3));
    EXPECT_TRUE(store.Set("SignInData", SignIn(4)));
}

TEST(RecordStoreSalvage, ADamagedRecordLosesOnlyItself) {
    engine::RecordStore written;
    written.Set("SignInData", {{"index", 3}, {"data", {{{"num", 5}}, {{"num", 8}}}}});
    written.Set("TaskData", {{"refreshTime", 1767225600}, {"rewardGoldNum", 40}});
    written.Set("IsShowSignIn", true);
    std::string text = written.ToFileText();
    // Break one byte inside the middle record (they are stored in key order).
    const std::size_t inside = text.find("\"index\"");
    ASSERT_NE(inside, std::string::npos);
    // Three bytes past the opening quote is the d of index. Turned into a quote, it ends the key
    // after in, and what follows is no longer valid JSON.
    text[inside + 3] = '"';
    engine::RecordStore store;
    EXPECT_EQ(store.LoadFromText(text), engine::StoreLoadOutcome::Damaged);
    // IsShowSignIn stands before the broken record and TaskData after it, so the salvage has to
    // find where SignInData ends and go on from there.
    EXPECT_EQ(store.Get("IsShowSignIn", false), true);
    EXPECT_EQ(store.Get("TaskData", nullptr)["rewardGoldNum"], 40);
    EXPECT_FALSE(store.Has("SignInData"));
}
