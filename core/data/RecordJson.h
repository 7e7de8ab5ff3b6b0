// JSON for any record of the saved model (every struct with a Fields() list).
//
// Writing gives an object with the members in Fields() order, lists as arrays,
// enumerations as integers and floats in their shortest text.
//
// Reading lays a JSON object over a record the way a save is laid over the shipped
// content: a member present in the JSON replaces the field of that name (nested
// records member by member, lists as a whole, each element starting from a fresh
// record), a missing member keeps the field's value, an unknown member is ignored.
// A member of the wrong kind - text where a number belongs, a number that does not
// fit, an enumeration value that names nothing, a list holding a wrong element -
// is refused: it is logged with its path and the field keeps its old value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/data/GameEnums.h"
#include "core/data/JsonNumbers.h"

namespace core {

using Json = nlohmann::ordered_json;

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
concept SavedRecord = requires(T& record) {
    T::Fields(record, [](const char*, auto&) {});
};

template <class T>
Json ValueToJson(const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, float>) {
        return FloatToJson(value);
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (IsVector<T>::value) {
        Json array = Json::array();
        array.get_ref<Json::array_t&>().reserve(value.size());
        for (const auto& element : value) array.push_back(ValueToJson(element));
        return array;
    } else {
        static_assert(SavedRecord<T>, "a saved field must be a number, bool, text, list or record");
        Json object = Json::object();
        T::Fields(value, [&object](const char* name, const auto& field) {
            object[name] = ValueToJson(field);
        });
        return object;
    }
}

// Where the reader is in the document, for log lines, and how many members it refused.
class OverlayTrail {
  public:
    explicit OverlayTrail(std::string_view root) : root_(root) {}

    void Enter(const char* name) { steps_.push_back({name, -1}); }
    void EnterIndex(std::ptrdiff_t index) { steps_.push_back({nullptr, index}); }
    void Leave() { steps_.pop_back(); }

    // Logs (the first few of) the refused members and counts all of them.
    void Refuse(std::string_view expected);
    int Refused() const { return refused_; }
    // One closing line when more were refused than were logged.
    void Finish() const;

  private:
    struct Step {
        const char* name;
        std::ptrdiff_t index;
    };
    std::string Path() const;

    std::string root_;
    std::vector<Step> steps_;
    int refused_ = 0;
};

template <class T>
const char* ExpectedKind() {
    if constexpr (std::is_same_v<T, bool>) {
        return "true or false";
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "a text";
    } else if constexpr (std::is_same_v<T, float>) {
        return "a number within the float range";
    } else if constexpr (std::is_enum_v<T>) {
        return "an enumeration value";
    } else if constexpr (std::is_integral_v<T>) {
        return sizeof(T) == 8 ? "a whole number (64-bit)" : "a whole number (32-bit)";
    } else if constexpr (IsVector<T>::value) {
        return "a list";
    } else {
        return "an object";
    }
}

template <class T>
bool ReadJson(const Json& json, T& out, OverlayTrail& trail);

template <class T>
void OverlayFields(T& record, const Json& object, OverlayTrail& trail) {
    T::Fields(record, [&](const char* name, auto& field) {
        const auto found = object.find(name);
        if (found == object.end()) return;
        trail.Enter(name);
        if (!ReadJson(*found, field, trail)) {
            trail.Refuse(ExpectedKind<std::remove_reference_t<decltype(field)>>());
        }
        trail.Leave();
    });
}

// Reads json into out; false (out untouched) when json is of the wrong kind. A
// record reads member by member and is refused only when json is not an object.
template <class T>
bool ReadJson(const Json& json, T& out, OverlayTrail& trail) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) return false;
        out = json.get<bool>();
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) return false;
        out = json.get_ref<const std::string&>();
        return true;
    } else if constexpr (std::is_same_v<T, float>) {
        const auto value = JsonToFloat(json);
        if (!value) return false;
        out = *value;
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        const auto value = JsonToInteger<int>(json);
        if (!value || *value < 0 || *value >= kEnumCount<T>) return false;
        out = static_cast<T>(*value);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        const auto value = JsonToInteger<T>(json);
        if (!value) return false;
        out = *value;
        return true;
    } else if constexpr (IsVector<T>::value) {
        using Element = typename T::value_type;
        if (!json.is_array()) return false;
        T fresh;
        fresh.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            Element element{};
            trail.EnterIndex(static_cast<std::ptrdiff_t>(i));
            const bool read = ReadJson(json[i], element, trail);
            trail.Leave();
            // One bad element refuses the whole list: half a list is worse than the old one.
            if (!read) return false;
            fresh.push_back(std::move(element));
        }
        out = std::move(fresh);
        return true;
    } else {
        static_assert(SavedRecord<T>, "a saved field must be a number, bool, text, list or record");
        if (!json.is_object()) return false;
        OverlayFields(out, json, trail);
        return true;
    }
}

}  // namespace detail

// The record as a JSON object, members in saved order (for dumps and tools; the
// save itself writes text directly, see JsonText.h). Dump it with
// Json::error_handler_t::replace: a text field may hold bytes that are not UTF-8.
template <detail::SavedRecord R>
Json RecordToJson(const R& record) {
    return detail::ValueToJson(record);
}

// Lays json over record (see the top of this file). Returns how many members were
// refused and kept their old value; json that is not an object changes nothing and
// counts as one. what names the document in log lines ("save file").
template <detail::SavedRecord R>
int OverlayRecordJson(R& record, const Json& json, std::string_view what) {
    detail::OverlayTrail trail(what);
    if (!detail::ReadJson(json, record, trail)) trail.Refuse("an object");
    trail.Finish();
    return trail.Refused();
}

}  // namespace core
