/*
 * Starts a helper process that saves numbered models, kills it after a random delay and inspects
 * what it left, 200 times over in the same scratch folder. The folder is kept between runs, so
 * each helper continues from the generation it finds on disk, and lastGeneration carries the last
 * one loaded into the next run's check. A run first examines the raw files, then loads them as a
 * start would.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "core/save/GameDataUtils.h"
#include "tests/support/CrashModel.h"
#include "tests/support/SaveTestSupport.h"

// A process saving in a loop is killed at random moments. After each kill the
// files on disk must load as one complete generation, the last or the one before,
// and never go back past what an earlier start already saw.
TEST(SaveCrashSafety, KilledWhileSavingAlwaysLeavesACompleteSave) {
    savetest::ScratchFolders folders;
    savetest::LogRecorder quiet;
    const std::string save = core::GameDataUtils::GameDataTotalPath();
    const std::string backup = core::GameDataUtils::GameDataBackupPath();
    std::mt19937 random(20240601);
    const int slowdown = savetest::HelperSlowdown();
    // With a slowdown of 1 the kill comes 0.5 to 12 ms after the start; a factor of 3 stretches
    // that to 1.5 to 36 ms.
    std::uniform_int_distribution<int> delayUs(500 * slowdown, 12000 * slowdown);

    int lastGeneration = 0;
    int fromBackup = 0;
    int cutMidWrite = 0;
    for (int run = 0; run < 200; ++run) {
        const pid_t child =
            savetest::StartHelperProcess(SAVE_LOOP_HELPER, core::Services().dataDir);
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the helper stopped on its own in run " << run;
        if (std::filesystem::exists(save + ".tmp")) ++cutMidWrite;

        for (const std::string& path : {save, backup}) {
            // Either file may be absent: neither exists before the first save, and a backup needs
            // a second one.
            if (!std::filesystem::exists(path)) continue;
            std::string why;
            EXPECT_TRUE(core::GameDataUtils::IsLoadableSave(savetest::ReadOrEmpty(path), &why))
                << path << " is damaged after run " << run << ": " << why;
        }
        // A file here would mean that a helper found the save damaged when it came to replace it.
        EXPECT_FALSE(std::filesystem::exists(core::GameDataUtils::GameDataDamagedPath()));

        core::GameData loaded;
        core::GameDataSource source = core::GameDataSource::None;
        core::GameDataUtils::LoadGameData(loaded, &source);
        if (source == core::GameDataSource::None) {
            EXPECT_EQ(lastGeneration, 0) << "a save was lost in run " << run;
            continue;
        }
        if (source == core::GameDataSource::Backup) ++fromBackup;
        EXPECT_TRUE(savetest::IsCrashModel(loaded)) << "a mixed or partial model in run " << run;
        // Equal is allowed: a helper that loaded 40 and was killed before saving 41 leaves 40.
        EXPECT_GE(loaded.boatData.boatLevel, lastGeneration) << "went back in run " << run;
        lastGeneration = loaded.boatData.boatLevel;
    }
    // Without this, runs that were all killed before their first save would pass.
    EXPECT_GT(lastGeneration, 0);
    std::printf("[ info ] %d generations saved; %d starts read the backup; %d kills cut a write\n",
                lastGeneration, fromBackup, cutMidWrite);
}
