/*
 * Looks units up in one fixed table, where a unit's integer value is the row of its name and
 * exponent. The exponent and name lookups share one bounds check, so an integer outside the
 * enumeration gets a fallback instead of a read past the table.
 */
#include "core/money/MoneyUnit.h"

#include <array>

namespace core {
namespace {

struct UnitInfo {
    std::string_view name;
    int exponent;
};

// Rows follow the enumerator values, so any change here must match the enum: Tri is 3, and row 3
// gives 12.
constexpr std::array<UnitInfo, 19> kUnits{{
    {"", 0},     {"Mil", 6},  {"Bil", 9},  {"Tri", 12}, {"Qua", 15}, {"Qui", 18}, {"Sex", 21},
    {"Sep", 24}, {"Oct", 27}, {"Non", 30}, {"Dec", 33}, {"Und", 36}, {"Duo", 39}, {"Tre", 42},
    {"Qtd", 45}, {"Qqd", 48}, {"Sed", 51}, {"Std", 53}, {"Ocd", 56},
}};

constexpr int kUnknownUnitExponent = 56;

const UnitInfo* Find(MoneyUnit unit) {
    const int index = static_cast<int>(unit);
    if (index < 0 || index >= static_cast<int>(kUnits.size())) return nullptr;
    return &kUnits[static_cast<std::size_t>(index)];
}

}  // namespace

int MoneyUnitExponent(MoneyUnit unit) {
    const UnitInfo* info = Find(unit);
    return info ? info->exponent : kUnknownUnitExponent;
}

std::string_view MoneyUnitName(MoneyUnit unit) {
    const UnitInfo* info = Find(unit);
    return info ? info->name : std::string_view{};
}

std::string GetMoneyUnit(MoneyUnit unit, std::string_view prefix) {
    const std::string_view name = MoneyUnitName(unit);
    if (name.empty()) return {};
    std::string text;
    text.reserve(prefix.size() + name.size());
    text.append(prefix).append(name);
    return text;
}

}  // namespace core
