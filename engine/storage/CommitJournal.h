// Several files replaced as one step, the way SQLite commits across files: after a
// crash at any moment the files hold either all of their new contents or none.
//
// A commit writes each file's new bytes to "<file>.new" (flushed), then a journal
// "<data>/commit.journal" naming every file of the commit (written atomically:
// this is the commit point), then for each file moves the current content to its
// keep name and the new file into place, flushes the folders and deletes the
// journal. RecoverCommit, run at start before any of the files is read, finishes
// a commit whose journal is there and removes the new files of one that never
// reached it. Main thread only.
#pragma once

#include <string>
#include <vector>

namespace engine {

struct CommitFile {
    std::string path;   // the file to replace
    std::string bytes;  // its new content
    // Where its current content goes when it is replaced (its backup, or a place
    // for a damaged file); empty: the current content is simply replaced.
    std::string keepPath;
};

// "<dataDir>/commit.journal".
std::string CommitJournalPath(const std::string& dataDir);
// "<path>.new".
std::string CommitNewPath(const std::string& path);

// Commits files as one step; the journal lives in dataDir. False, with the reason
// in error, when the commit failed before its commit point: the files on disk are
// then exactly as they were and no new file is left. True once the journal is
// written: what remains is finished at once or, if that fails, by the next commit
// or the next start. A journal of an earlier commit still there is finished first.
bool CommitFiles(const std::string& dataDir, const std::vector<CommitFile>& files,
                 std::string* error = nullptr);

enum class CommitRecovery {
    Clean,          // no commit was cut short
    RolledForward,  // a journal was there: its commit is now complete
    RolledBack,     // new files without a journal were removed
};

// Finishes or undoes a commit cut short, before any of its files is read. paths
// names every file the game commits (for new files left without a journal).
// Running it again after being cut short itself does no harm.
CommitRecovery RecoverCommit(const std::string& dataDir, const std::vector<std::string>& paths);

}  // namespace engine
