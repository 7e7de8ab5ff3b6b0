// Whole-file reads and crash-safe whole-file writes.
//
// A write goes to "<path>.tmp", is flushed to disk, renamed over the target and the
// folder is flushed, so after a crash or power loss the file holds either the old
// or the new content, never a mix.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace engine {

// Writes bytes to path atomically, creating missing parent folders. On failure
// returns false and, if error is given, says why; the old content is untouched and
// no temporary file is left behind.
bool WriteFileAtomically(const std::string& path, const std::string& bytes,
                         std::string* error = nullptr);

// The whole file, or nothing if it does not exist or cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

// The whole file if it holds at most maxBytes; nothing if it does not exist, cannot
// be read or is larger (checked before reading), with the reason in error.
std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes,
                                         std::string* error = nullptr);

// Where to keep a damaged copy of path: "<path>.bad", else the first free of
// "<path>.bad.2" to "<path>.bad.5"; when all are taken, the oldest of them.
std::string FreeDamagedCopyName(const std::string& path);

// Creates the folder and its parents; true if it exists afterwards.
bool EnsureDirectory(const std::string& path);

// True if anything (file, folder, ...) exists at path. Tells a missing file apart
// from one that exists but cannot be read.
bool PathExists(const std::string& path);

}  // namespace engine
