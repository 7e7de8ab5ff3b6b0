// Text without the blanks at its ends: spaces, tabs, line breaks, form feeds and
// vertical tabs (what isspace takes in the C locale, without asking the locale).
#pragma once

#include <string_view>

namespace engine {

constexpr std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\r\f\v";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

}  // namespace engine
