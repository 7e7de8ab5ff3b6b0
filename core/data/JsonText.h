// Writes the saved model's JSON text directly, without building a JSON tree first:
// a save follows every purchase, and the tree costs most of the time of a save.
// The text is the same document RecordToJson() gives (members in Fields() order,
// floats in their shortest text), compact, and always valid UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/data/RecordJson.h"

namespace core {

// Appends a JSON string literal of text. Bytes that are not valid UTF-8 are
// written as U+FFFD, so the result always parses.
void AppendJsonString(std::string& out, std::string_view text);

// Appends the float as a JSON number that reads back to the same float (see
// FloatToJson); NaN and infinity, which JSON cannot hold, as null.
void AppendJsonFloat(std::string& out, float value);

void AppendJsonInteger(std::string& out, std::int64_t value);

namespace detail {

template <class T>
void AppendJsonValue(std::string& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_same_v<T, std::string>) {
        AppendJsonString(out, value);
    } else if constexpr (std::is_same_v<T, float>) {
        AppendJsonFloat(out, value);
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        AppendJsonInteger(out, static_cast<std::int64_t>(value));
    } else if constexpr (IsVector<T>::value) {
        out += '[';
        bool first = true;
        for (const auto& element : value) {
            if (!first) out += ',';
            first = false;
            AppendJsonValue(out, element);
        }
        out += ']';
    } else {
        static_assert(SavedRecord<T>, "a saved field must be a number, bool, text, list or record");
        out += '{';
        bool first = true;
        T::Fields(value, [&out, &first](const char* name, const auto& field) {
            if (!first) out += ',';
            first = false;
            // Member names are our own identifiers: nothing in them needs escaping.
            out += '"';
            out += name;
            out += "\":";
            AppendJsonValue(out, field);
        });
        out += '}';
    }
}

}  // namespace detail

// The record as compact JSON text.
template <detail::SavedRecord R>
std::string RecordToJsonText(const R& record) {
    std::string out;
    detail::AppendJsonValue(out, record);
    return out;
}

}  // namespace core
