/*
 * Pins the functions that prepare table texts for display: filling numbered placeholders, turning
 * the marker hh into a line break, listing the placeholders of a text, and choosing among plural
 * forms separated by a bar. The tests pair inputs with expected results. Malformed placeholders
 * stay as written instead of being refused.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/language/TextFormat.h"

namespace {

TEST(FormatText, PutsEachArgumentInPlaceAndLeavesTheRestAsWritten) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // All cases get the two arguments 10 and 3, so {2} has nothing to take. Doubled braces are no
    // escape: in {{0}} the inner placeholder is filled and the outer pair stays.
    const Case cases[] = {
        {"Catch {0} fish", "Catch 10 fish"},
        {"{1} anglers for {0} minutes", "3 anglers for 10 minutes"},
        {"{0} and {0}", "10 and 10"},
        {"{2} has no argument", "{2} has no argument"},
        {"{x} {} { 0} {0", "{x} {} { 0} {0"},
        {"{100} is no placeholder", "{100} is no placeholder"},
        {"ends with {", "ends with {"},
        {"{{0}}", "{10}"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::FormatText(c.text, {"10", "3"}), c.expected) << c.text;
    EXPECT_EQ(core::FormatText("", {"10"}), "");
}

TEST(ReplaceLineMarkers, TurnsEveryMarkerIntoALineBreak) {
    EXPECT_EQ(core::ReplaceLineMarkers("Ahoy!hhWelcome"), "Ahoy!\nWelcome");
    EXPECT_EQ(core::ReplaceLineMarkers("hhhh"), "\n\n");
    // Markers are taken from the left, so the first two letters become the break and the third
    // remains.
    EXPECT_EQ(core::ReplaceLineMarkers("hhh"), "\nh");
    EXPECT_EQ(core::ReplaceLineMarkers("no marker, one h"), "no marker, one h");
    EXPECT_EQ(core::ReplaceLineMarkers("下一块hh{0}"), "下一块\n{0}");
}

TEST(PlaceholderIndexes, ListsThemInOrderWithRepeats) {
    EXPECT_EQ(core::PlaceholderIndexes("{1} of {0} and {1}"), (std::vector<int>{1, 0, 1}));
    // {100} is not listed, which agrees with FormatText leaving it untouched.
    EXPECT_TRUE(core::PlaceholderIndexes("{a} {} {100}").empty());
}

}  // namespace

namespace {

TEST(FormatCount, PicksTheFormTheLanguagesPluralRuleNamesForTheNumber) {
    using core::LanguageType;
    struct Case {
        LanguageType language;
        const char* text;
        long long n;
        const char* expected;
    };
    // Six forms, in the order zero, one, two, few, many, other. The forms for one and two leave
    // out {0} because the words already say the number.
    const char* const arabic = "{0} مرة|مرة واحدة|مرتين|{0} مرات|{0} مرة|{0} مرة";
    // From 3 upwards, Arabic goes by the last two digits: 103 counts like 3 and takes the fourth
    // form. Portuguese puts 0 with the singular, English with the plural. For -1 the sign is
    // ignored in choosing the form but still printed.
    const Case cases[] = {
        {LanguageType::English, "{0} time|{0} times", 1, "1 time"},
        {LanguageType::English, "{0} time|{0} times", 0, "0 times"},
        {LanguageType::English, "{0} time|{0} times", 21, "21 times"},
        {LanguageType::Português, "{0} vez|{0} vezes", 0, "0 vez"},
        {LanguageType::Português, "{0} vez|{0} vezes", 1, "1 vez"},
        {LanguageType::Português, "{0} vez|{0} vezes", 2, "2 vezes"},
        {LanguageType::Arabic, arabic, 0, "0 مرة"},
        {LanguageType::Arabic, arabic, 1, "مرة واحدة"},
        {LanguageType::Arabic, arabic, 2, "مرتين"},
        {LanguageType::Arabic, arabic, 3, "3 مرات"},
        {LanguageType::Arabic, arabic, 10, "10 مرات"},
        {LanguageType::Arabic, arabic, 11, "11 مرة"},
        {LanguageType::Arabic, arabic, 99, "99 مرة"},
        {LanguageType::Arabic, arabic, 100, "100 مرة"},
        {LanguageType::Arabic, arabic, 103, "103 مرات"},
        {LanguageType::Chinese, "{0}次", 2, "2次"},
        {LanguageType::Indonesia, "{0} kali", 1, "1 kali"},
        // A text with fewer forms than the language counts in uses its last form.
        {LanguageType::Arabic, "{0} من الأسماك", 2, "2 من الأسماك"},
        {LanguageType::English, "{0} fish", 1, "1 fish"},
        {LanguageType::English, "{0} time|{0} times", -1, "-1 time"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(core::FormatCount(c.text, c.n, c.language), c.expected)
            << c.text << " with " << c.n;
    }
}

}  // namespace
