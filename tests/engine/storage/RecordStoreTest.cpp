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

TEST(RecordStore, EveryChangeIsWrittenAtOnceInFieldOrder) {
    testutil::TempFolder folder;
    {
        RecordStore store(folder.Path());
        EXPECT_EQ(store.LoadOutcome(), StoreLoadOutcome::Missing);
        store.Set("TaskData", {{"refreshTime", 5}, {"data", Value::array()}, {"isFinish", false}});
        EXPECT_EQ(store.FileWriteCount(), 1u);
        store.Set("IsShowSignIn", true);
        store.Set("IsShowSignIn", true);  // same value: no write
        EXPECT_EQ(store.FileWriteCount(), 2u);
        // Read back while the first store is still open: nothing waits for a flush.
        RecordStore other(folder.Path());
        EXPECT_TRUE(other.GetAs<bool>("IsShowSignIn", false));
    }
    const std::string text = engine::ReadWholeFile(folder.File("records.json")).value_or("");
    EXPECT_LT(text.find("refreshTime"), text.find("\"data\""));
    EXPECT_LT(text.find("\"data\""), text.find("isFinish"));

    RecordStore store(folder.Path());
    EXPECT_EQ(store.LoadOutcome(), StoreLoadOutcome::Loaded);
    EXPECT_EQ(store.Get("TaskData")["refreshTime"], 5);
    store.Delete("TaskData");
    EXPECT_FALSE(RecordStore(folder.Path()).Has("TaskData"));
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
        EXPECT_FALSE(store.Has("TaskData"));
    }
    EXPECT_EQ(engine::ReadWholeFile(folder.File("records.json.bad")), damaged);
    RecordStore reopened(folder.Path());
    EXPECT_EQ(reopened.LoadOutcome(), StoreLoadOutcome::Loaded);
    EXPECT_EQ(reopened.Get("SignInData")["data"], Value::array({1, 2}));
}

TEST(RecordStore, FailedWriteKeepsTheRecordAndRetries) {
    testutil::TempFolder folder;
    RecordStore store(folder.Path());
    store.Set("SignInData", SignIn(1));
    testutil::LogCapture log;
    engine::detail::FailNextAtomicWriteAt(engine::detail::AtomicWriteStage::Write);
    EXPECT_FALSE(store.Set("SignInData", SignIn(2)));
    EXPECT_EQ(store.Get("SignInData"), SignIn(2));
    EXPECT_EQ(RecordStore(folder.Path()).Get("SignInData"), SignIn(1));
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(RecordStore(folder.Path()).Get("SignInData"), SignIn(2));
}
