// The story texts: line-break markers and the character counts that set typing speeds.
#include <gtest/gtest.h>

#include "ui/StoryText.h"

namespace ui {
namespace {

struct BreakCase {
    const char* text;
    const char* expected;
};

class LineBreaks : public ::testing::TestWithParam<BreakCase> {};

TEST_P(LineBreaks, EveryMarkerBecomesOneLineBreak) {
    EXPECT_EQ(WithLineBreaks(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, LineBreaks,
                         ::testing::Values(BreakCase{"", ""}, BreakCase{"no marker", "no marker"},
                                           BreakCase{"onehhtwo", "one\ntwo"},
                                           BreakCase{"hhstart and endhh", "\nstart and end\n"},
                                           // Markers pair from the left; a lone h stays.
                                           BreakCase{"ahhhb", "a\nhb"},
                                           BreakCase{"a hhhh b", "a \n\n b"}));

TEST(CharacterCount, CountsCharactersNotBytes) {
    EXPECT_EQ(CharacterCount(""), 0u);
    EXPECT_EQ(CharacterCount("Skip"), 4u);
    EXPECT_EQ(CharacterCount("\xE8\xB7\xB3\xE8\xBF\x87"), 2u);          // two Chinese characters
    EXPECT_EQ(CharacterCount("\xD8\xAA\xD8\xAE\xD8\xB7\xD9\x8A"), 4u);  // four Arabic letters
    EXPECT_EQ(CharacterCount("a\n\xF0\x9F\x90\x9F"), 3u);  // a fish emoji is one character
}

}  // namespace
}  // namespace ui
