// Typed access to the preference store (core::Services().prefs) with the game's
// fixed encodings on top of its ints, floats and strings:
//   bool         "True" / "False" under key + "Bool"
//   long         decimal text under the key itself (time stamps, counters)
//   arrays       element i under key + "IntArray" + i (or "FloatArray",
//                "StringArray"), the element count under key + "IntArray"
//   money        decimal text, through the plain string operations
// Reads never fail: a missing or unreadable value gives the default. If the app
// has set no store, a memory-only one stands in (and says so once in the log).
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class PreferenceStore;
}

namespace core {

class PlayerPrefsUtils {
  public:
    static void SetBool(std::string_view key, bool value);
    // "True" or "False" in any letter case, blanks around ignored; else false.
    static bool GetBool(std::string_view key);
    // The same, giving defaulValue for a missing or unparsable value.
    static bool GetBool(std::string_view key, bool defaulValue);

    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key);  // default ""
    static std::string GetString(std::string_view key, std::string_view defaultValue);

    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key);  // default 0
    static float GetFloat(std::string_view key, float defaultValue);

    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key);  // default 0
    static int GetInt(std::string_view key, int defaultValue);

    static void SetLong(std::string_view key, std::int64_t value);
    // The decimal text under key (an optional sign, blanks around allowed); a missing
    // key, or text that is not a decimal integer in range, gives 0.
    static std::int64_t GetLong(std::string_view key);
    // The same, giving defaultValue.
    static std::int64_t GetLong(std::string_view key, std::int64_t defaultValue);

    // Write every element, then the count. Elements past the new count of an
    // earlier, longer array stay in the store but are no longer read.
    static void SetIntArray(std::string_view key, const std::vector<int>& values);
    static void SetFloatArray(std::string_view key, const std::vector<float>& values);
    static void SetStringArray(std::string_view key, const std::vector<std::string>& values);

    // A count of 0 or less (or none) gives one default element ({0}, {0.0f}, {""});
    // otherwise that many elements, each missing one read as the default. A count
    // above kMaxArrayLength cannot come from the game and is treated as none.
    static std::vector<int> GetIntArray(std::string_view key);
    static std::vector<float> GetFloatArray(std::string_view key);
    static std::vector<std::string> GetStringArray(std::string_view key);
    static constexpr int kMaxArrayLength = 1 << 16;

    // The store these work on: core::Services().prefs, or the stand-in.
    static engine::PreferenceStore& Store();
};

}  // namespace core
