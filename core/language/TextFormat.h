// Filling the texts of a text table: placeholders and line-break markers.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/prefs/LanguageType.h"

namespace core {

// text with every "{n}" replaced by args[n]. A placeholder with no argument, and
// braces around anything but digits, stay as written, so a faulty table shows its
// fault instead of losing text.
std::string FormatText(std::string_view text, std::initializer_list<std::string_view> args);

// A counted text: its forms, separated by "|", in the order of the language's plural
// categories (PluralCategories), each with "{0}" where the number goes or none where the
// language drops it ("مرتين", twice). A text with fewer forms uses its last form for the
// rest, so one form serves a language that does not inflect.
//   Chinese, Indonesian:  other
//   English:              one | other
//   Portuguese (Brazil):  one (0 and 1) | other
//   Arabic:               zero | one | two | few (3-10) | many (11-99) | other (100, 101...)
std::string FormatCount(std::string_view text, long long n, LanguageType language);

// How many forms a counted text of the language may hold.
int PluralCategories(LanguageType language);

// The forms of a counted text, split at "|".
std::vector<std::string_view> CountForms(std::string_view text);

// text with every "hh" marker replaced by a line break (story lines, treasure reels).
std::string ReplaceLineMarkers(std::string_view text);

// The indexes of the "{n}" placeholders in text, in order of appearance, repeats kept.
std::vector<int> PlaceholderIndexes(std::string_view text);

}  // namespace core
