/*
 * Checks the small path language used to pick values out of a JSON dump. FindPath is run over a
 * table of paths and must return a pointer to the right value or null, while CheckPathSyntax
 * judges the spelling of a path without any document.
 */
#include <gtest/gtest.h>

#include "engine/script/JsonPath.h"

using engine::script::CheckPathSyntax;
using engine::script::FindPath;

namespace {

// The keys are chosen to confuse a path reader: "0" is an object key and not an index, one key
// contains a slash and another a dot.
const nlohmann::json kDump = nlohmann::json::parse(R"({
  "prefs": {"diamond": 5, "0": "key that looks like an index"},
  "ui": {"texts": {"uiTop/moneyText": "$1.5K", "odd.name": "dotted"}},
  "calls": [{"op": "A.B", "result": 1}, {"op": "C.D", "result": "last"}]
})");

// Since expected is parsed as JSON, a text value needs its own quotes inside the raw string.
struct PathCase {
    const char* path;
    const char* expected;  // JSON of the value found; nullptr when missing
};

class FindPathTest : public testing::TestWithParam<PathCase> {};

TEST_P(FindPathTest, FindsTheValueOrNothing) {
    const auto& c = GetParam();
    const nlohmann::json* found = FindPath(kDump, c.path);
    if (c.expected == nullptr) {
        // The streamed message is evaluated only when the assertion fails, and then found is not
        // null.
        EXPECT_EQ(found, nullptr) << c.path << " gave " << found->dump();
    } else {
        ASSERT_NE(found, nullptr) << c.path;
        EXPECT_EQ(*found, nlohmann::json::parse(c.expected)) << c.path;
    }
}

// Negative indexes count from the end. With two calls, -1 is the second and -2 the first, while -3
// and 2 fall outside and give null. A leading slash switches to JSON Pointer form, where ~1 stands
// for a slash inside a key.
INSTANTIATE_TEST_SUITE_P(
    Paths, FindPathTest,
    testing::Values(
        PathCase{"prefs.diamond", "5"}, PathCase{"prefs.0", R"("key that looks like an index")"},
        PathCase{"ui.texts.uiTop/moneyText", R"("$1.5K")"},
        PathCase{"ui.texts[odd.name]", R"("dotted")"}, PathCase{"calls.0.op", R"("A.B")"},
        PathCase{"calls[1].result", R"("last")"}, PathCase{"calls.-1.result", R"("last")"},
        PathCase{"calls.-2.op", R"("A.B")"}, PathCase{"calls.-3", nullptr},
        PathCase{"calls.2", nullptr}, PathCase{"calls.x", nullptr},
        PathCase{"prefs.diamond.deeper", nullptr}, PathCase{"prefs.gold", nullptr},
        PathCase{"/ui/texts/uiTop~1moneyText", R"("$1.5K")"}, PathCase{"/calls/1/op", R"("C.D")"},
        PathCase{"/calls/9", nullptr}, PathCase{"prefs..diamond", nullptr},
        PathCase{"prefs.", nullptr}, PathCase{"calls[0", nullptr}, PathCase{"", nullptr}));

// FindPath gives null for malformed and absent paths alike, so this function is what tells a
// typing mistake from a missing value.
TEST(CheckPathSyntax, NamesMalformedPathsOnly) {
    for (const char* good : {"prefs.diamond", "calls[0].result", "a[b][c]", "/a/b~1c"}) {
        EXPECT_FALSE(CheckPathSyntax(good)) << good;
    }
    // In "a[b]c" text follows a closing bracket without a separator, and in "/a~2" the tilde is
    // followed by something other than 0 or 1.
    for (const char* bad : {"", ".a", "a..b", "a.", "a[b", "a[b]c", "/a~2"}) {
        EXPECT_TRUE(CheckPathSyntax(bad)) << bad;
    }
}

}  // namespace
