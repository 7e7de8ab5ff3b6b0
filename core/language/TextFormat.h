// Filling the texts of a text table: placeholders and line-break markers.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// text with every "{n}" replaced by args[n]. A placeholder with no argument, and
// braces around anything but digits, stay as written, so a faulty table shows its
// fault instead of losing text.
std::string FormatText(std::string_view text, std::initializer_list<std::string_view> args);

// text with every "hh" marker replaced by a line break (story lines, treasure reels).
std::string ReplaceLineMarkers(std::string_view text);

// The indexes of the "{n}" placeholders in text, in order of appearance, repeats kept.
std::vector<int> PlaceholderIndexes(std::string_view text);

}  // namespace core
