// The writing both stores share: their file is written behind their changes. It
// knows whether anything changed since the file was last written, writes at most
// once per kSeconds of real time (a failed write is retried as late, not every
// frame), logs one line per run of failures, and once CommitThrough is called
// leaves the writes to another writer (core::GameStores). Every write is atomic.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace engine::detail {

class WriteBehind {
  public:
    // The least real time between two write-behind file writes.
    static constexpr double kSeconds = 1.0;

    // path: the file, empty for a store in memory only (its writes always succeed);
    // what: the content in log lines ("preferences not saved: ...").
    WriteBehind(std::string path, const char* what) : path_(std::move(path)), what_(what) {}

    void MarkChanged() { dirty_ = true; }
    bool Pending() const { return dirty_; }
    bool LastWriteFailed() const { return lastWriteFailed_; }
    // Whether another writer commits the file (see CommitThrough).
    bool CommittedElsewhere() const { return static_cast<bool>(commit_); }

    // Every frame: writes fileText() when something changed and kSeconds passed
    // since the last write. Nothing while another writer commits the file.
    template <class FileText>
    void Step(double realDeltaSeconds, const FileText& fileText) {
        if (commit_) return;
        if (realDeltaSeconds > 0.0) secondsSinceWrite_ += realDeltaSeconds;
        if (!dirty_ || secondsSinceWrite_ < kSeconds) return;
        Write(fileText());
    }
    // Writes now if anything changed (through the other writer, if there is one).
    // False if the write failed; the changes stay pending.
    template <class FileText>
    bool Flush(const FileText& fileText) {
        if (!dirty_) return true;
        return commit_ ? commit_() : Write(fileText());
    }

    void CommitThrough(std::function<bool()> commit) { commit_ = std::move(commit); }
    // The other writer's report: saved, the file holds the text last taken.
    void NoteCommitted(bool saved);

    const std::string& Path() const { return path_; }
    std::uint64_t WriteCount() const { return fileWrites_; }

  private:
    bool Write(const std::string& text);

    std::string path_;
    const char* what_;
    bool dirty_ = false;
    bool lastWriteFailed_ = false;
    double secondsSinceWrite_ = kSeconds;  // the first change writes soon
    std::uint64_t fileWrites_ = 0;
    std::function<bool()> commit_;  // set when another writer commits the file
};

}  // namespace engine::detail
