// Conversions between the model's numbers and JSON numbers that never lose or
// invent a value: floats are written in their own shortest text and read back to
// the same 32-bit value; an integer that does not fit its field is refused, not
// wrapped. Used by the game-data JSON and by anything else that stores floats.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace core {

// The JSON number to write for a float: the double nearest to the float's shortest
// decimal text, so "0.1" is written rather than "0.10000000149011612". Reading it
// back gives the same float. NaN and infinity, which JSON cannot hold, give null.
nlohmann::ordered_json FloatToJson(float value);

// A double narrowed to float without undefined behaviour: values just past the
// largest float (its own decimal text reads back a hair above it) become that
// float; anything further out, NaN or infinity gives nothing.
std::optional<float> NarrowToFloat(double value);

// The float a JSON number stands for; nothing for a non-number or one out of range.
std::optional<float> JsonToFloat(const nlohmann::ordered_json& json);

// The integer a JSON number stands for, if it is whole and fits in Int.
template <class Int>
std::optional<Int> JsonToInteger(const nlohmann::ordered_json& json) {
    static_assert(std::is_integral_v<Int> && std::is_signed_v<Int>);
    constexpr auto lowest = std::numeric_limits<Int>::min();
    constexpr auto highest = std::numeric_limits<Int>::max();
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(highest)) return std::nullopt;
        return static_cast<Int>(value);
    }
    if (json.is_number_integer()) {
        const auto value = json.get<std::int64_t>();
        if (value < lowest || value > highest) return std::nullopt;
        return static_cast<Int>(value);
    }
    if (json.is_number_float()) {
        // A whole number written as 5.0 by a hand-edited file is still a whole number.
        const double value = json.get<double>();
        // -2^63 and 2^63 are exact doubles; every whole double between fits Int64.
        if (!(value >= static_cast<double>(lowest) && value < -static_cast<double>(lowest))) {
            return std::nullopt;
        }
        const auto whole = static_cast<std::int64_t>(value);
        if (static_cast<double>(whole) != value || whole < lowest || whole > highest) {
            return std::nullopt;
        }
        return static_cast<Int>(whole);
    }
    return std::nullopt;
}

}  // namespace core
