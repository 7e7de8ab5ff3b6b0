/*
 * Keeps JSON records in a sorted in-memory map and leaves file timing to writes_. Loading fills
 * the map, a real change marks it pending, and Step or Flush passes a callback that builds the
 * text from the map as it stands when called. The bool from Set, Delete and DeleteAll tells how
 * the last file write went, not whether this change has reached the file.
 */
#include "engine/storage/RecordStore.h"

#include <utility>

#include "engine/storage/detail/StoreFile.h"

namespace engine {

RecordStore::RecordStore() : writes_("", "records") {}

RecordStore::RecordStore(const std::string& dataDir)
    : writes_(dataDir + "/" + kFileName, "records") {
    const detail::StoreFileLoad load = detail::LoadStoreFileOrBackup(
        writes_.Path(), 1, [this](const std::vector<std::string>& keys, Value&& value) {
            records_[keys.front()] = std::move(value);
            return true;
        });
    loadOutcome_ = load.outcome;
    // Replace a damaged file with what was kept, once the original is safe, and a
    // missing one with its previous copy.
    if (load.setAside || (load.fromBackup && load.outcome == StoreLoadOutcome::Missing)) {
        // Only marks the content pending; a later Step or Flush writes it. A damaged file that
        // could not be set aside is not marked, so loading alone does not overwrite it.
        writes_.MarkChanged();
    }
}

RecordStore::~RecordStore() {
    if (!writes_.CommittedElsewhere()) Flush();
}

// The pointer goes into the map, so it must not be kept past a Delete, DeleteAll or LoadFromText.
// A stored JSON null gives a non-null pointer, unlike a missing key.
const RecordStore::Value* RecordStore::Find(std::string_view key) const {
    const auto it = records_.find(key);
    return it == records_.end() ? nullptr : &it->second;
}

RecordStore::Value RecordStore::Get(std::string_view key, const Value& defaultValue) const {
    const Value* record = Find(key);
    return record ? *record : defaultValue;
}

bool RecordStore::Set(std::string_view key, Value value) {
    if (value.is_discarded()) return true;  // not a value; nothing to store
    auto it = records_.find(key);
    if (it == records_.end()) {
        records_.emplace(std::string(key), std::move(value));
    } else {
        // Numbers compare by value, so setting 1.0 over 1 keeps the 1. Field order counts:
        // {"a":1,"b":2} over {"b":2,"a":1} is a change.
        if (it->second == value) return !writes_.LastWriteFailed();  // no change
        it->second = std::move(value);
    }
    return Changed();
}

bool RecordStore::Has(std::string_view key) const {
    return Find(key) != nullptr;
}

bool RecordStore::Delete(std::string_view key) {
    const auto it = records_.find(key);
    if (it == records_.end()) return !writes_.LastWriteFailed();
    records_.erase(it);
    return Changed();
}

bool RecordStore::DeleteAll() {
    if (records_.empty()) return !writes_.LastWriteFailed();
    records_.clear();
    return Changed();
}

StoreLoadOutcome RecordStore::LoadFromText(std::string_view text) {
    records_.clear();
    // Marked before parsing, so even text that yields no records leaves the emptied store unsaved.
    // loadOutcome_ keeps the result from construction.
    writes_.MarkChanged();
    const detail::StoreTextLoad load =
        detail::LoadStoreText(text, 1, [this](const std::vector<std::string>& keys, Value&& value) {
            records_[keys.front()] = std::move(value);
            return true;
        });
    return load.Clean() ? StoreLoadOutcome::Loaded : StoreLoadOutcome::Damaged;
}

std::string RecordStore::ToFileText() const {
    Value document = Value::object();
    for (const auto& [key, record] : records_) document[key] = record;
    return detail::DumpStoreJson(document);
}

bool RecordStore::Changed() {
    writes_.MarkChanged();
    return !writes_.LastWriteFailed();
}

void RecordStore::Step(double realDeltaSeconds) {
    writes_.Step(realDeltaSeconds, [this] { return ToFileText(); });
}

bool RecordStore::Flush() {
    return writes_.Flush([this] { return ToFileText(); });
}

void RecordStore::CommitThrough(std::function<bool()> commit) {
    writes_.CommitThrough(std::move(commit));
}

void RecordStore::NoteCommitted(bool saved) {
    writes_.NoteCommitted(saved);
}

nlohmann::json RecordStore::ToJson() const {
    nlohmann::json out = nlohmann::json::object();
    // The conversion sorts each record's fields by name, unlike the file text: {"b":1,"a":2} comes
    // out as {"a":2,"b":1}.
    for (const auto& [key, record] : records_) out[key] = nlohmann::json(record);
    return out;
}

std::vector<std::string> RecordStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(records_.size());
    for (const auto& entry : records_) keys.push_back(entry.first);
    return keys;
}

}  // namespace engine
