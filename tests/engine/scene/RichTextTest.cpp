// Colour markup: runs, stripping, counting and typing out, with UTF-8 text and
// malformed tags.
#include <gtest/gtest.h>

#include "engine/scene/RichText.h"

namespace engine {
namespace {

using richtext::Parse;
using richtext::ParseColor;
using richtext::Strip;
using richtext::VisibleLength;
using richtext::VisiblePrefix;

// A closing tag returns to the enclosing colour, not to none: "!" after the inner tag is red
// again, and only " now" after the outer one has no colour.
TEST(RichText, ParseSplitsTextIntoColouredRunsThatNest) {
    const auto runs = Parse("Go to <color=red>sea <color=#00FF0080>2</color>!</color> now");
    // Stops the test on a wrong count, since the lines below index runs 0 to 4.
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, "Go to ");
    EXPECT_FALSE(runs[0].hasColor);
    EXPECT_EQ(runs[1].text, "sea ");
    EXPECT_EQ(runs[1].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(runs[2].text, "2");
    // The last two of the eight hex digits are alpha: 0x80 is 128, so 128 / 255.
    EXPECT_NEAR(runs[2].color.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(runs[3].text, "!");
    EXPECT_EQ(runs[3].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(runs[4].text, " now");
    EXPECT_FALSE(runs[4].hasColor);
}

// The visible field counts code points, not bytes: each Chinese character counts as 1 although
// UTF-8 stores it in three bytes. A tag that does not parse counts in full, so "</color>stray"
// gives 8 + 5 = 13.
struct MarkupCase {
    const char* markup;
    const char* stripped;
    std::size_t visible;
};

class MarkupText : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(MarkupText, StripsTagsAndCountsCodePoints) {
    const MarkupCase& c = GetParam();
    EXPECT_EQ(Strip(c.markup), c.stripped);
    EXPECT_EQ(VisibleLength(c.markup), c.visible);
}

// A colour needs a known name or a valid number of hex digits; five digits leave the whole tag as
// text. The last row shows that letter case and quotes around the value do not matter.
INSTANTIATE_TEST_SUITE_P(
    Markup, MarkupText,
    ::testing::Values(MarkupCase{"", "", 0}, MarkupCase{"plain", "plain", 5},
                      MarkupCase{"<color=yellow>x2</color>", "x2", 2},
                      MarkupCase{"前往<color=red>海域</color>", "前往海域", 4},
                      MarkupCase{"<color=#f00>مرحبا</color>", "مرحبا", 5},
                      // Malformed or unknown tags are plain text, shown as written.
                      MarkupCase{"a < b", "a < b", 5}, MarkupCase{"<b>bold</b>", "<b>bold</b>", 11},
                      MarkupCase{"<color=nocolour>x</color>", "<color=nocolour>x</color>", 25},
                      MarkupCase{"<color=#12345>x", "<color=#12345>x", 15},
                      MarkupCase{"</color>stray", "</color>stray", 13},
                      MarkupCase{"<color=red", "<color=red", 10},
                      // An opening tag that is never closed colours the rest.
                      MarkupCase{"<color=red>open", "open", 4},
                      MarkupCase{"<COLOR=\"Red\">x</Color>", "x", 1}));

// The count is in visible code points, so tags cost nothing, and one beyond the end returns the
// whole markup.
struct PrefixCase {
    const char* markup;
    std::size_t count;
    const char* prefix;
};

class TypedPrefix : public ::testing::TestWithParam<PrefixCase> {};

// With count 3, "ab<color=red>cd</color>e" keeps a, b and c, then gains a closing tag. With count
// 2 the cut falls before the opening tag, so no empty pair is added.
TEST_P(TypedPrefix, KeepsAndClosesEveryTagOpenedBeforeTheCut) {
    const PrefixCase& c = GetParam();
    EXPECT_EQ(VisiblePrefix(c.markup, c.count), c.prefix);
}

// In the nested row two tags are open at the cut, so two closing tags follow. In the last row <b>
// is plain text, and its "<" is the second visible character.
INSTANTIATE_TEST_SUITE_P(
    Prefixes, TypedPrefix,
    ::testing::Values(PrefixCase{"ab<color=red>cd</color>e", 0, ""},
                      PrefixCase{"ab<color=red>cd</color>e", 2, "ab"},
                      PrefixCase{"ab<color=red>cd</color>e", 3, "ab<color=red>c</color>"},
                      PrefixCase{"ab<color=red>cd</color>e", 4, "ab<color=red>cd</color>"},
                      PrefixCase{"ab<color=red>cd</color>e", 5, "ab<color=red>cd</color>e"},
                      PrefixCase{"ab<color=red>cd</color>e", 99, "ab<color=red>cd</color>e"},
                      PrefixCase{"<color=red>a<color=blue>b</color>c</color>", 2,
                                 "<color=red>a<color=blue>b</color></color>"},
                      PrefixCase{"海<color=red>域</color>", 1, "海"},
                      PrefixCase{"海<color=red>域</color>", 2, "海<color=red>域</color>"},
                      PrefixCase{"a<b>c", 2, "a<"}));

TEST(RichText, TypingOutNeverShowsHalfATagOrHalfACharacter) {
    const std::string markup = "Find <color=#FF0000>宝藏</color> at <color=red>sea</color>";
    const std::size_t length = VisibleLength(markup);
    // The bound is inclusive, so both the empty prefix and the complete text are tried: 0 to 14
    // here.
    for (std::size_t n = 0; n <= length; ++n) {
        const std::string shown = VisiblePrefix(markup, n);
        EXPECT_EQ(VisibleLength(shown), n);
        // Every tag in the prefix parses as a tag: nothing of the markup leaks into the text.
        EXPECT_EQ(Strip(shown).find('<'), std::string::npos) << shown;
        // Calling rfind with position 0 can match only at the start, which makes this a
        // starts-with test.
        EXPECT_EQ(Strip(markup).rfind(Strip(shown), 0), 0u);
    }
}

TEST(RichText, ParseColorReadsHexAndNames) {
    Color c;
    ASSERT_TRUE(ParseColor("#FF000080", c));
    EXPECT_EQ(c.r, 1.0f);
    EXPECT_NEAR(c.a, 0.502f, 1e-3f);
    // In the short form each digit is doubled, so f becomes ff, and the absent alpha means opaque.
    ASSERT_TRUE(ParseColor("#0f0", c));
    EXPECT_EQ(c, (Color{0, 1, 0, 1}));
    ASSERT_TRUE(ParseColor("Orange", c));
    EXPECT_NEAR(c.g, 165.0f / 255.0f, 1e-6f);
    const Color before = c;
    // Covers wrong digit counts (0, 2 and 7), digits that are not hex, and names with an extra
    // letter or a trailing space, which must match whole.
    for (const char* bad : {"", "#", "#12", "#GGGGGG", "#1234567", "redd", "red "}) {
        EXPECT_FALSE(ParseColor(bad, c)) << bad;
    }
    EXPECT_EQ(c, before);  // a failed parse leaves the colour alone
}

}  // namespace
}  // namespace engine
