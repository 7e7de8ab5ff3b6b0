/*
 * Keeps preferences in memory as one map from key to an int, float or string, and converts them to
 * and from a JSON document with one section per type. Entries read from a file or text pass
 * through Accept, which settles the type and refuses what does not fit. Setters and deletes change
 * the map and then mark writes_, which is handed ToFileText as a function when Step or Flush runs.
 * Setting an equal value or deleting an absent key leaves the mark alone.
 */
#include "engine/storage/PreferenceStore.h"

#include <bit>
#include <limits>
#include <type_traits>
#include <utility>

#include "engine/storage/detail/StoreFile.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kIntSection = "int";
constexpr const char* kFloatSection = "float";
constexpr const char* kStringSection = "string";

// Floats compare by bits, so NaN equals itself and a rewrite of it is no change.
bool SameValue(float a, float b) {
    // By bits, 0.0f (0x00000000) and -0.0f (0x80000000) differ, so setting one over the other is a
    // change although == calls them equal.
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}
bool SameValue(int a, int b) {
    return a == b;
}
bool SameValue(const std::string& a, std::string_view b) {
    return a == b;
}

}  // namespace

PreferenceStore::PreferenceStore() : writes_("", "preferences") {}

PreferenceStore::PreferenceStore(const std::string& dataDir)
    : writes_(dataDir + "/" + kFileName, "preferences") {
    // Done in the body, not the initializer list, because the callback fills values_, which must
    // be constructed by then. The 2 matches the section and key that Accept expects.
    const detail::StoreFileLoad load = detail::LoadStoreFileOrBackup(
        writes_.Path(), 2, [this](const std::vector<std::string>& keys, Json&& value) {
            return Accept(keys, std::move(value));
        });
    loadOutcome_ = load.outcome;
    // Replace a damaged file with what was kept, once the original is safe, and a
    // missing one with its previous copy.
    if (load.setAside || (load.fromBackup && load.outcome == StoreLoadOutcome::Missing)) {
        writes_.MarkChanged();
    }
}

// Stores one entry, or returns false and leaves values_ as it was. The map is keyed by name alone,
// so when two sections hold the same key, the entry accepted last replaces the other, type
// included.
bool PreferenceStore::Accept(const std::vector<std::string>& keys, Json&& value) {
    if (keys.size() != 2) return false;
    // A section name the store does not write is a damaged one: the kind of the
    // value says which section the entry came from.
    const bool known =
        keys[0] == kIntSection || keys[0] == kFloatSection || keys[0] == kStringSection;
    // Under an unknown section, 3 goes to the ints, 3.5 to the floats and the rest to the strings,
    // where true or null is then refused. A known name decides by itself: 3.5 under "int" is
    // refused, not rerouted.
    const std::string section = known                       ? keys[0]
                                : value.is_number_integer() ? std::string(kIntSection)
                                : value.is_number()         ? std::string(kFloatSection)
                                                            : std::string(kStringSection);
    const std::string& key = keys[1];
    if (section == kIntSection) {
        if (!value.is_number_integer()) return false;
        // Unsigned numbers above the int64 range arrive as number_unsigned.
        if (value.is_number_unsigned() &&
            value.get<std::uint64_t>() >
                static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            return false;
        }
        // Without the check above, 18446744073709551615 would become -1 here and pass the range
        // test below.
        const auto number = value.get<std::int64_t>();
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
            return false;
        }
        values_[key] = static_cast<int>(number);
        return true;
    }
    if (section == kFloatSection) {
        float number = 0.0f;
        if (!detail::FloatFromJson(value, number)) return false;
        values_[key] = number;
        return true;
    }
    if (section == kStringSection) {
        if (!value.is_string()) return false;
        values_[key] = std::move(value.get_ref<std::string&>());
        return true;
    }
    return false;
}

// Replaces the whole content: the old entries are gone even when text is damaged, and whatever
// Accept took from it stays.
StoreLoadOutcome PreferenceStore::LoadFromText(std::string_view text) {
    values_.clear();
    writes_.MarkChanged();
    const detail::StoreTextLoad load =
        detail::LoadStoreText(text, 2, [this](const std::vector<std::string>& keys, Json&& value) {
            return Accept(keys, std::move(value));
        });
    return load.Clean() ? StoreLoadOutcome::Loaded : StoreLoadOutcome::Damaged;
}

std::string PreferenceStore::ToFileText() const {
    Json document = {{kIntSection, Json::object()},
                     {kFloatSection, Json::object()},
                     {kStringSection, Json::object()}};
    // ordered_json keeps its members in a vector, so adding one to document could invalidate these
    // references; all three sections therefore exist before they are taken.
    Json& ints = document[kIntSection];
    Json& floats = document[kFloatSection];
    Json& strings = document[kStringSection];
    for (const auto& [key, value] : values_) {
        if (const int* number = std::get_if<int>(&value)) {
            ints[key] = *number;
        } else if (const float* real = std::get_if<float>(&value)) {
            floats[key] = detail::FloatToJson(*real);
        } else {
            strings[key] = std::get<std::string>(value);
        }
    }
    return detail::DumpStoreJson(document);
}

PreferenceStore::~PreferenceStore() {
    // values_ is still alive in the destructor body, so the text can be built here.
    if (!writes_.CommittedElsewhere()) Flush();
}

// A key holding another type counts as absent: after SetFloat with 2.0f, GetInt returns
// defaultValue, not 2.
int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const float* value = std::get_if<float>(&it->second);
    return value ? *value : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto it = values_.find(key);
    if (it != values_.end()) {
        if (const auto* value = std::get_if<std::string>(&it->second)) return *value;
    }
    return std::string(defaultValue);
}

// T is the type stored and V the one passed in; they differ for strings, which arrive as a
// std::string_view.
template <class T, class V>
void PreferenceStore::Put(std::string_view key, V&& value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), Value(std::in_place_type<T>, std::forward<V>(value)));
        writes_.MarkChanged();
        return;
    }
    if (T* current = std::get_if<T>(&it->second)) {
        if (SameValue(*current, value)) return;
        if constexpr (std::is_same_v<T, std::string>) {
            current->assign(value);  // reuses the string's buffer: no allocation
        } else {
            *current = value;
        }
    } else {
        // The key held another type, so setting int 5 over float 5.0f ends up here and counts as a
        // change.
        it->second.template emplace<T>(std::forward<V>(value));
    }
    writes_.MarkChanged();
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Put<int>(key, value);
}
void PreferenceStore::SetFloat(std::string_view key, float value) {
    Put<float>(key, value);
}
void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Put<std::string>(key, value);
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void PreferenceStore::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    writes_.MarkChanged();
}

void PreferenceStore::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    writes_.MarkChanged();
}

void PreferenceStore::Step(double realDeltaSeconds) {
    writes_.Step(realDeltaSeconds, [this] { return ToFileText(); });
}

bool PreferenceStore::Flush() {
    return writes_.Flush([this] { return ToFileText(); });
}

void PreferenceStore::CommitThrough(std::function<bool()> commit) {
    writes_.CommitThrough(std::move(commit));
}

void PreferenceStore::NoteCommitted(bool saved) {
    writes_.NoteCommitted(saved);
}

// One flat object without the sections of the file. Floats widen to double, so 0.1f comes out as
// 0.10000000149011612.
nlohmann::json PreferenceStore::ToJson() const {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        std::visit([&out, &k = key](const auto& v) { out[k] = v; }, value);
    }
    return out;
}

std::vector<std::string> PreferenceStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    // Copies, so the list stays usable while the caller deletes keys.
    for (const auto& entry : values_) keys.push_back(entry.first);
    return keys;
}

}  // namespace engine
