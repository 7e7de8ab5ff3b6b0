// The one way in to the shipped content: layouts, the game data and scene records,
// the text tables, art, sound and the ad-unit settings. The desktop reads them from
// the content folder's files; the phone reads the assets packed in its APK (the SDL
// backend installs that reader). Writable data (the save, preferences, records)
// never comes through here: it lives in the preference folder and is read as files.
//
// Paths are the ones the game builds from its content root, "<contentDir>/layout/
// main.json"; on the phone the root is relative ("content"), the name the assets
// are packed under.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class AssetReader {
  public:
    virtual ~AssetReader() = default;
    // The whole asset if it holds at most maxBytes; nothing if it is missing, cannot
    // be read or is larger, with the reason in error (when given).
    virtual std::optional<std::string> Read(const std::string& path, std::size_t maxBytes,
                                            std::string* error) const = 0;
};

// Reads the files themselves: the desktop's reader, and the one in use until a
// platform installs another.
class FileAssetReader final : public AssetReader {
  public:
    std::optional<std::string> Read(const std::string& path, std::size_t maxBytes,
                                    std::string* error) const override;
};

// Every asset read from now on goes through reader; nullptr puts the file reader back.
void SetAssetReader(std::shared_ptr<const AssetReader> reader);

// The whole asset at path, through the installed reader.
std::optional<std::string> ReadAsset(const std::string& path, std::size_t maxBytes,
                                     std::string* error = nullptr);

// An asset holding JSON, within the size every JSON file of ours keeps under.
std::optional<std::string> ReadJsonAsset(const std::string& path, std::string* error = nullptr);

}  // namespace engine
