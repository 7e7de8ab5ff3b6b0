/*
 * Fixes how game texts are filled in and broken into lines: numbered placeholders take arguments,
 * each "hh" becomes a line break, and the placeholders of a text can be listed.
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
    // Every case gets the same two arguments, so {2} has none and stays as written. In "{{0}}"
    // only the inner {0} is replaced, which leaves "{10}"; doubled braces are no escape.
    for (const Case& c : cases)
        EXPECT_EQ(core::FormatText(c.text, {"10", "3"}), c.expected) << c.text;
    EXPECT_EQ(core::FormatText("", {"10"}), "");
}

// Markers are taken from the left without overlap: "hhh" is one break and a leftover h.
TEST(ReplaceLineMarkers, TurnsEveryMarkerIntoALineBreak) {
    EXPECT_EQ(core::ReplaceLineMarkers("Ahoy!hhWelcome"), "Ahoy!\nWelcome");
    EXPECT_EQ(core::ReplaceLineMarkers("hhhh"), "\n\n");
    EXPECT_EQ(core::ReplaceLineMarkers("hhh"), "\nh");
    EXPECT_EQ(core::ReplaceLineMarkers("no marker, one h"), "no marker, one h");
    EXPECT_EQ(core::ReplaceLineMarkers("下一块hh{0}"), "下一块\n{0}");
}

TEST(PlaceholderIndexes, ListsThemInOrderWithRepeats) {
    EXPECT_EQ(core::PlaceholderIndexes("{1} of {0} and {1}"), (std::vector<int>{1, 0, 1}));
    EXPECT_TRUE(core::PlaceholderIndexes("{a} {} {100}").empty());
}

}  // namespace
