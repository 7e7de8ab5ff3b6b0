// The five shipped text tables, each checked the same way.
#include <gtest/gtest.h>

#include <string>

#include "core/data/GameDataJson.h"
#include "core/language/LanguageCheck.h"
#include "core/language/LanguageData.h"
#include "tests/core/language/LanguageTestFiles.h"

namespace {

using core::LanguageType;

// Puts each problem on a line of its own for the failure message, so one run shows them all.
std::string Describe(const std::vector<core::LanguageProblem>& problems) {
    std::string out;
    for (const auto& problem : problems)
        out += "  " + problem.pointer + ": " + problem.message + "\n";
    return out;
}

// Points the app at the shipped content, because LoadLanguageData finds its tables through that
// shared setting; TearDown puts it back for the tests that follow. Inside these tests the bare
// name means this class, which is why the helper that reads a table is called as
// langtest::ShippedTable.
class ShippedTable : public ::testing::TestWithParam<LanguageType> {
  protected:
    void SetUp() override {
        previous_ = core::Services().contentDir;
        core::Services().contentDir = langtest::ShippedContent().string();
    }
    void TearDown() override { core::Services().contentDir = previous_; }

  private:
    std::string previous_;
};

// A mended field would hide a gap behind an English text, so mended must be empty and not merely
// the load successful. The message's call to front() runs only on failure, when the list has an
// entry.
TEST_P(ShippedTable, LoadsWholeWithoutBorrowingFromEnglish) {
    const core::LanguageLoad load = core::LoadLanguageData(GetParam());
    ASSERT_TRUE(load.Loaded()) << load.error;
    EXPECT_TRUE(load.mended.empty())
        << load.mended.size() << " fields mended, first " << load.mended.front();
    EXPECT_EQ(load.data.logo, core::LanguageLogo(GetParam()));
}

// Uses the default list counts, so the result is only as good as those defaults;
// ShippedTableCounts below compares them with the content.
TEST_P(ShippedTable, IsCompleteForTheShippedContent) {
    const core::Json table = langtest::ShippedTable(core::LanguageResource(GetParam()));
    const auto problems = core::CheckLanguageTable(table, {}, GetParam());
    EXPECT_TRUE(problems.empty()) << Describe(problems);
}

// The English case compares the table with itself and must find nothing either.
TEST_P(ShippedTable, KeepsThePlaceholdersLineBreaksAndColoursOfEnglish) {
    const core::Json english = langtest::ShippedTable("Language_En");
    const core::Json table = langtest::ShippedTable(core::LanguageResource(GetParam()));
    const auto problems = core::CompareLanguageTables(english, table);
    EXPECT_TRUE(problems.empty()) << Describe(problems);
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, ShippedTable,
                         ::testing::Values(LanguageType::Chinese, LanguageType::English,
                                           LanguageType::Arabic, LanguageType::Português,
                                           LanguageType::Indonesia),
                         [](const auto& test) {
                             // Drops the nine characters of "Language_", so "Language_En" gives
                             // the test name "En". A resource name shorter than nine characters
                             // would make substr throw.
                             return std::string(core::LanguageResource(test.param)).substr(9);
                         });

// The default list lengths are the shipped content's counts; if the content
// grows a sea point or a crew member, this says which lists must grow too.
TEST(ShippedTableCounts, MatchTheShippedContent) {
    // The JSON is laid over a default GameData, and the assertion stops the test if that fails,
    // before any count is taken from half-read data.
    core::GameData gameData;
    std::string error;
    const std::string text = langtest::ReadFile(langtest::ShippedContent() / "gamedata.json");
    ASSERT_TRUE(core::OverlayGameDataJsonText(gameData, text, "gamedata.json", &error)) << error;
    const core::Json scene =
        core::Json::parse(langtest::ReadFile(langtest::ShippedContent() / "scene.json"));

    // The sign-in days and daily tasks are counted in scene.json, the rest in the game data. A
    // missing key makes at() throw, which fails the test instead of counting zero.
    const core::LanguageListCounts needed =
        core::LanguageCountsFor(gameData, scene.at("signInData").at("data").size(),
                                scene.at("dailyTaskData").at("data").size());
    // Compared member by member so that a failure names the count that moved. A count added to the
    // struct needs its own line here.
    const core::LanguageListCounts defaults;
    EXPECT_EQ(defaults.seaPoints, needed.seaPoints);
    EXPECT_EQ(defaults.members, needed.members);
    EXPECT_EQ(defaults.boatSkills, needed.boatSkills);
    EXPECT_EQ(defaults.vipLevels, needed.vipLevels);
    EXPECT_EQ(defaults.vipSkills, needed.vipSkills);
    EXPECT_EQ(defaults.goods, needed.goods);
    EXPECT_EQ(defaults.signInDays, needed.signInDays);
    EXPECT_EQ(defaults.dailyTasks, needed.dailyTasks);
}

}  // namespace
