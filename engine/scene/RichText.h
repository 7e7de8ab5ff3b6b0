// Colour markup inside texts: "<color=#RRGGBB>" or "<color=#RRGGBBAA>" (also the
// names white, red, green, yellow, ...) up to "</color>". Tags nest. Anything
// that is not a well-formed tag is plain text, so a stray "<" shows as written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine::richtext {

// A piece of text in one colour. hasColor is false where no tag applies (the
// text component's own colour is used there).
struct Run {
    std::string text;
    Color color;
    bool hasColor = false;
};

// Splits markup into runs in reading order.
std::vector<Run> Parse(std::string_view markup);

// The text without tags.
std::string Strip(std::string_view markup);

// Number of visible characters (UTF-8 code points, tags not counted).
std::size_t VisibleLength(std::string_view markup);

// The first `visibleCount` visible characters with their markup applied: every
// tag opened before the cut is kept and closed, so a typed-out text is never
// shown with half a tag.
std::string VisiblePrefix(std::string_view markup, std::size_t visibleCount);

// Parses "#RRGGBB", "#RRGGBBAA" or a colour name; false if it is neither.
// The short forms "#RGB" and "#RGBA" and any letter case are accepted too.
bool ParseColor(std::string_view text, Color& out);

// Number of UTF-8 code points of plain text (a stray continuation byte counts
// with the character before it).
std::size_t CodePointCount(std::string_view text);

// The first `count` code points of plain text, never cutting one in half.
std::string_view CodePointPrefix(std::string_view text, std::size_t count);

}  // namespace engine::richtext
