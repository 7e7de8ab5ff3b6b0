/*
 * Writes, reads and names files through POSIX calls, so that a replaced file holds either its old
 * bytes or all of the new ones. A write goes to a temporary file beside the target, is flushed,
 * and only then is renamed over it; a failure on the way removes the temporary file and leaves the
 * target as it was. Each write first asks the shared pending faults whether a test wants it to
 * fail. Failed writes describe errno, so the cleanup code saves it first.
 */
#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/detail/AtomicFileFaults.h"

namespace engine {
namespace detail {
namespace {

// The first skip writes pass, and the next count writes fail at stage. With skip 2 and count 1,
// only the third write fails. A count of 0 means nothing is pending.
struct PendingFaults {
    AtomicWriteStage stage = AtomicWriteStage::None;
    int skip = 0;
    int count = 0;  // negative: no end
};

PendingFaults& Pending() {
    static PendingFaults faults;
    return faults;
}

// The stage at which this write is to fail, using up one write of the pending faults.
AtomicWriteStage TakeFault() {
    PendingFaults& faults = Pending();
    if (faults.count == 0) return AtomicWriteStage::None;
    if (faults.skip > 0) {
        --faults.skip;
        return AtomicWriteStage::None;
    }
    // A negative count is never lowered, so it never reaches 0 and the faults go on until
    // replaced.
    if (faults.count > 0) --faults.count;
    return faults.stage;
}

}  // namespace

void FailNextAtomicWriteAt(AtomicWriteStage stage) {
    FailAtomicWritesAt(stage, 0, 1);
}

void FailAtomicWritesAt(AtomicWriteStage stage, int skip, int count) {
    Pending() = {stage, skip, stage == AtomicWriteStage::None ? 0 : count};
}

}  // namespace detail

namespace {

using detail::AtomicWriteStage;

// True once if a test asked this stage to fail; sets errno like a real failure.
bool Faulted(AtomicWriteStage stage, AtomicWriteStage pending) {
    if (pending != stage) return false;
    errno = EIO;
    return true;
}

// "data/save.json" gives "data" and "save.json" gives ".". "/save.json" needs its own case, as the
// cut would leave an empty text, which EnsureDirectory refuses.
std::string ParentOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool Fail(std::string* error, const std::string& what, const std::string& path) {
    if (error) *error = what + " " + path + ": " + std::strerror(errno);
    return false;
}

bool WriteAll(int fd, const std::string& bytes) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        // write may take fewer bytes than asked: if it takes 4096 of 10000, the next round starts
        // there with 5904 left.
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

bool SyncFd(int fd) {
    while (::fsync(fd) != 0) {
        if (errno != EINTR) return false;
    }
    return true;
}

bool IsDirectory(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* error) {
    const AtomicWriteStage fault = detail::TakeFault();
    const std::string folder = ParentOf(path);
    if (!EnsureDirectory(folder)) return Fail(error, "cannot create folder", folder);

    // Beside the target, since rename cannot cross file systems. The name is fixed, so two writes
    // to one path must not overlap; a leftover from a run that died is cut to nothing by O_TRUNC.
    const std::string temporary = path + ".tmp";
    const int fd = Faulted(AtomicWriteStage::Open, fault)
                       ? -1
                       : ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(error, "cannot create", temporary);

    // From here on a failure must not leave a half-written temporary file behind.
    auto abandon = [&](const char* what) {
        const int savedErrno = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        errno = savedErrno;
        return Fail(error, what, temporary);
    };
    if (Faulted(AtomicWriteStage::Write, fault) || !WriteAll(fd, bytes)) {
        return abandon("cannot write");
    }
    // Flushed before the rename, or a power loss could leave the new name on content that never
    // reached the disk.
    if (Faulted(AtomicWriteStage::Sync, fault) || !SyncFd(fd)) return abandon("cannot flush");
    // close can report a late write error. It must not be called a second time after failing,
    // which is why abandon is not used here.
    if (::close(fd) != 0) {
        const int savedErrno = errno;
        ::unlink(temporary.c_str());
        errno = savedErrno;
        return Fail(error, "cannot close", temporary);
    }
    if (Faulted(AtomicWriteStage::Rename, fault) ||
        ::rename(temporary.c_str(), path.c_str()) != 0) {
        const int savedErrno = errno;
        ::unlink(temporary.c_str());
        errno = savedErrno;
        return Fail(error, "cannot replace", path);
    }

    // The new content is in place; flushing the folder makes the rename itself
    // survive a power loss. Some file systems cannot sync a folder: that is not a
    // failed write.
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The target is already replaced, so trouble here is at most logged; returning false would
    // tell the caller the old content still stands.
    if (folderFd >= 0) {
        if (!SyncFd(folderFd) && errno != EINVAL && errno != ENOTSUP) {
            LogWarning("cannot flush folder " + folder + ": " + std::strerror(errno));
        }
        ::close(folderFd);
    }
    return true;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    return ReadWholeFile(path, static_cast<std::size_t>(-1));
}

std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes,
                                         std::string* error) {
    const auto fail = [&](std::string why) -> std::optional<std::string> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fail(errno == ENOENT ? "no such file" : "cannot be read");
    struct stat info {};
    // The early test spares reading a file known to be too big; a size equal to maxBytes passes.
    // If the size is unavailable, the loop below still keeps the limit.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
        static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        ::close(fd);
        return fail("is larger than " + std::to_string(maxBytes) + " bytes");
    }
    std::string bytes;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return fail("cannot be read");  // a folder, or an I/O error
        }
        if (got == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
        // A file that grows while it is read, or one that stat cannot size.
        if (bytes.size() > maxBytes) {
            ::close(fd);
            return fail("is larger than " + std::to_string(maxBytes) + " bytes");
        }
    }
    ::close(fd);
    return bytes;
}

bool EnsureDirectory(const std::string& path) {
    if (path.empty()) return false;
    if (IsDirectory(path)) return true;
    // Create each missing level from the top down.
    std::size_t next = path.find_first_not_of('/');
    while (next != std::string::npos) {
        const std::size_t slash = path.find('/', next);
        // For "/data//game" the levels are "/data" and then "/data//game". At the last level slash
        // is npos and substr takes the whole path.
        const std::string level = path.substr(0, slash);
        // EEXIST also covers a plain file at the last level; the closing IsDirectory catches that.
        if (::mkdir(level.c_str(), 0755) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) break;
        next = path.find_first_not_of('/', slash);
    }
    return IsDirectory(path);
}

bool PathExists(const std::string& path) {
    struct stat info {};
    // lstat does not follow links, so a link to nothing still counts as existing.
    return ::lstat(path.c_str(), &info) == 0;
}

namespace {

// Damaged originals kept side by side, so a second damage never replaces the first
// one's bytes.
constexpr int kKeptDamagedFiles = 5;

std::string DamagedName(const std::string& path, int index) {
    return path + ".bad" + (index == 1 ? "" : "." + std::to_string(index));
}

}  // namespace

// Gives the first unused name or, once all five are taken, the one changed longest ago. It
// reserves nothing: until a file is put there, the next call returns the same name.
std::string FreeDamagedCopyName(const std::string& path) {
    std::string oldest;
    long long oldestTime = 0;
    for (int index = 1; index <= kKeptDamagedFiles; ++index) {
        std::string name = DamagedName(path, index);
        struct stat info {};
        if (::lstat(name.c_str(), &info) != 0) return name;
        const long long time =
            static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
        if (oldest.empty() || time < oldestTime) {
            oldest = name;
            oldestTime = time;
        }
    }
    return oldest;
}

}  // namespace engine
