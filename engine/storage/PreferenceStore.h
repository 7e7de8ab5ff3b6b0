// The game's small, often-changed values by key: 32-bit ints, 32-bit floats and
// strings, one value (of one kind) per key.
//
// Reads and writes work on memory and cost next to nothing. A store opened on a
// data folder writes itself behind to "<data>/prefs.json": Step() writes at most
// once per second of real time and only after a change, so hundreds of writes a
// second become one file write; Flush() writes at once (the app calls it when it
// is paused, sent to the background or closed). Every file write is atomic.
//
// File layout: {"int": {key: n}, "float": {key: x}, "string": {key: "text"}},
// floats as the shortest text that reads back to the same 32-bit value.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/StoreLoadOutcome.h"
#include "engine/storage/detail/WriteBehind.h"

namespace engine {

class PreferenceStore {
  public:
    static constexpr const char* kFileName = "prefs.json";
    // The least real time between two write-behind file writes.
    static constexpr double kWriteBehindSeconds = detail::WriteBehind::kSeconds;

    // A store that lives in memory only and never touches a file (tests, tools).
    PreferenceStore();
    // A store on "<dataDir>/prefs.json", loaded at once (see LoadOutcome()).
    explicit PreferenceStore(const std::string& dataDir);
    // Flushes pending changes.
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // Typed reads: a missing key, or one that holds another kind of value, gives
    // defaultValue.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    // Writes replace whatever the key held, of any kind.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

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
    // File writes made so far (successful ones).
    std::uint64_t FileWriteCount() const { return writes_.WriteCount(); }
    StoreLoadOutcome LoadOutcome() const { return loadOutcome_; }
    // Empty for a memory-only store.
    const std::string& FilePath() const { return writes_.Path(); }

    // Replaces the whole content with what text (the file's format) holds, keeping
    // every readable entry; Damaged if some of it was not. Touches no file and
    // leaves the content unsaved. For tools, tests and fuzzing.
    StoreLoadOutcome LoadFromText(std::string_view text);
    // The file's text for the current content.
    std::string ToFileText() const;

    // Every key in order, ints and floats as JSON numbers, strings as strings (the
    // scenario runner's dump).
    nlohmann::json ToJson() const;
    std::vector<std::string> Keys() const;

  private:
    using Value = std::variant<int, float, std::string>;

    template <class T, class V>
    void Put(std::string_view key, V&& value);
    bool Accept(const std::vector<std::string>& keys, nlohmann::ordered_json&& value);

    std::map<std::string, Value, std::less<>> values_;
    StoreLoadOutcome loadOutcome_ = StoreLoadOutcome::MemoryOnly;
    detail::WriteBehind writes_;
};

}  // namespace engine
