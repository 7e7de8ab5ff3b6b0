// Whole records (JSON values) by key, for the few structured things the game keeps
// outside its save file: the sign-in calendar, the daily tasks and their flags.
//
// Records change rarely, so every change is written to "<data>/records.json" at
// once, atomically. A missing key reads as the caller's default. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/StoreLoadOutcome.h"

namespace engine {

class RecordStore {
  public:
    using Value = nlohmann::ordered_json;  // keeps each record's field order in the file
    static constexpr const char* kFileName = "records.json";

    // A store that lives in memory only and never touches a file (tests, tools).
    RecordStore();
    // A store on "<dataDir>/records.json", loaded at once (see LoadOutcome()).
    explicit RecordStore(const std::string& dataDir);
    // Writes anything a failed write left pending.
    ~RecordStore();
    RecordStore(const RecordStore&) = delete;
    RecordStore& operator=(const RecordStore&) = delete;

    // The record under key, or defaultValue if there is none.
    Value Get(std::string_view key, const Value& defaultValue = Value()) const;

    // The record under key converted to T (through nlohmann's from_json); a missing
    // key, or a record that does not convert, gives defaultValue (the latter is
    // logged).
    template <class T>
    T GetAs(std::string_view key, T defaultValue) const {
        const Value* record = Find(key);
        if (!record) return defaultValue;
        try {
            return record->get<T>();
        } catch (const nlohmann::json::exception& error) {
            LogWarning("record " + std::string(key) +
                       " is unusable, using the default: " + error.what());
            return defaultValue;
        }
    }

    // Stores the record and writes the file at once. False if the file write failed:
    // the record is still stored in memory and the next change or Flush() retries.
    bool Set(std::string_view key, Value value);
    bool Has(std::string_view key) const;
    // Removes the record (and writes the file); false only if the write failed.
    bool Delete(std::string_view key);
    bool DeleteAll();

    // Writes the file if an earlier write failed. False if it fails again.
    bool Flush();

    std::uint64_t FileWriteCount() const { return fileWrites_; }
    StoreLoadOutcome LoadOutcome() const { return loadOutcome_; }
    const std::string& FilePath() const { return path_; }

    // Replaces the whole content with what text (the file's format) holds, keeping
    // every readable record; Damaged if some of it was not. Touches no file and
    // leaves the content unsaved. For tools, tests and fuzzing.
    StoreLoadOutcome LoadFromText(std::string_view text);
    // The file's text for the current content.
    std::string ToFileText() const;

    // Every record by key (the scenario runner's dump).
    nlohmann::json ToJson() const;
    std::vector<std::string> Keys() const;

  private:
    const Value* Find(std::string_view key) const;
    bool WriteFile();

    std::map<std::string, Value, std::less<>> records_;
    std::string path_;
    StoreLoadOutcome loadOutcome_ = StoreLoadOutcome::MemoryOnly;
    bool dirty_ = false;
    std::uint64_t fileWrites_ = 0;
};

}  // namespace engine
