// Loading a text table: what a broken or incomplete table gives the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/language/LanguageData.h"
#include "engine/core/Log.h"
#include "tests/core/language/LanguageTestFiles.h"

namespace {

using core::LanguageType;

// Keeps the expected warnings and errors out of the test output.
class QuietLog {
  public:
    // Takes over the log sink for the object's life. The sink holds a pointer to this object, so
    // the object must stay at its address until the destructor has put the former sink back.
    // Nothing is passed on to that former sink, and lines below Warning are dropped.
    QuietLog() {
        previous_ = engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
            // The line arrives as a string_view, so its text is copied rather than kept as a view
            // that may not outlast the call.
            if (level >= engine::LogLevel::Warning) lines.emplace_back(line);
        });
    }
    // Without this the log would go on calling into a destroyed object.
    ~QuietLog() { engine::SetLogSink(previous_); }
    std::vector<std::string> lines;

  private:
    engine::LogSink previous_;
};

// Cuts a JSON list in place. The value must be an array, or get_ref throws; a size above the
// present one would pad the list with nulls instead.
void Shorten(core::Json& list, std::size_t size) {
    list.get_ref<core::Json::array_t&>().resize(size);
}

bool Contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Starts each test with an intact English table in the scratch folder as the source to borrow
// from. Any other table has to be written by the test itself, so Portuguese and Indonesian don't
// exist until then.
class LanguageLoad : public langtest::ScratchContent {
  protected:
    void SetUp() override {
        // Must run first: it creates the folder and points the app at it, and WriteTable needs
        // both the path and the folder.
        ScratchContent::SetUp();
        english_ = langtest::ShippedTable("Language_En");
        WriteTable("Language_En", english_);
    }
    core::Json english_;
    // A member rather than a local, so it also catches what is logged during SetUp and TearDown.
    QuietLog log_;
};

// Puts six kinds of damage into one table and expects the loader to mend at the smallest level it
// can: a text, a single list entry, or a whole list when the value isn't a list at all.
TEST_F(LanguageLoad, FillsWhatATableLacksFromEnglishAndKeepsTheRest) {
    core::Json table = langtest::ShippedTable("Language_Pt");
    table.erase("skip");             // missing
    table["receive"] = "";           // empty
    table["cost"] = 5;               // not a text
    // Leaves indexes 0 to 9, so entries 10 and 11 are the ones borrowed and listed as mended.
    Shorten(table["fishName"], 10);  // two short
    table["bossName"][3] = nullptr;  // one bad entry
    table["days"] = "Dia";           // not a list
    WriteTable("Language_Pt", table);

    const core::LanguageLoad load = core::LoadLanguageData(LanguageType::Português);

    ASSERT_TRUE(load.Loaded()) << load.error;
    EXPECT_EQ(load.data.skip, english_["skip"]);
    EXPECT_EQ(load.data.receive, english_["receive"]);
    EXPECT_EQ(load.data.cost, english_["cost"]);
    ASSERT_EQ(load.data.fishName.size(), 12u);
    // The last entry the short list still has stays Portuguese, while the one past its end comes
    // from English.
    EXPECT_EQ(load.data.fishName[9], table["fishName"][9]);
    EXPECT_EQ(load.data.fishName[11], english_["fishName"][11]);
    EXPECT_EQ(load.data.bossName[2], table["bossName"][2]);
    EXPECT_EQ(load.data.bossName[3], english_["bossName"][3]);
    EXPECT_EQ(load.data.days, english_["days"].get<std::vector<std::string>>());
    EXPECT_EQ(load.data.loadingText, table["loadingText"]);  // good texts stay
    EXPECT_EQ(load.data.logo, "logo/logo_pt");

    for (const char* field :
         {"skip", "receive", "cost", "fishName/10", "fishName/11", "bossName/3", "days"})
        EXPECT_TRUE(Contains(load.mended, field)) << field;
    // Three texts, two fish names, one boss name and the whole of days make seven. The exact count
    // shows that no sound field was replaced as well.
    EXPECT_EQ(load.mended.size(), 7u);
    EXPECT_FALSE(log_.lines.empty());
}

// When the language's own table can't be used at all, the texts still come from English, but
// Loaded() is false and the error gives both the path and the reason.
TEST_F(LanguageLoad, MissingOrBrokenTableGivesEnglishWithAClearError) {
    struct Case {
        const char* name;
        const char* text;  // null: no file at all
        const char* inError;
    };
    const Case cases[] = {
        {"no file", nullptr, "no such file"},
        {"not JSON", "{\"loadingText\": \"Carregando\"", "not a text table"},
        {"not an object", "[\"Carregando\"]", "not a text table"},
        {"empty file", "", "not a text table"},
    };
    // Has to name the same file WriteTable writes, since it is used both to delete the table and
    // to look for its path in the error.
    const std::string path = core::LanguageFilePath("Language_Pt");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the case before wrote. Removing a file that isn't there is no error, so this
        // also works on the first pass.
        std::filesystem::remove(path);
        // A null text leaves the file absent, while "" writes an empty one; the two give different
        // errors. The explicit std::string picks the overload that writes the bytes as they are,
        // where a Json string would be written in quotes.
        if (c.text) WriteTable("Language_Pt", std::string(c.text));

        const core::LanguageLoad load = core::LoadLanguageData(LanguageType::Português);

        EXPECT_FALSE(load.Loaded());
        EXPECT_NE(load.error.find(path), std::string::npos) << load.error;
        EXPECT_NE(load.error.find(c.inError), std::string::npos) << load.error;
        EXPECT_EQ(load.data.loadingText, english_["loadingText"]);
        EXPECT_EQ(load.data.fishName, english_["fishName"].get<std::vector<std::string>>());
    }
}

// With English unreadable there is nothing to borrow, so gaps are filled with empty texts up to
// the needed length. seaPointsName is cut to 5 entries and comes back with 12: 0 to 4 are its own
// and index 5 is "".
TEST_F(LanguageLoad, BrokenEnglishStillGivesListsLongEnoughToIndex) {
    WriteTable("Language_En", std::string("not json"));
    core::Json table = langtest::ShippedTable("Language_Id");
    table.erase("guideContent");
    Shorten(table["seaPointsName"], 5);
    WriteTable("Language_Id", table);

    const core::LanguageLoad load = core::LoadLanguageData(LanguageType::Indonesia);

    EXPECT_TRUE(load.Loaded()) << load.error;  // its own table was read
    EXPECT_EQ(load.data.loadingText, table["loadingText"]);
    EXPECT_EQ(load.data.seaPointsName.size(), 12u);
    EXPECT_EQ(load.data.seaPointsName[4], table["seaPointsName"][4]);
    EXPECT_EQ(load.data.seaPointsName[5], "");
    ASSERT_EQ(load.data.guideContent.size(), 10u);
    for (const auto& rule : core::LanguageListRules()) {
        // Stays 0 when no list field bears the rule's name, so a rule with a positive minimum and
        // a misspelled name fails too.
        std::size_t size = 0;
        core::LanguageData::Fields(load.data, [&](const char* name, const auto& field) {
            // Fields visits texts and lists alike. A std::string has size() as well, so without
            // this filter a text's length in characters could pass for a number of entries.
            if constexpr (!std::is_same_v<std::remove_cvref_t<decltype(field)>, std::string>) {
                if (std::string_view(name) == rule.name) size = field.size();
            }
        });
        EXPECT_GE(size, rule.minimum) << rule.name;
    }
}

// English has no other table to fall back on. Loading reports the failure, yet the lists keep
// their full length, so code that indexes them stays within bounds.
TEST_F(LanguageLoad, EnglishWithoutItsFileIsAnEmptyTableOfSafeLength) {
    std::filesystem::remove(core::LanguageFilePath("Language_En"));
    const core::LanguageLoad load = core::LoadLanguageData(LanguageType::English);
    EXPECT_FALSE(load.Loaded());
    EXPECT_EQ(load.data.loadingText, "");
    EXPECT_EQ(load.data.skillMessage.size(), 27u);
    EXPECT_EQ(load.data.storyContent.size(), 11u);
}

// The order of the resource names is part of what is checked. A value outside the enum gets the
// English table and the English logo, so the two always match.
TEST(LanguageResource, NamesEachLanguageAndFallsBackToEnglishForUnknownValues) {
    EXPECT_EQ(core::LanguageResources(),
              (std::vector<std::string>{"Language_Cn", "Language_En", "Language_Ar", "Language_Pt",
                                        "Language_Id"}));
    EXPECT_STREQ(core::LanguageLogo(LanguageType::Arabic), "logo/logo_ar");
    const auto unknown = static_cast<LanguageType>(9);  // a damaged stored choice
    EXPECT_STREQ(core::LanguageResource(unknown), "Language_En");
    EXPECT_STREQ(core::LanguageLogo(unknown), "logo/logo_en");
}

}  // namespace
