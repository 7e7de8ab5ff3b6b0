// Whole records (JSON values) by key, for the few structured things the game keeps
// outside its save file: the sign-in calendar, the daily tasks and their flags.
//
// Reads and writes work on memory. A store opened on a data folder writes itself
// behind to "<data>/records.json", like the preference store: Step() writes at
// most once per second of real time and only after a change, so a record changed
// on every fish caught costs one file write a second, not a disk flush per fish;
// Flush() writes at once (the app calls it when it is paused, sent to the
// background or closed, and closing the store flushes). Every file write is
// atomic, so a crash loses at most the last second of changes, never the file.
// A missing key reads as the caller's default. Main thread only.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/StoreLoadOutcome.h"
#include "engine/storage/detail/WriteBehind.h"

namespace engine {

class RecordStore {
  public:
    using Value = nlohmann::ordered_json;  // keeps each record's field order in the file
    static constexpr const char* kFileName = "records.json";
    // The least real time between two write-behind file writes.
    static constexpr double kWriteBehindSeconds = detail::WriteBehind::kSeconds;

    // A store that lives in memory only and never touches a file (tests, tools).
    RecordStore();
    // A store on "<dataDir>/records.json", loaded at once (see LoadOutcome()).
    explicit RecordStore(const std::string& dataDir);
    // Flushes pending changes.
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
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            // A number outside T's range would not convert to anything meaningful (a
            // float to an int out of range is not even defined).
            if (!NumberFits<T>(*record)) {
                LogWarning("record " + std::string(key) +
                           " holds a number out of range, using the default");
                return defaultValue;
            }
        }
        try {
            return record->get<T>();
        } catch (const nlohmann::json::exception& error) {
            LogWarning("record " + std::string(key) +
                       " is unusable, using the default: " + error.what());
            return defaultValue;
        }
    }

    // Stores the record; the file follows within a second (see Step). False while
    // the file cannot be written (the last write failed): the record is still
    // stored in memory and Step or Flush retries.
    bool Set(std::string_view key, Value value);
    bool Has(std::string_view key) const;
    // Removes the record (the file follows as for Set); false as for Set.
    bool Delete(std::string_view key);
    bool DeleteAll();

    // Call every frame with the frame's real duration in seconds: writes the file
    // when something changed and at least kWriteBehindSeconds passed since the
    // last write.
    void Step(double realDeltaSeconds);
    // Writes the file now if anything changed since the last write. False if the
    // write failed (the changes stay pending and Step retries them).
    bool Flush();

    bool HasUnsavedChanges() const { return writes_.Pending(); }

    // Hands the file writes to a writer that commits this store together with
    // other files (core::GameStores): from then on Step and closing write nothing,
    // Flush asks commit to write everything pending, and the writer takes
    // ToFileText() and reports each attempt with NoteCommitted.
    void CommitThrough(std::function<bool()> commit);
    // The writer's report: saved, the file now holds the text last taken; not
    // saved, the changes stay pending.
    void NoteCommitted(bool saved);

    std::uint64_t FileWriteCount() const { return writes_.WriteCount(); }
    StoreLoadOutcome LoadOutcome() const { return loadOutcome_; }
    const std::string& FilePath() const { return writes_.Path(); }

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
    // Whether value, if it is a number, converts to T without leaving T's range.
    template <class T>
    static bool NumberFits(const Value& value) {
        if (value.is_number_float()) {
            const double number = value.get<double>();
            if constexpr (std::is_floating_point_v<T>) {
                return !std::isfinite(number) ||
                       std::fabs(number) <= static_cast<double>(std::numeric_limits<T>::max());
            } else {
                return number >= static_cast<double>(std::numeric_limits<T>::lowest()) &&
                       number <= static_cast<double>(std::numeric_limits<T>::max());
            }
        }
        if constexpr (std::is_integral_v<T>) {
            if (value.is_number_unsigned()) {
                return value.get<std::uint64_t>() <=
                       static_cast<std::uint64_t>(std::numeric_limits<T>::max());
            }
            if (value.is_number_integer()) {
                const auto number = value.get<std::int64_t>();
                if constexpr (std::is_signed_v<T>) {
                    return number >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
                           number <= static_cast<std::int64_t>(std::numeric_limits<T>::max());
                } else {
                    return number >= 0 &&
                           static_cast<std::uint64_t>(number) <=
                               static_cast<std::uint64_t>(std::numeric_limits<T>::max());
                }
            }
        }
        return true;
    }
    const Value* Find(std::string_view key) const;
    // After a change in memory: false while the file is failing to save.
    bool Changed();

    std::map<std::string, Value, std::less<>> records_;
    StoreLoadOutcome loadOutcome_ = StoreLoadOutcome::MemoryOnly;
    detail::WriteBehind writes_;
};

}  // namespace engine
