/*
 * Checks how LayoutText breaks, aligns and colours text, with widths that can be counted by hand.
 * Plain wraps a string in one uncoloured run, LayoutText fills the caller's layout with the help
 * of Measure, and Lines joins the segments of each line back into one string to compare. The
 * widths come from Measure and not from a font, so the expected numbers do not depend on what is
 * installed.
 */
#include "engine/platform/TextLayout.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Ten units per code point: easy widths to reason about.
float Measure(std::string_view text) {
    float width = 0.0f;
    for (unsigned char c : text) {
        // Bytes of the form 10xxxxxx continue a character, so a three-byte Chinese one still
        // counts as 10 units.
        if ((c & 0xC0) != 0x80) width += 10.0f;
    }
    return width;
}

std::vector<richtext::Run> Plain(std::string text) {
    return {{std::move(text), Color::White(), false}};
}

std::vector<std::string> Lines(const TextLayout& layout) {
    std::vector<std::string> lines;
    for (const TextLine& line : layout.lines) {
        std::string text;
        // A line is a range in the segments array that all lines share, so a line mixing runs
        // spans several entries.
        for (std::size_t i = 0; i < line.segmentCount; ++i)
            text += layout.segments[line.firstSegment + i].text;
        lines.push_back(text);
    }
    return lines;
}

TEST(TextLayout, WrapsAtSpacesAndNewlinesWithoutTrailingSpaces) {
    TextLayout layout;
    LayoutText(Plain("catch the big fish\nnow"), 100.0f, TextAlign::Left, Measure, layout);
    EXPECT_EQ(Lines(layout), (std::vector<std::string>{"catch the", "big fish", "now"}));
    EXPECT_FLOAT_EQ(layout.width, 90.0f);
    EXPECT_FLOAT_EQ(layout.lines[1].width, 80.0f);
}

TEST(TextLayout, NoWidthMeansOneLinePerParagraph) {
    TextLayout layout;
    LayoutText(Plain("a long line that never wraps"), 0.0f, TextAlign::Left, Measure, layout);
    EXPECT_EQ(Lines(layout).size(), 1u);
}

TEST(TextLayout, CutsAWordLongerThanTheLineBetweenCharacters) {
    TextLayout layout;
    LayoutText(Plain("abcdefghijkl xy"), 50.0f, TextAlign::Left, Measure, layout);
    // The tail "kl" shares its line with "xy": five characters make exactly 50, and a width equal
    // to the limit still fits.
    EXPECT_EQ(Lines(layout), (std::vector<std::string>{"abcde", "fghij", "kl xy"}));
}

TEST(TextLayout, BreaksBetweenCjkCharactersWithoutSpaces) {
    TextLayout layout;
    LayoutText(Plain("\xE9\xB1\xBC\xE9\xB1\xBC\xE9\xB1\xBC\xE9\xB1\xBC"), 25.0f, TextAlign::Left,
               Measure, layout);
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_EQ(Lines(layout)[0], "\xE9\xB1\xBC\xE9\xB1\xBC");
}

TEST(TextLayout, AlignsEachLineWithinTheWidest) {
    TextLayout layout;
    LayoutText(Plain("abcdef\nab"), 0.0f, TextAlign::Center, Measure, layout);
    // With no wrap width the widest line, 60, sets the box: the 20-unit line starts at (60 - 20) /
    // 2 = 20 here and at 60 - 20 = 40 when right-aligned.
    EXPECT_FLOAT_EQ(layout.segments[1].x, 20.0f);
    LayoutText(Plain("abcdef\nab"), 0.0f, TextAlign::Right, Measure, layout);
    EXPECT_FLOAT_EQ(layout.segments[1].x, 40.0f);
}

TEST(TextLayout, ColourRunsKeepTheirColourAcrossALineBreak) {
    const Color red{1, 0, 0, 1};
    const std::vector<richtext::Run> runs = {{"earn ", Color::White(), false},
                                             {"big money", red, true}};
    TextLayout layout;
    LayoutText(runs, 90.0f, TextAlign::Left, Measure, layout);
    ASSERT_EQ(Lines(layout), (std::vector<std::string>{"earn big", "money"}));
    ASSERT_EQ(layout.lines[0].segmentCount, 2u);
    EXPECT_FALSE(layout.segments[0].hasColor);
    EXPECT_TRUE(layout.segments[1].hasColor);
    // The offset of "big" includes the space that ends the run before it: five characters, 50
    // units.
    EXPECT_FLOAT_EQ(layout.segments[1].x, 50.0f);
    EXPECT_TRUE(layout.segments[2].hasColor);
    EXPECT_EQ(layout.segments[2].color, red);
}

TEST(TextLayout, EmptyAndBrokenUtf8DoNotCrash) {
    TextLayout layout;
    LayoutText(Plain(""), 100.0f, TextAlign::Left, Measure, layout);
    EXPECT_FLOAT_EQ(layout.width, 0.0f);
    // A limit of 5 is narrower than one character, so the layout has to end even though no piece
    // ever fits.
    LayoutText(Plain("\xE9\xB1"), 5.0f, TextAlign::Left, Measure, layout);
    LayoutText(Plain("\xFF\xFE abc"), 5.0f, TextAlign::Left, Measure, layout);
    EXPECT_FALSE(layout.lines.empty());
}

}  // namespace
}  // namespace engine
