// Helpers for the story and hint texts of the text tables.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ui {

// The text with each line-break marker "hh" replaced by a line break.
std::string WithLineBreaks(std::string_view text);

// Characters (Unicode code points) of UTF-8 text; typing speeds are per character, so a
// Chinese line must not count three times its length in bytes.
std::size_t CharacterCount(std::string_view text);

}  // namespace ui
