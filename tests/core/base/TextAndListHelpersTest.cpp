#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/base/BaseUtils.h"
#include "engine/core/Random.h"

using core::BaseUtils;

namespace {

TEST(RandomSortList, KeepsTheElementsAndLeavesTheInputAlone) {
    engine::Random random(7);
    const std::vector<int> input = {1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> shuffled = BaseUtils::RandomSortList(input, random);
    EXPECT_EQ(input, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, input);

    EXPECT_TRUE(BaseUtils::RandomSortList(std::vector<int>{}, random).empty());
    EXPECT_EQ(BaseUtils::RandomSortList(std::vector<std::string>{"only"}, random),
              std::vector<std::string>{"only"});
}

TEST(RandomSortList, EveryOrderIsAboutEquallyLikely) {
    // Insertion at a position from 0 to the length, both ends included, makes all
    // six orders of three equally likely; an off-by-one end leaves some out.
    engine::Random random(11);
    std::map<std::vector<int>, int> seen;
    constexpr int kRuns = 6000;
    for (int i = 0; i < kRuns; ++i)
        ++seen[BaseUtils::RandomSortList(std::vector<int>{0, 1, 2}, random)];
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen) {
        EXPECT_NEAR(count, kRuns / 6, 150);
    }
}

TEST(RandomSortList, SameSeedSameOrder) {
    engine::Random a(3);
    engine::Random b(3);
    const std::vector<int> input = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(BaseUtils::RandomSortList(input, a), BaseUtils::RandomSortList(input, b));
}

TEST(StripHtml, RemovesTagsAndFoldsNonBreakingSpaces) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"a<b>c</b>&nbsp;&nbsp;d", "ac d"},
        {"<color=#FF8200>+5%</color> gold", "+5% gold"},
        {"plain", "plain"},
        {"a <> b", "a <> b"},  // an empty tag is not a tag
        {"1 < 2", "1 < 2"},    // never closed
        {"x<y<z>w", "xw"},     // the tag runs to the first ">"
        {"&nbsp;", " "},
        {"&nb<i>sp;", " "},  // tags go first, then the blanks
        {"&nbsp&nbsp;", "&nbsp "},
        {"", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(BaseUtils::StripHtml(in), out) << in;
    // Long unbroken markup is no problem for the scanner.
    EXPECT_EQ(BaseUtils::StripHtml("<" + std::string(200000, 'a') + ">ok"), "ok");
}

TEST(DeviceDescribe, WrapsTheTextInAColourTag) {
    EXPECT_EQ(BaseUtils::DeviceDescribe("(+15%)", "#FF8200"), "<color=#FF8200>(+15%)</color>");
}

}  // namespace
