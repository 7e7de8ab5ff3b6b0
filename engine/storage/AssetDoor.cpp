#include "engine/storage/AssetDoor.h"

#include <mutex>
#include <utility>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/BoundedJson.h"

namespace engine {
namespace {

// Installed once at start, before any loading thread runs, but a test may swap it
// while another test's threads read; a shared pointer keeps a reader alive for the
// reads that hold it.
std::mutex& ReaderLock() {
    static std::mutex lock;
    return lock;
}

std::shared_ptr<const AssetReader>& InstalledReader() {
    static std::shared_ptr<const AssetReader> reader = std::make_shared<FileAssetReader>();
    return reader;
}

std::shared_ptr<const AssetReader> CurrentReader() {
    std::lock_guard<std::mutex> guard(ReaderLock());
    return InstalledReader();
}

}  // namespace

std::optional<std::string> FileAssetReader::Read(const std::string& path, std::size_t maxBytes,
                                                 std::string* error) const {
    return ReadWholeFile(path, maxBytes, error);
}

void SetAssetReader(std::shared_ptr<const AssetReader> reader) {
    if (!reader) reader = std::make_shared<FileAssetReader>();
    std::lock_guard<std::mutex> guard(ReaderLock());
    InstalledReader() = std::move(reader);
}

std::optional<std::string> ReadAsset(const std::string& path, std::size_t maxBytes,
                                     std::string* error) {
    return CurrentReader()->Read(path, maxBytes, error);
}

std::optional<std::string> ReadJsonAsset(const std::string& path, std::string* error) {
    return ReadAsset(path, kMaxJsonFileBytes, error);
}

}  // namespace engine
