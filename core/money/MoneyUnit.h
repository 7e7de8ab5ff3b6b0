// The units that content data writes prices and fish values in: a float value
// followed by a MoneyUnit, each unit standing for a power of ten (Mil = 10^6).
// Stored in the game data as its integer value, so the order below is fixed.
#pragma once

#include <string>
#include <string_view>

namespace core {

enum class MoneyUnit : int {
    Zero,
    Mil,
    Bil,
    Tri,
    Qua,
    Qui,
    Sex,
    Sep,
    Oct,
    Non,
    Dec,
    Und,
    Duo,
    Tre,
    Qtd,
    Qqd,
    Sed,
    Std,
    Ocd,
};

// The power of ten a unit stands for. Std is 53 and Ocd 56 (not 54 and 57): the
// shipped prices were balanced against those values, so they stay. A value outside
// the enumeration (a damaged content file) counts as Ocd's 56.
int MoneyUnitExponent(MoneyUnit unit);

// The unit's name ("Mil", "Ocd"); empty for Zero and for values outside the enumeration.
std::string_view MoneyUnitName(MoneyUnit unit);

// The unit suffix of the content screens: prefix + name ("\nMil"), or the empty text
// for Zero and unknown units (the prefix is dropped too, so no stray line break).
std::string GetMoneyUnit(MoneyUnit unit, std::string_view prefix);

}  // namespace core
