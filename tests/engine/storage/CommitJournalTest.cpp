/*
 * Checks that several files are replaced together or not at all, even when a write fails or the
 * process stops halfway. A commit writes its new texts as .new files, then a journal, and from
 * there on it counts as made: old files move to their keep places, new ones move in, and the
 * journal goes last. The tests either arm a write failure inside CommitFiles or lay out by hand
 * what a stop would leave, then look at the folder after RecoverCommit or the next commit.
 */
#include "engine/storage/CommitJournal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/detail/AtomicFileFaults.h"
#include "tests/engine/storage/LogCapture.h"
#include "tests/engine/storage/TempFolder.h"

namespace {

using engine::CommitRecovery;
using engine::detail::AtomicWriteStage;

// Two files of the game's shape: one in the data folder, one in a folder below it.
class CommitJournalTest : public testing::Test {
  protected:
    void SetUp() override {
        folder.Write("prefs.json", "prefs 1");
        folder.Write("save/game", "save 1");
    }
    // An armed fault lives outside the fixture, so one left unused could hit a write of a later
    // test.
    void TearDown() override { engine::detail::FailNextAtomicWriteAt(AtomicWriteStage::None); }

    // An entry holds the target path, its new text and the place that keeps the old file. The
    // number goes into both texts, so a mix of generations shows up as, say, prefs 2 beside save
    // 1.
    std::vector<engine::CommitFile> Generation(int n) const {
        const std::string g = std::to_string(n);
        return {{folder.File("prefs.json"), "prefs " + g, folder.File("prefs.json.bak")},
                {folder.File("save/game"), "save " + g, folder.File("save/game.bak")}};
    }
    std::vector<std::string> Paths() const {
        return {folder.File("prefs.json"), folder.File("save/game")};
    }
    bool Exists(const std::string& name) const { return engine::PathExists(folder.File(name)); }
    // Covers the journal, the .new files and the temporary files of their writes. The .bak files
    // are left out because a finished commit is meant to leave them.
    void ExpectNoLeftovers() const {
        for (const char* name : {"commit.journal", "prefs.json.new", "save/game.new",
                                 "prefs.json.new.tmp", "save/game.new.tmp"}) {
            EXPECT_FALSE(Exists(name)) << name;
        }
    }
    // The journal a commit of generation 2 writes at its commit point.
    void WriteJournal() const {
        folder.Write("commit.journal", R"({"files": [
            {"new": "prefs.json.new", "path": "prefs.json", "keep": "prefs.json.bak"},
            {"new": "save/game.new", "path": "save/game", "keep": "save/game.bak"}]})");
    }

    testutil::TempFolder folder;
    testutil::LogCapture log;
};

TEST_F(CommitJournalTest, ReplacesEveryFileAndKeepsWhatItHeld) {
    std::string error;
    ASSERT_TRUE(engine::CommitFiles(folder.Path(), Generation(2), &error)) << error;
    EXPECT_EQ(folder.Read("prefs.json"), "prefs 2");
    EXPECT_EQ(folder.Read("save/game"), "save 2");
    EXPECT_EQ(folder.Read("prefs.json.bak"), "prefs 1");
    EXPECT_EQ(folder.Read("save/game.bak"), "save 1");
    ExpectNoLeftovers();
    // A file with no keep place is simply replaced; a file not there yet is created.
    ASSERT_TRUE(
        engine::CommitFiles(folder.Path(), {{folder.File("prefs.json"), "prefs 3", ""},
                                            {folder.File("records.json"), "records 3", ""}}));
    EXPECT_EQ(folder.Read("prefs.json"), "prefs 3");
    EXPECT_EQ(folder.Read("prefs.json.bak"), "prefs 1");
    EXPECT_EQ(folder.Read("records.json"), "records 3");
}

// A disk that fills up at any write before the commit point: nothing on disk
// changes, and the next commit goes through.
TEST_F(CommitJournalTest, AFailureBeforeTheCommitPointChangesNothing) {
    // The skip count picks the write to fail, in the order the commit makes them: 0 and 1 are the
    // two new files, so 2 is the journal.
    const struct {
        const char* what;
        int skip;
        AtomicWriteStage stage;
    } cases[] = {{"first new file", 0, AtomicWriteStage::Write},
                 {"second new file", 1, AtomicWriteStage::Sync},
                 {"journal", 2, AtomicWriteStage::Open},
                 {"journal's rename", 2, AtomicWriteStage::Rename}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::detail::FailAtomicWritesAt(c.stage, c.skip, 1);
        std::string error;
        EXPECT_FALSE(engine::CommitFiles(folder.Path(), Generation(2), &error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(folder.Read("prefs.json"), "prefs 1");
        EXPECT_EQ(folder.Read("save/game"), "save 1");
        // Old files move to their keep places after the journal is written, so a .bak here would
        // mean the commit went too far.
        EXPECT_FALSE(Exists("prefs.json.bak"));
        ExpectNoLeftovers();
    }
    ASSERT_TRUE(engine::CommitFiles(folder.Path(), Generation(2)));
    EXPECT_EQ(folder.Read("save/game"), "save 2");
}

// Every state a crash can leave, and what the next start makes of it. Each is
// recovered twice, as a start cut short while recovering would be.
TEST_F(CommitJournalTest, RecoveryFinishesAPassedCommitAndUndoesOneThatWasNot) {
    // The order of these values matters: the steps below are chosen with >=, so a later cut
    // includes the work of the earlier ones.
    enum class Cut { BeforeJournal, AfterJournal, AfterFirstFile, MidSecondFile, BeforeDelete };
    const struct {
        const char* what;
        Cut cut;
        CommitRecovery recovery;
        int generation;
    } cases[] = {
        {"new files written, no journal", Cut::BeforeJournal, CommitRecovery::RolledBack, 1},
        {"journal written", Cut::AfterJournal, CommitRecovery::RolledForward, 2},
        {"first file in place", Cut::AfterFirstFile, CommitRecovery::RolledForward, 2},
        {"second file kept, new not yet in place", Cut::MidSecondFile,
         CommitRecovery::RolledForward, 2},
        {"all in place, journal not yet deleted", Cut::BeforeDelete, CommitRecovery::RolledForward,
         2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one folder, so both files go back to generation 1 and the .bak files are
        // removed. Otherwise a copy from the case before could pass for one made here.
        folder.Write("prefs.json", "prefs 1");
        folder.Write("save/game", "save 1");
        std::error_code ignored;
        std::filesystem::remove(folder.File("prefs.json.bak"), ignored);
        std::filesystem::remove(folder.File("save/game.bak"), ignored);
        folder.Write("prefs.json.new", "prefs 2");
        folder.Write("save/game.new", "save 2");
        if (c.cut != Cut::BeforeJournal) WriteJournal();
        const auto move = [&](const char* from, const char* to) {
            std::filesystem::rename(folder.File(from), folder.File(to));
        };
        if (c.cut >= Cut::AfterFirstFile) {
            move("prefs.json", "prefs.json.bak");
            move("prefs.json.new", "prefs.json");
        }
        // At this cut save/game does not exist: its old text is in save/game.bak and its new one
        // in save/game.new. Recovery has to move the new file in although there is nothing left to
        // keep.
        if (c.cut >= Cut::MidSecondFile) move("save/game", "save/game.bak");
        if (c.cut >= Cut::BeforeDelete) move("save/game.new", "save/game");

        EXPECT_EQ(engine::RecoverCommit(folder.Path(), Paths()), c.recovery);
        const CommitRecovery again = engine::RecoverCommit(folder.Path(), Paths());
        EXPECT_EQ(again, CommitRecovery::Clean);
        const std::string g = std::to_string(c.generation);
        EXPECT_EQ(folder.Read("prefs.json"), "prefs " + g);
        EXPECT_EQ(folder.Read("save/game"), "save " + g);
        if (c.generation == 2) {
            // In the later cuts prefs.json already holds prefs 2 when recovery starts. Keeping it
            // a second time would overwrite prefs 1 in the .bak file.
            EXPECT_EQ(folder.Read("prefs.json.bak"), "prefs 1");
            EXPECT_EQ(folder.Read("save/game.bak"), "save 1");
        }
        ExpectNoLeftovers();
    }
}

TEST_F(CommitJournalTest, AnEarlierCommitStillOpenIsFinishedBeforeTheNextOne) {
    folder.Write("prefs.json.new", "prefs 2");
    folder.Write("save/game.new", "save 2");
    WriteJournal();
    // The open commit takes prefs.json from 1 to 2 and this one from 2 to 3, so its .bak ends at
    // 2. The new commit does not name save/game, which reaches 2 through the old journal alone.
    ASSERT_TRUE(engine::CommitFiles(
        folder.Path(), {{folder.File("prefs.json"), "prefs 3", folder.File("prefs.json.bak")}}));
    EXPECT_EQ(folder.Read("prefs.json"), "prefs 3");
    EXPECT_EQ(folder.Read("prefs.json.bak"), "prefs 2");
    EXPECT_EQ(folder.Read("save/game"), "save 2");
    ExpectNoLeftovers();
}

TEST_F(CommitJournalTest, ADamagedJournalStillPutsTheNewFilesInPlace) {
    folder.Write("prefs.json.new", "prefs 2");
    folder.Write("save/game.new", "save 2");
    // The text stops inside the first entry, so it cannot name a file. That a journal exists still
    // tells that the .new files were complete, and the paths passed to RecoverCommit say where to
    // look for them.
    folder.Write("commit.journal", "{\"files\": [{\"new\": ");
    EXPECT_EQ(engine::RecoverCommit(folder.Path(), Paths()), CommitRecovery::RolledForward);
    EXPECT_EQ(folder.Read("prefs.json"), "prefs 2");
    EXPECT_EQ(folder.Read("save/game"), "save 2");
    EXPECT_EQ(folder.Read("save/game.bak"), "save 1");
    ExpectNoLeftovers();
    EXPECT_FALSE(log.lines.empty());
}

}  // namespace
