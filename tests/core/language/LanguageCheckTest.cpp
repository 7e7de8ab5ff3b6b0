// The completeness check finds each kind of fault at its place, and only there.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/language/LanguageCheck.h"
#include "tests/core/language/LanguageTestFiles.h"

namespace {

using core::Json;

// One way to damage a good table: breakIt edits the table in place, pointer is where the single
// problem must be reported, and inMessage is a piece of text its message must contain.
struct BrokenTable {
    // Ends up in the test's name through the generator that closes the suite, so it must be unique
    // and made of characters that GoogleTest accepts there, which rules out spaces and hyphens.
    const char* name;
    std::function<void(Json&)> breakIt;
    const char* pointer;
    const char* inMessage;
};

class LanguageCheckFinds : public ::testing::TestWithParam<BrokenTable> {};

TEST_P(LanguageCheckFinds, TheFaultAtItsPointer) {
    // Read afresh for each case, so no edit carries over to the next. The shipped English table
    // must itself pass the check, or its own fault would be counted beside the planted one.
    Json table = langtest::ShippedTable("Language_En");
    GetParam().breakIt(table);
    // The empty braces leave the list counts at their defaults. The language matters for the cases
    // on the logo and on the number of plural forms.
    const auto problems = core::CheckLanguageTable(table, {}, core::LanguageType::English);
    // A second problem would mean that the fault was also reported elsewhere. The assertion also
    // stops the test before problems[0] is read from an empty list.
    ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "" : problems[0].pointer + " ...");
    EXPECT_EQ(problems[0].pointer, GetParam().pointer);
    EXPECT_NE(problems[0].message.find(GetParam().inMessage), std::string::npos)
        << problems[0].message;
}

// A fault of a whole value is reported at its field, and a fault in one entry gets the index as
// well: /skillMessage for a list that is one short, /bossName/11 for a boolean among the names.
// Erasing index 26 leaves 26 entries where 27 are needed. The line break case has three h in a
// row: markers are replaced from the left, so "eachhhbottle" would split into "eac" and "hbottle"
// instead of after "each".
INSTANTIATE_TEST_SUITE_P(
    Faults, LanguageCheckFinds,
    ::testing::Values(
        BrokenTable{"MissingText", [](Json& table) { table.erase("hiBoss"); }, "/hiBoss",
                    "missing"},
        BrokenTable{"BlankText", [](Json& table) { table["skip"] = "  "; }, "/skip", "empty"},
        BrokenTable{"NumberForText", [](Json& table) { table["cost"] = 3; }, "/cost",
                    "must be a text"},
        BrokenTable{"TextForList", [](Json& table) { table["days"] = "Day"; }, "/days", "list"},
        BrokenTable{"ShortList", [](Json& table) { table["skillMessage"].erase(std::size_t{26}); },
                    "/skillMessage", "at least 27 entries, has 26"},
        BrokenTable{"BadEntry", [](Json& table) { table["bossName"][11] = true; }, "/bossName/11",
                    "must be a text"},
        BrokenTable{"GoalNeverShown",
                    [](Json& table) { table["dailyTaskTitles"][2] = "Upgrade skills"; },
                    "/dailyTaskTitles/2", "lacks the placeholder {0}"},
        BrokenTable{"SecondFillerMissing",
                    [](Json& table) {
                        // {0} is kept, so the case shows that each placeholder the field needs is
                        // looked for, not just the first.
                        table["additionalThreeFisherMessage"] = "Extra anglers for {0} minutes";
                    },
                    "/additionalThreeFisherMessage", "lacks the placeholder {1}"},
        BrokenTable{"PlaceholderNobodyFills",
                    [](Json& table) {
                        // {0} is still in place and gets its value; {1} is the only fault, because
                        // this field is given no second one.
                        table["seaFishDoubleMessage"] = "Double fish for {0} of {1} minutes";
                    },
                    "/seaFishDoubleMessage", "{1} is never filled"},
        BrokenTable{"PlaceholderInPlainText", [](Json& table) { table["reward"] = "Reward {0}"; },
                    "/reward", "{0} is never filled"},
        BrokenTable{"ColourNeverClosed",
                    [](Json& table) { table["storyContent"][2] = "Let's <color=#FFD200>swipe!"; },
                    "/storyContent/2", "never closed"},
        BrokenTable{"ColourNamesNothing",
                    [](Json& table) { table["storyContent"][2] = "<color=blu>Swipe</color>!"; },
                    "/storyContent/2", "names no colour"},
        BrokenTable{"StrayClosingTag",
                    [](Json& table) { table["guideContent"][9] = "Swipe</color>!"; },
                    "/guideContent/9", "never opened"},
        BrokenTable{"AmbiguousLineBreak",
                    [](Json& table) { table["treasureMapMessage"] = "Search eachhhbottle"; },
                    "/treasureMapMessage", "ambiguous"},
        BrokenTable{"OtherLanguagesLogo", [](Json& table) { table["logo"] = "logo/logo_cn"; },
                    "/logo", "logo/logo_en"},
        BrokenTable{"TooManyForms",
                    [](Json& table) { table["fish"] = "{0} fish|{0} fishes|{0} fishies"; }, "/fish",
                    "the language counts in 2"},
        BrokenTable{"EmptyForm", [](Json& table) { table["goods"] = "{0} item|"; }, "/goods",
                    "empty form"},
        BrokenTable{"FormsInAPlainText", [](Json& table) { table["skip"] = "Skip|Skips"; }, "/skip",
                    "no counted text"},
        BrokenTable{"MisspelledField",
                    [](Json& table) { table["taskGoToDeeperWaters"] = "Sail deeper"; },
                    "/taskGoToDeeperWaters", "not a field"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(LanguageCheck, MeasuresListsAgainstTheCountsItIsGiven) {
    const Json table = langtest::ShippedTable("Language_En");
    core::LanguageListCounts counts;
    // Both counts ask for more entries than the shipped lists hold. Several lists hang on one
    // count, so two raised numbers bring up seven pointers.
    counts.seaPoints = 13;
    counts.members = 9;
    std::vector<std::string> pointers;
    for (const auto& problem : core::CheckLanguageTable(table, counts))
        pointers.push_back(problem.pointer);
    EXPECT_EQ(pointers,
              (std::vector<std::string>{"/seaPointsName", "/membersName", "/memberMessage",
                                        "/fishName", "/bossName", "/fishMessage", "/bossMessage"}));
}

TEST(LanguageCheck, RefusesWhatIsNotATable) {
    for (const Json& notATable : {Json::array(), Json("text"), Json()}) {
        const auto problems = core::CheckLanguageTable(notATable);
        // One problem for the value as a whole, not one for each field that it lacks.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].pointer, "");
    }
}

TEST(LanguageCompare, FindsWhereATranslationDropsWhatTheGameNeeds) {
    const Json english = langtest::ShippedTable("Language_En");
    // A full copy, so the edits below leave english unchanged as the reference.
    Json table = english;
    table["nextFragmentMessage"] = "The next piece drifts in {0}.";    // lost its line breaks
    table["storyContent"][9] = "Go back and gather fish experience.";  // lost its colour
    table["dailyTaskTitles"][0] = "Catch fish";                        // lost its goal
    table["storyContent"][1] = "A fine dayhhfor fishing!";             // a break English has not

    std::vector<std::string> pointers;
    for (const auto& problem : core::CompareLanguageTables(english, table))
        pointers.push_back(problem.pointer);
    // Problems follow the order of the fields, not of the edits: /storyContent/1 was changed last,
    // yet it comes before /storyContent/9.
    EXPECT_EQ(pointers, (std::vector<std::string>{"/nextFragmentMessage", "/storyContent/1",
                                                  "/storyContent/9", "/dailyTaskTitles/0"}));
}

}  // namespace
