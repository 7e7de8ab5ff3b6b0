/*
 * Maps typed values onto the string, int and float entries of one preference store, which Store
 * looks up anew for each call. Bools and arrays get a suffix on their key, while the other kinds
 * use the key as given. Longs and bools are kept as text and parsed on reading, and text that does
 * not parse gives the caller's default. An array is spread over one entry per element plus a count
 * entry, and the two templates SetArray and GetArray share that layout for all three element
 * types.
 */
#include "core/prefs/PlayerPrefsUtils.h"

#include <charconv>
#include <string>

#include "core/AppServices.h"
#include "engine/core/Log.h"
#include "engine/core/TrimBlanks.h"
#include "engine/storage/PreferenceStore.h"

namespace core {
namespace {

constexpr std::string_view kBoolSuffix = "Bool";
constexpr std::string_view kTrue = "True";
constexpr std::string_view kFalse = "False";

std::string Join(std::string_view key, std::string_view suffix) {
    std::string joined;
    joined.reserve(key.size() + suffix.size() + 4);
    joined.append(key).append(suffix);
    return joined;
}

// Folds only A to Z, by adding 32 ('T' is 84, 't' is 116), so the result does not depend on the
// locale. Other bytes must match exactly.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
        };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// A decimal integer in the int64 range, with an optional sign.
bool ParseLong(std::string_view text, std::int64_t& out) {
    text = engine::TrimBlanks(text);
    // std::from_chars accepts a leading minus but no plus, so the plus is removed by hand. Without
    // the digit check, "+-5" would then read as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || text.front() < '0' || text.front() > '9') return false;  // "+-5"
    }
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    // The error code catches empty text and values outside int64, the end pointer catches
    // leftovers: "12a" stops at the 'a' and fails. By then out already holds 12, so callers may
    // use it only when this returns true.
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// Reads the element count of an array key; 0 for none or an impossible count.
int ArrayCount(std::string_view countKey) {
    const int count = PlayerPrefsUtils::Store().GetInt(countKey, 0);
    if (count > PlayerPrefsUtils::kMaxArrayLength) {
        engine::LogWarning("preference " + std::string(countKey) + " holds an impossible count " +
                           std::to_string(count) + "; read as empty");
        return 0;
    }
    // A negative count passes through unchanged, and GetArray treats it like 0.
    return count;
}

// With key "a" and the ints {7, 9} this writes aIntArray0 = 7, aIntArray1 = 9 and then aIntArray =
// 2. Because kind is part of the key, arrays of different types under one name stay apart. A
// shorter array does not remove the old elements beyond its end; GetArray stops at the count and
// does not see them.
template <class T, class Write>
void SetArray(std::string_view key, std::string_view kind, const std::vector<T>& values,
              Write write) {
    engine::PreferenceStore& store = PlayerPrefsUtils::Store();
    const std::string countKey = Join(key, kind);
    std::string elementKey;
    for (std::size_t i = 0; i < values.size(); ++i) {
        elementKey.assign(countKey).append(std::to_string(i));
        write(store, elementKey, values[i]);
    }
    store.SetInt(countKey, static_cast<int>(values.size()));
}

template <class T, class Read>
std::vector<T> GetArray(std::string_view key, std::string_view kind, const T& element, Read read) {
    const std::string countKey = Join(key, kind);
    const int count = ArrayCount(countKey);
    // The result is never empty: a missing, zero, negative or impossible count gives one default
    // element. An empty array that was saved therefore reads back as {0}, {0.0} or {""}, and
    // callers cannot tell it from a saved single default.
    if (count <= 0) return std::vector<T>(1, element);
    engine::PreferenceStore& store = PlayerPrefsUtils::Store();
    std::vector<T> values;
    // ArrayCount has already capped the count at kMaxArrayLength, so a damaged number cannot ask
    // for a huge allocation here.
    values.reserve(static_cast<std::size_t>(count));
    std::string elementKey;
    for (int i = 0; i < count; ++i) {
        elementKey.assign(countKey).append(std::to_string(i));
        values.push_back(read(store, elementKey, element));
    }
    return values;
}

}  // namespace

engine::PreferenceStore& PlayerPrefsUtils::Store() {
    if (engine::PreferenceStore* store = Services().prefs) return *store;
    static engine::PreferenceStore standIn;
    static bool warned = false;
    if (!warned) {
        engine::LogWarning("no preference store set; preferences live in memory only");
        warned = true;
    }
    return standIn;
}

// SetBool("isFirstGame", true) stores "True" under "isFirstGameBool", so a bool does not collide
// with a string or int kept under the bare name.
void PlayerPrefsUtils::SetBool(std::string_view key, bool value) {
    Store().SetString(Join(key, kBoolSuffix), value ? kTrue : kFalse);
}

bool PlayerPrefsUtils::GetBool(std::string_view key) {
    return GetBool(key, false);
}

// Blanks around the text and letter case do not matter, so " true " counts as true. Anything else,
// such as "1" or empty text, gives the default and not false.
bool PlayerPrefsUtils::GetBool(std::string_view key, bool defaulValue) {
    const std::string stored = Store().GetString(Join(key, kBoolSuffix));
    const std::string_view text = engine::TrimBlanks(stored);
    if (EqualsIgnoringCase(text, kTrue)) return true;
    if (EqualsIgnoringCase(text, kFalse)) return false;
    return defaulValue;
}

// The key goes to the store without a suffix, as it does for floats, ints and longs. Two of these
// kinds under one name would therefore address the same entry.
void PlayerPrefsUtils::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}
std::string PlayerPrefsUtils::GetString(std::string_view key) {
    return Store().GetString(key);
}
std::string PlayerPrefsUtils::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}

void PlayerPrefsUtils::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}
float PlayerPrefsUtils::GetFloat(std::string_view key) {
    return Store().GetFloat(key);
}
float PlayerPrefsUtils::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}

void PlayerPrefsUtils::SetInt(std::string_view key, int value) {
    Store().SetInt(key, value);
}
int PlayerPrefsUtils::GetInt(std::string_view key) {
    return Store().GetInt(key);
}
int PlayerPrefsUtils::GetInt(std::string_view key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}

void PlayerPrefsUtils::SetLong(std::string_view key, std::int64_t value) {
    Store().SetString(key, std::to_string(value));
}

std::int64_t PlayerPrefsUtils::GetLong(std::string_view key) {
    return GetLong(key, 0);
}

std::int64_t PlayerPrefsUtils::GetLong(std::string_view key, std::int64_t defaultValue) {
    engine::PreferenceStore& store = Store();
    if (!store.HasKey(key)) return defaultValue;
    // Text that is not ours (hand-edited, damaged, or an int written under the key)
    // reads as the default instead of failing the caller.
    std::int64_t value = 0;
    // The parsed value is used only on success, since ParseLong may leave a partial number in it:
    // "12a" returns defaultValue, not 12.
    return ParseLong(store.GetString(key), value) ? value : defaultValue;
}

void PlayerPrefsUtils::SetIntArray(std::string_view key, const std::vector<int>& values) {
    SetArray(
        key, "IntArray", values,
        [](engine::PreferenceStore& store, const std::string& k, int v) { store.SetInt(k, v); });
}
void PlayerPrefsUtils::SetFloatArray(std::string_view key, const std::vector<float>& values) {
    SetArray(key, "FloatArray", values,
             [](engine::PreferenceStore& store, const std::string& k, float v) {
                 store.SetFloat(k, v);
             });
}
void PlayerPrefsUtils::SetStringArray(std::string_view key,
                                      const std::vector<std::string>& values) {
    SetArray(key, "StringArray", values,
             [](engine::PreferenceStore& store, const std::string& k, const std::string& v) {
                 store.SetString(k, v);
             });
}

// The kind text must match the one in SetIntArray letter for letter. It is part of the stored
// keys, so changing it would make arrays already saved read as missing. The same holds for the
// float and string pairs.
std::vector<int> PlayerPrefsUtils::GetIntArray(std::string_view key) {
    return GetArray(key, "IntArray", 0,
                    [](engine::PreferenceStore& store, const std::string& k, int fallback) {
                        return store.GetInt(k, fallback);
                    });
}
std::vector<float> PlayerPrefsUtils::GetFloatArray(std::string_view key) {
    return GetArray(key, "FloatArray", 0.0f,
                    [](engine::PreferenceStore& store, const std::string& k, float fallback) {
                        return store.GetFloat(k, fallback);
                    });
}
std::vector<std::string> PlayerPrefsUtils::GetStringArray(std::string_view key) {
    return GetArray(key, "StringArray", std::string(),
                    [](engine::PreferenceStore& store, const std::string& k,
                       const std::string& fallback) { return store.GetString(k, fallback); });
}

}  // namespace core
