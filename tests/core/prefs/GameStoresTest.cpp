#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>

#include "core/AppServices.h"
#include "core/PendingChanges.h"
#include "core/prefs/GameStores.h"
#include "core/prefs/Key.h"
#include "core/prefs/PlayerPrefsUtils.h"
#include "core/prefs/StoreCommits.h"
#include "core/records/Records.h"
#include "core/save/GameDataUtils.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/RecordStore.h"
#include "engine/storage/detail/AtomicFileFaults.h"

namespace {

std::string MakeFolder() {
    std::string pattern = ::testing::TempDir() + "deepreel-stores-XXXXXX";
    // mkdtemp replaces the six X characters in place, so pattern holds the real path afterwards;
    // on failure the empty string stops the test at its first assertion.
    return ::mkdtemp(pattern.data()) ? pattern : std::string();
}

}  // namespace

// A close and a new start on the same folder: everything set before the close is
// back, though no frame ever ran the write-behind.
TEST(GameStores, ClosingAndReopeningKeepsEveryChange) {
    const std::string folder = MakeFolder();
    ASSERT_FALSE(folder.empty());
    {
        core::GameStores stores(folder);
        EXPECT_EQ(core::Services().prefs, &stores.Prefs());
        core::PlayerPrefsUtils::SetString(core::Key::money, "123456789012345678901234567890");
        core::PlayerPrefsUtils::SetBool(core::Key::isFirstGame, false);
        core::SaveRecord(core::Key::IsShowSignIn, true);
    }
    EXPECT_EQ(core::Services().prefs, nullptr);
    EXPECT_EQ(core::Services().records, nullptr);
    {
        core::GameStores stores(folder);
        EXPECT_EQ(core::PlayerPrefsUtils::GetString(core::Key::money, "0"),
                  "123456789012345678901234567890");
        EXPECT_FALSE(core::PlayerPrefsUtils::GetBool(core::Key::isFirstGame, true));
        EXPECT_TRUE(core::LoadRecord(core::Key::IsShowSignIn, false));
        EXPECT_EQ(stores.DumpPrefs()["isFirstGameBool"], "False");
        EXPECT_EQ(stores.DumpRecords()["IsShowSignIn"], true);
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

namespace {

// A data folder with the stores open on it, published as the app does.
struct OpenStores {
    OpenStores() : folder(MakeFolder()) {
        core::Services().dataDir = folder;
        stores = std::make_unique<core::GameStores>(folder);
    }
    ~OpenStores() {
        engine::detail::FailNextAtomicWriteAt(engine::detail::AtomicWriteStage::None);
        stores.reset();
        core::Services().dataDir.clear();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    // What a start on the folder would read now.
    std::tuple<int, int, int> OnDisk() const {
        const std::string prefs = engine::ReadWholeFile(folder + "/prefs.json").value_or("");
        engine::PreferenceStore readPrefs;
        readPrefs.LoadFromText(prefs);
        engine::RecordStore readRecords;
        readRecords.LoadFromText(engine::ReadWholeFile(folder + "/records.json").value_or(""));
        core::GameData save;
        core::GameDataUtils::LoadGameData(save);
        return {readPrefs.GetInt("generation"), readRecords.GetAs<int>("generation", 0),
                save.boatData.boatLevel};
    }
    void Change(int generation) {
        model.boatData.boatLevel = generation;
        core::PlayerPrefsUtils::SetInt("generation", generation);
        core::SaveRecord("generation", generation);
        core::Services().commits->RequestSave(model);
    }

    std::string folder;
    std::unique_ptr<core::GameStores> stores;
    core::GameData model;
};

constexpr double kFrame = 1.0 / 60.0;

}  // namespace

// The save goes out at the end of the frame it was asked in, with every pending
// preference and record; preference changes alone wait for the write-behind.
TEST(GameStores, ASaveTakesThePendingPreferencesAlongAtTheEndOfItsFrame) {
    OpenStores open;
    open.Change(1);
    open.stores->Step(kFrame);
    EXPECT_EQ(open.OnDisk(), std::make_tuple(1, 1, 1));
    EXPECT_TRUE(engine::ReadWholeFile(open.folder + "/prefs.json.bak").has_value() == false);

    core::PlayerPrefsUtils::SetInt("generation", 2);
    open.stores->Step(kFrame);
    EXPECT_EQ(std::get<0>(open.OnDisk()), 1) << "a preference alone waits for its second";
    for (int frame = 0; frame < 60; ++frame) open.stores->Step(kFrame);
    EXPECT_EQ(std::get<0>(open.OnDisk()), 2);
    EXPECT_FALSE(open.stores->HasUnsavedChanges());
    // The previous preferences are kept as the backup.
    engine::PreferenceStore previous;
    previous.LoadFromText(engine::ReadWholeFile(open.folder + "/prefs.json.bak").value_or(""));
    EXPECT_EQ(previous.GetInt("generation"), 1);
}

// A change made in steps on a timeline (registered as pending) holds the stores:
// its first step's save waits, however long, until the last step is made, and then
// both go out together; so a kill between the steps keeps neither.
TEST(GameStores, APendingChangeHoldsTheCommitsUntilItIsMade) {
    OpenStores open;
    {
        core::PendingChanges pending;
        open.Change(5);  // the first step, saved
        const auto last = pending.Register("second step", [&open] { open.Change(6); });
        for (int frame = 0; frame < 180; ++frame) open.stores->Step(kFrame);
        EXPECT_EQ(open.OnDisk(), std::make_tuple(0, 0, 1))
            << "nothing of the first step reached the disk on its own (no save yet: level 1)";
        pending.Complete(last);
        open.stores->Step(kFrame);
        EXPECT_EQ(open.OnDisk(), std::make_tuple(6, 6, 6));
        // A change dropped unmade (its game went away) lets the stores go too.
        pending.Register("dropped", [] {});
    }
    open.Change(7);
    open.stores->Step(kFrame);
    EXPECT_EQ(open.OnDisk(), std::make_tuple(7, 7, 7));
}

// A full disk: nothing on disk moves ahead of the rest, the changes stay in memory,
// the commit is retried once a second, and the failure is announced once per run.
TEST(GameStores, AFailedCommitChangesNothingAndIsRetriedOnceASecond) {
    OpenStores open;
    open.Change(1);
    open.stores->Step(kFrame);
    ASSERT_EQ(open.OnDisk(), std::make_tuple(1, 1, 1));

    for (const auto stage :
         {engine::detail::AtomicWriteStage::Write, engine::detail::AtomicWriteStage::Open}) {
        const auto before = open.OnDisk();
        engine::detail::FailAtomicWritesAt(stage, 0, -1);
        open.Change(2);
        open.stores->Step(kFrame);
        EXPECT_TRUE(open.stores->CommitsFailing());
        EXPECT_EQ(open.OnDisk(), before);
        EXPECT_TRUE(open.stores->HasUnsavedChanges());
        for (int frame = 0; frame < 200; ++frame) {
            open.Change(3 + frame);
            open.stores->Step(kFrame);
        }
        EXPECT_EQ(open.stores->FailureRuns(),
                  stage == engine::detail::AtomicWriteStage::Write ? 1u : 2u);
        EXPECT_EQ(open.OnDisk(), before);

        // Space again: not retried within the second of the last attempt, then all at once.
        engine::detail::FailNextAtomicWriteAt(engine::detail::AtomicWriteStage::None);
        open.Change(500);
        int frames = 0;
        while (open.stores->CommitsFailing() && frames < 120) {
            open.stores->Step(kFrame);
            ++frames;
        }
        EXPECT_FALSE(open.stores->CommitsFailing());
        EXPECT_GT(frames, 1) << "retried at once instead of after its second";
        EXPECT_LE(frames, 61);
        EXPECT_EQ(open.OnDisk(), std::make_tuple(500, 500, 500));
        EXPECT_FALSE(open.stores->HasUnsavedChanges());
    }
}
