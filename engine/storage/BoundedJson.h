// Reading JSON that comes from outside the program (the save, the store files, the
// shipped content, layouts, scripts) within bounds on its size and nesting.
//
// The parser itself keeps no recursion, but copying, comparing, dumping or
// destroying a value of the library walks it recursively, one stack frame per
// level: a file nested 100,000 arrays deep overflows the stack the first time
// anything touches the value. So nesting is checked on the text, before a value is
// built, and nothing deeper than any file of ours ever reaches the program.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Our deepest files (the layouts) nest under 20 levels.
inline constexpr int kMaxJsonDepth = 64;
// Our largest files are well under a megabyte; anything this big is not ours.
inline constexpr std::size_t kMaxJsonFileBytes = 16 * 1024 * 1024;

// Whether no array or object in text opens more than maxDepth levels deep (the top
// value is level 1). Looks only at brackets outside strings, in one pass, building
// nothing; text that is not JSON may pass and is then refused by the parser. When
// false, error (if given) says where.
bool IsJsonDepthWithin(std::string_view text, int maxDepth = kMaxJsonDepth,
                       std::string* error = nullptr);

// The library's exception text without its "[json.exception.parse_error.101] " tag.
std::string JsonErrorText(const std::exception& failure);

// Parses text as one JSON value, refusing nesting deeper than kMaxJsonDepth before
// anything is built. Nothing on failure, with the reason in error. Never throws.
template <class BasicJson = nlohmann::json>
std::optional<BasicJson> ParseBoundedJson(std::string_view text, std::string* error = nullptr) {
    if (!IsJsonDepthWithin(text, kMaxJsonDepth, error)) return std::nullopt;
    try {
        return BasicJson::parse(text);
    } catch (const typename BasicJson::exception& failure) {
        // parse_error for bad syntax, out_of_range for a number such as 1e400.
        if (error) *error = JsonErrorText(failure);
        return std::nullopt;
    }
}

// Whether text is one well-formed JSON value within the nesting bound, without
// building it.
bool AcceptBoundedJson(std::string_view text, std::string* error = nullptr);

// The bytes of the JSON file at path: nothing if it is missing, cannot be read or is
// larger than kMaxJsonFileBytes (checked before reading), with the reason in error
// ("no such file", "cannot be read", "is larger than 16777216 bytes").
std::optional<std::string> ReadJsonFile(const std::string& path, std::string* error = nullptr);

}  // namespace engine
