/*
 * Starts a helper process, kills it after a random delay and opens the stores on whatever it left,
 * 150 times over the same folder. The files are the only link between the two processes, so each
 * round first notes which commit files remain and then compares the generation numbers that the
 * stores return.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "core/prefs/GameStores.h"
#include "core/save/GameDataUtils.h"
#include "engine/storage/CommitJournal.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/RecordStore.h"
#include "tests/support/CrashModel.h"
#include "tests/support/SaveTestSupport.h"

// A process committing the save, a preference and a record in a loop is killed at
// random moments. After each kill the next start (which recovers the commit cut
// short) finds all three at one generation, never a mix, and never older than
// what an earlier start saw.
TEST(CommitCrashSafety, KilledWhileCommittingLeavesTheThreeFilesAtOneGeneration) {
    savetest::ScratchFolders folders;
    savetest::LogRecorder quiet;
    const std::string dataDir = core::Services().dataDir;
    std::filesystem::create_directories(dataDir);
    // The fixed seed repeats the delays, but where in a commit the kill lands still depends on
    // scheduling.
    std::mt19937 random(20240611);
    const int slowdown = savetest::HelperSlowdown();
    // From 0.5 to 15 ms, stretched by the slowdown: a factor of 4 gives 2 to 60 ms.
    std::uniform_int_distribution<int> delayUs(500 * slowdown, 15000 * slowdown);

    int lastGeneration = 0;
    int cutAfterCommitPoint = 0;
    int cutBeforeCommitPoint = 0;
    for (int run = 0; run < 150; ++run) {
        const pid_t child = savetest::StartHelperProcess(COMMIT_LOOP_HELPER, dataDir);
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so nothing writes to the files while they are
        // examined.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the helper stopped on its own in run " << run;

        // Must be looked at before GameStores is built, because recovery removes the journal.
        const bool journal = engine::PathExists(engine::CommitJournalPath(dataDir));
        const bool newFiles = engine::PathExists(dataDir + "/prefs.json.new") ||
                              engine::PathExists(dataDir + "/records.json.new");
        if (journal) ++cutAfterCommitPoint;
        if (!journal && newFiles) ++cutBeforeCommitPoint;

        core::GameStores stores(dataDir);  // recovers, then loads
        const int prefs = stores.Prefs().GetInt("generation", 0);
        const int records = stores.Records().GetAs<int>("generation", 0);
        core::GameData loaded;
        core::GameDataSource source = core::GameDataSource::None;
        core::GameDataUtils::LoadGameData(loaded, &source);
        // The boat level serves as the save's generation. Without a save it counts as 0, like the
        // defaults of the other two.
        const int save = source == core::GameDataSource::None ? 0 : loaded.boatData.boatLevel;
        EXPECT_NE(source, core::GameDataSource::Backup) << "run " << run;
        if (save != 0) {
            EXPECT_TRUE(savetest::IsCrashModel(loaded)) << "run " << run;
        }
        EXPECT_EQ(prefs, save) << "preferences and save apart after run " << run;
        EXPECT_EQ(records, save) << "records and save apart after run " << run;
        // Equal is allowed, since the kill may come before another commit is complete.
        EXPECT_GE(save, lastGeneration) << "went back in run " << run;
        EXPECT_FALSE(engine::PathExists(engine::CommitJournalPath(dataDir)));
        lastGeneration = save;
    }
    // If nothing were ever committed, the comparisons above would all hold at 0.
    EXPECT_GT(lastGeneration, 0);
    std::printf("[ info ] %d generations committed; %d kills after a commit point, %d before one\n",
                lastGeneration, cutAfterCommitPoint, cutBeforeCommitPoint);
}
