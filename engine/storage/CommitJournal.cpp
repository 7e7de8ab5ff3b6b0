#include "engine/storage/CommitJournal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// One file of a commit as the journal names it.
struct JournalEntry {
    std::string newPath;
    std::string path;
    std::string keepPath;
};

std::string ParentOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Paths inside the data folder are kept relative, so a moved data folder still
// recovers.
std::string ToJournal(const std::string& dataDir, const std::string& path) {
    const std::string prefix = dataDir + "/";
    return path.starts_with(prefix) ? path.substr(prefix.size()) : path;
}

std::string FromJournal(const std::string& dataDir, const std::string& name) {
    if (name.empty() || name.front() == '/') return name;
    return dataDir + "/" + name;
}

// Makes renames and removals in a folder survive a power loss. Some file systems
// cannot sync a folder: that is not a failure.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    while (::fsync(fd) != 0) {
        if (errno == EINTR) continue;
        if (errno != EINVAL && errno != ENOTSUP) {
            LogWarning("cannot flush folder " + folder + ": " + std::strerror(errno));
        }
        break;
    }
    ::close(fd);
}

void SyncFolders(const std::vector<JournalEntry>& entries, const std::string& dataDir) {
    std::set<std::string> folders{dataDir};
    for (const JournalEntry& entry : entries) folders.insert(ParentOf(entry.path));
    for (const std::string& folder : folders) SyncFolder(folder);
}

bool Move(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) == 0) return true;
    LogWarning("cannot move " + from + " to " + to + ": " + std::strerror(errno));
    return false;
}

void Remove(const std::string& path) {
    if (std::remove(path.c_str()) != 0 && errno != ENOENT) {
        LogWarning("cannot remove " + path + ": " + std::strerror(errno));
    }
}

// Puts every new file of a passed commit into place. Each step can be repeated:
// a new file already moved is simply no longer there. True when all are in place
// and the journal is gone.
bool RollForward(const std::string& dataDir, const std::vector<JournalEntry>& entries) {
    bool complete = true;
    for (const JournalEntry& entry : entries) {
        if (!PathExists(entry.newPath)) continue;
        if (!entry.keepPath.empty() && PathExists(entry.path) &&
            !Move(entry.path, entry.keepPath)) {
            complete = false;
            continue;
        }
        if (!Move(entry.newPath, entry.path)) complete = false;
    }
    SyncFolders(entries, dataDir);
    if (!complete) return false;
    // The journal must be gone for good before the next commit writes new files,
    // or a crash then would move those uncommitted files into place.
    Remove(CommitJournalPath(dataDir));
    SyncFolder(dataDir);
    return true;
}

std::string JournalText(const std::string& dataDir, const std::vector<JournalEntry>& entries) {
    Json files = Json::array();
    for (const JournalEntry& entry : entries) {
        files.push_back({{"new", ToJournal(dataDir, entry.newPath)},
                         {"path", ToJournal(dataDir, entry.path)},
                         {"keep", ToJournal(dataDir, entry.keepPath)}});
    }
    return Json{{"files", files}}.dump(1, '\t') + "\n";
}

// The entries a journal names, or nothing when it cannot be read.
std::optional<std::vector<JournalEntry>> ReadJournal(const std::string& dataDir) {
    const auto text = ReadWholeFile(CommitJournalPath(dataDir));
    if (!text) return std::nullopt;
    const Json document = Json::parse(*text, nullptr, false);
    if (!document.is_object() || !document.contains("files") || !document["files"].is_array()) {
        return std::nullopt;
    }
    std::vector<JournalEntry> entries;
    for (const Json& file : document["files"]) {
        if (!file.is_object()) return std::nullopt;
        const auto field = [&](const char* name) -> std::optional<std::string> {
            const auto it = file.find(name);
            if (it == file.end() || !it->is_string()) return std::nullopt;
            return FromJournal(dataDir, it->get<std::string>());
        };
        const auto newPath = field("new");
        const auto path = field("path");
        const auto keepPath = field("keep");
        if (!newPath || !path || !keepPath || path->empty()) return std::nullopt;
        entries.push_back({*newPath, *path, *keepPath});
    }
    return entries;
}

}  // namespace

std::string CommitJournalPath(const std::string& dataDir) {
    return dataDir + "/commit.journal";
}

std::string CommitNewPath(const std::string& path) {
    return path + ".new";
}

bool CommitFiles(const std::string& dataDir, const std::vector<CommitFile>& files,
                 std::string* error) {
    if (files.empty()) return true;
    if (PathExists(CommitJournalPath(dataDir))) {
        RecoverCommit(dataDir, {});
        if (PathExists(CommitJournalPath(dataDir))) {
            if (error) *error = "an earlier commit cannot be finished";
            return false;
        }
    }

    std::vector<JournalEntry> entries;
    entries.reserve(files.size());
    const auto abandon = [&](const std::string& why) {
        for (const JournalEntry& entry : entries) Remove(entry.newPath);
        if (error) *error = why;
        return false;
    };
    for (const CommitFile& file : files) {
        JournalEntry entry{CommitNewPath(file.path), file.path, file.keepPath};
        std::string why;
        // Atomic, so a new file is either whole or not there at all.
        if (!WriteFileAtomically(entry.newPath, file.bytes, &why)) return abandon(why);
        entries.push_back(std::move(entry));
    }
    std::string why;
    if (!WriteFileAtomically(CommitJournalPath(dataDir), JournalText(dataDir, entries), &why)) {
        return abandon(why);
    }
    // Committed. A step that fails from here on is finished by the next commit or start.
    if (!RollForward(dataDir, entries)) {
        LogWarning("a commit is not yet in place; it is finished at the next save or start");
    }
    return true;
}

CommitRecovery RecoverCommit(const std::string& dataDir, const std::vector<std::string>& paths) {
    const std::string journal = CommitJournalPath(dataDir);
    if (PathExists(journal)) {
        auto entries = ReadJournal(dataDir);
        if (!entries) {
            // Written atomically, so only a damaged disk gets here: every new file
            // there belongs to the commit the journal named.
            LogError("the commit journal " + journal +
                     " is damaged; putting the new files it may name into place");
            entries.emplace();
            for (const std::string& path : paths) {
                entries->push_back({CommitNewPath(path), path, path + ".bak"});
            }
        }
        LogInfo("finishing a commit cut short");
        RollForward(dataDir, *entries);
        return CommitRecovery::RolledForward;
    }
    bool removed = false;
    for (const std::string& path : paths) {
        const std::string newPath = CommitNewPath(path);
        Remove(newPath + ".tmp");  // a new file cut short while being written
        if (!PathExists(newPath)) continue;
        Remove(newPath);
        removed = true;
    }
    if (!removed) return CommitRecovery::Clean;
    LogInfo("removed the new files of a commit cut short before it was made");
    return CommitRecovery::RolledBack;
}

}  // namespace engine
