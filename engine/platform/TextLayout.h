// Breaks rich text into lines that fit a width, keeping each colour run's colour,
// and places every piece on its line for the alignment asked for. It knows
// nothing of fonts: the caller passes a function that measures a UTF-8 string in
// its own units (the SDL renderer measures pixels with SDL_ttf).
//
// Breaks fall at spaces and newlines, and anywhere between CJK characters; a word
// longer than the whole width is cut between characters.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/RichText.h"
#include "engine/scene/Text.h"

namespace engine {

struct TextSegment {
    std::string text;
    Color color;            // the run's colour when hasColor
    bool hasColor = false;  // false: the text component's own colour
    float x = 0.0f;         // from the left edge of the laid-out block
    float width = 0.0f;
};

struct TextLine {
    std::size_t firstSegment = 0;
    std::size_t segmentCount = 0;
    float width = 0.0f;
};

struct TextLayout {
    std::vector<TextSegment> segments;
    std::vector<TextLine> lines;
    float width = 0.0f;  // the widest line: lines are aligned within it
};

using MeasureText = std::function<float(std::string_view utf8)>;

// Lays out runs in lines at most maxWidth wide (maxWidth <= 0: break only at
// newlines). Every line is aligned within the widest one.
void LayoutText(const std::vector<richtext::Run>& runs, float maxWidth, TextAlign align,
                const MeasureText& measure, TextLayout& out);

}  // namespace engine
