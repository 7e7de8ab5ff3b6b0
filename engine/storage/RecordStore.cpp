#include "engine/storage/RecordStore.h"

#include <utility>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/detail/StoreFile.h"

namespace engine {

RecordStore::RecordStore() = default;

RecordStore::RecordStore(const std::string& dataDir) : path_(dataDir + "/" + kFileName) {
    const detail::StoreFileLoad load = detail::LoadStoreFileOrBackup(
        path_, 1, [this](const std::vector<std::string>& keys, Value&& value) {
            records_[keys.front()] = std::move(value);
            return true;
        });
    loadOutcome_ = load.outcome;
    // Replace a damaged file with what was kept, once the original is safe, and a
    // missing one with its previous copy.
    dirty_ = load.setAside || (load.fromBackup && load.outcome == StoreLoadOutcome::Missing);
}

RecordStore::~RecordStore() {
    if (!commit_) Flush();
}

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
        if (it->second == value) return !lastWriteFailed_;  // no change
        it->second = std::move(value);
    }
    return Changed();
}

bool RecordStore::Has(std::string_view key) const {
    return Find(key) != nullptr;
}

bool RecordStore::Delete(std::string_view key) {
    const auto it = records_.find(key);
    if (it == records_.end()) return !lastWriteFailed_;
    records_.erase(it);
    return Changed();
}

bool RecordStore::DeleteAll() {
    if (records_.empty()) return !lastWriteFailed_;
    records_.clear();
    return Changed();
}

StoreLoadOutcome RecordStore::LoadFromText(std::string_view text) {
    records_.clear();
    dirty_ = true;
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
    dirty_ = true;
    return !lastWriteFailed_;
}

void RecordStore::Step(double realDeltaSeconds) {
    if (commit_) return;
    if (realDeltaSeconds > 0.0) secondsSinceWrite_ += realDeltaSeconds;
    if (!dirty_ || secondsSinceWrite_ < kWriteBehindSeconds) return;
    WriteFile();
}

bool RecordStore::Flush() {
    if (!dirty_) return true;
    return commit_ ? commit_() : WriteFile();
}

void RecordStore::CommitThrough(std::function<bool()> commit) {
    commit_ = std::move(commit);
}

void RecordStore::NoteCommitted(bool saved) {
    lastWriteFailed_ = !saved;
    if (!saved) return;
    dirty_ = false;
    ++fileWrites_;
}

bool RecordStore::WriteFile() {
    secondsSinceWrite_ = 0.0;  // a failed write is retried a second later, not every frame
    if (path_.empty()) {
        dirty_ = false;
        return true;
    }
    std::string error;
    if (!WriteFileAtomically(path_, ToFileText(), &error)) {
        // One line per run of failures, not one per second.
        if (!lastWriteFailed_) LogError("records not saved: " + error);
        lastWriteFailed_ = true;
        dirty_ = true;
        return false;
    }
    if (lastWriteFailed_) LogInfo("records saved again");
    lastWriteFailed_ = false;
    dirty_ = false;
    ++fileWrites_;
    return true;
}

nlohmann::json RecordStore::ToJson() const {
    nlohmann::json out = nlohmann::json::object();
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
