#include "core/data/JsonNumbers.h"

#include <charconv>
#include <cmath>

namespace core {

std::optional<float> NarrowToFloat(double value) {
    constexpr double largest = std::numeric_limits<float>::max();
    // Halfway between the largest float and the next power of two: below it,
    // rounding to nearest still gives the largest float.
    const double roundsToLargest = largest + std::ldexp(1.0, 103);
    if (!std::isfinite(value)) return std::nullopt;
    if (std::fabs(value) <= largest) return static_cast<float>(value);
    if (std::fabs(value) < roundsToLargest) {
        return static_cast<float>(std::copysign(largest, value));
    }
    return std::nullopt;
}

nlohmann::ordered_json FloatToJson(float value) {
    if (!std::isfinite(value)) return nullptr;
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double nearest = 0;
    std::from_chars(text, written.ptr, nearest);
    // A very few floats (around 7.04e-26) sit where the float's shortest text,
    // read as a double and then narrowed, rounds twice to a neighbour. Those
    // are written as the exact double of the float instead.
    if (NarrowToFloat(nearest) != value) nearest = static_cast<double>(value);
    return nearest;
}

std::optional<float> JsonToFloat(const nlohmann::ordered_json& json) {
    if (!json.is_number()) return std::nullopt;
    return NarrowToFloat(json.get<double>());
}

}  // namespace core
