// The texts that describe a skill entry on the upgrade screens: the per-level
// number with its unit mark, the total at a level in brackets, and the sentence
// of a kind around a value text. Numbers print in the shortest form of a 32-bit
// float (at most 7 significant digits, no trailing zeros). Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "core/data/GameEnums.h"

namespace core {

struct LanguageData;

// A float in its shortest general form: 1.5 gives "1.5", 20 gives "20".
std::string SkillNumberText(float value);

// "5%", "2", "2x", "2h"; the empty text for a unit outside the enumeration.
std::string GetSkillsValueText(SkillValueUnit unit, float value);
// The total at a level: "(+10%)", "(+15)", "(2)", "(+2x)", "(+2h)"; empty for an
// unknown unit.
std::string GetSkillsAddValueText(SkillValueUnit unit, float value, int level);
// The sentence of a kind around valueText, from a text table; empty for a kind
// outside the enumeration. A table whose skillMessage list is too short gives an
// empty piece where the element is missing.
std::string GetSkillsMessage(SkillType skillType, std::string_view valueText,
                             const LanguageData& texts);
// The same with the table of the language in use (Config::language).
std::string GetSkillsMessage(SkillType skillType, std::string_view valueText);

// One skill line of a detail panel: the message around the value text, a space,
// then the total at the level coloured with colour ("#FF8200").
std::string GetSkillLine(SkillType skillType, SkillValueUnit unit, float value, int level,
                         std::string_view colour);

}  // namespace core
