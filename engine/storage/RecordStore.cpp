#include "engine/storage/RecordStore.h"

#include <utility>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/detail/StoreFile.h"

namespace engine {

RecordStore::RecordStore() = default;

RecordStore::RecordStore(const std::string& dataDir) : path_(dataDir + "/" + kFileName) {
    const detail::StoreFileLoad load = detail::LoadStoreFile(
        path_, 1, [this](const std::vector<std::string>& keys, Value&& value) {
            records_[keys.front()] = std::move(value);
            return true;
        });
    loadOutcome_ = load.outcome;
    if (load.setAside) WriteFile();  // replace the damaged file with what was kept
}

RecordStore::~RecordStore() {
    Flush();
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
        if (it->second == value) return Flush();
        it->second = std::move(value);
    }
    dirty_ = true;
    return WriteFile();
}

bool RecordStore::Has(std::string_view key) const {
    return Find(key) != nullptr;
}

bool RecordStore::Delete(std::string_view key) {
    const auto it = records_.find(key);
    if (it == records_.end()) return Flush();
    records_.erase(it);
    dirty_ = true;
    return WriteFile();
}

bool RecordStore::DeleteAll() {
    if (records_.empty()) return Flush();
    records_.clear();
    dirty_ = true;
    return WriteFile();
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

bool RecordStore::Flush() {
    return dirty_ ? WriteFile() : true;
}

bool RecordStore::WriteFile() {
    if (path_.empty()) {
        dirty_ = false;
        return true;
    }
    std::string error;
    if (!WriteFileAtomically(path_, ToFileText(), &error)) {
        LogError("records not saved: " + error);
        dirty_ = true;
        return false;
    }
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
