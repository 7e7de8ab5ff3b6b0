// The content checker against the shipped content, and against copies of it with
// one fault put in: each fault must be reported at the member that holds it.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "core/data/RecordJson.h"
#include "tools/content-check/ContentCheck.h"
#include "tools/content-check/Rules.h"

namespace contentcheck {
namespace {

using core::Json;

// Falls back to the current folder when the variable is not set, so the tests can also be started
// by hand from the source folder.
std::string ContentDir() {
    const char* source = std::getenv("DEEPREEL_SOURCE_DIR");
    return std::string(source ? source : ".") + "/content";
}

// Reads the bytes unchanged. A file that cannot be opened gives an empty text, which Json::parse
// then refuses with an exception, so a wrong folder fails the test in SetUp.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A complete English table: the shipped one, which the game's own table checks pass.
Json CompleteTable() {
    return Json::parse(ReadText(ContentDir() + "/lang/Language_En.json"));
}

// Holds the shipped files as JSON that a test may edit. SetUp reads them again for each test, so a
// fault put in by one never reaches the next.
class ShippedContent : public ::testing::Test {
  protected:
    void SetUp() override {
        game = Json::parse(ReadText(ContentDir() + "/gamedata.json"));
        scene = Json::parse(ReadText(ContentDir() + "/scene.json"));
    }

    // Turns the edited documents back into text, so the checker parses them just as it would the
    // files. Tables and glossaries are handed over only if the test has put some in.
    Report Check() const {
        ContentSources sources;
        sources.gameDataText = game.dump();
        sources.sceneText = scene.dump();
        for (const auto& [resource, table] : tables) sources.languageTexts[resource] = table.dump();
        for (const auto& [resource, glossary] : glossaries)
            sources.glossaryTexts[resource] = glossary.dump();
        return CheckContent(sources);
    }

    // One problem a line, for failure messages and for tests that search the wording.
    static std::string Lines(const Report& report) {
        std::string lines;
        for (const auto& problem : report.problems) lines += FormatProblem(problem) + "\n";
        return lines;
    }

    Json game;
    Json scene;
    // Keyed by resource name, such as "Language_En". Empty by default, which the checker treats as
    // tables still to come.
    std::map<std::string, Json> tables;
    // Keyed like "Glossary_En"; a table without its glossary is only noted.
    std::map<std::string, Json> glossaries;
};

// Notes do not fail a report: it passes and still mentions both gaps. The text tables count as
// absent here because this test hands none over, even though the content folder has an English
// one.
TEST_F(ShippedContent, PassesWithNotesForWhatIsNotThereYet) {
    const Report report = Check();
    EXPECT_TRUE(report.Passed()) << Lines(report);
    std::string notes;
    for (const auto& note : report.notes) notes += note + "\n";
    EXPECT_NE(notes.find("seaLayout"), std::string::npos) << notes;
    EXPECT_NE(notes.find("text tables"), std::string::npos) << notes;
}

// One fault in one member, and the pointer the checker must name for it.
struct Fault {
    // The name becomes part of the test's name. `pointer` and `expected` differ where the fault
    // shows one level up: taking out /boatData/moneySpend/9 leaves no such member to point at, so
    // the list itself is named.
    const char* name;
    bool inScene;
    const char* pointer;   // the member to change
    // Parsed as JSON, so a text needs its own quotes inside the C++ literal, and a list or a whole
    // object can be given as well.
    const char* value;     // its new JSON value; nullptr removes it
    const char* expected;  // pointer of the problem reported
};

// Lets the test framework print the fault's name; without it, it would print the raw bytes of the
// struct.
std::ostream& operator<<(std::ostream& out, const Fault& fault) {
    return out << fault.name;
}

class OneFault : public ShippedContent, public ::testing::WithParamInterface<Fault> {};

TEST_P(OneFault, IsReportedAtItsMember) {
    const Fault& fault = GetParam();
    // A reference, so the change lands in the fixture's copy that Check reads.
    Json& doc = fault.inScene ? scene : game;
    const Json::json_pointer where(fault.pointer);
    if (fault.value) {
        // Writing through a pointer whose last member does not exist creates it, which is how
        // members the model lacks, such as /boatData/boatSpeed, are added.
        doc[where] = Json::parse(fault.value);
    } else {
        Json& parent = doc[where.parent_pointer()];
        // Arrays erase by position and objects by key, and the JSON library throws if the wrong
        // form is used. Erasing from the middle of an array moves the later elements down, so the
        // list gets shorter and keeps no gap.
        if (parent.is_array()) {
            parent.erase(static_cast<std::size_t>(std::stoul(where.back())));
        } else {
            parent.erase(where.back());
        }
    }
    const Report report = Check();
    // Asks only that the expected problem is among those reported. One change may break several
    // rules, so further problems do not fail the test; the list is printed if the expected one is
    // missing.
    EXPECT_TRUE(report.Has(fault.inScene ? kSceneFile : kGameDataFile, fault.expected))
        << "expected a problem at " << fault.expected << ", found:\n"
        << Lines(report);
}

// The framework accepts only letters, digits and underscores here, and each name must be unique
// within its group.
std::string FaultName(const ::testing::TestParamInfo<Fault>& param) {
    return param.param.name;
}

// Breaks the rule with a list of one entry in createFishChecks; the controllers have two, as in
// the other layout.
constexpr const char* kOneShoalArea = R"({
    "createFishControllers": [{"x": 0, "y": 0, "width": 10, "height": 10, "arrow": 0},
                              {"x": 0, "y": 0, "width": 10, "height": 10, "arrow": 1}],
    "createFishChecks": [{"x": 0, "y": 0, "width": 10, "height": 10, "arrow": 3}]})";
// Both lists have two entries here, so what is left to report is the arrow of the first
// controller, 3 where the layout above has 0.
constexpr const char* kSpawnAreaOnTheLeft = R"({
    "createFishControllers": [{"x": 0, "y": 0, "width": 10, "height": 10, "arrow": 3},
                              {"x": 0, "y": 0, "width": 10, "height": 10, "arrow": 1}],
    "createFishChecks": [{"x": 0, "y": 0, "width": 10, "height": 10, "arrow": 3},
                         {"x": 0, "y": 0, "width": 10, "height": 10, "arrow": 1}]})";

// Every entry starts from the shipped file, so its value must differ from what is shipped there,
// or nothing would be wrong. 1e39 is valid JSON and fits a double but not a float, whose largest
// value is about 3.4e38. A missing list element is expected at the list. The bad second
// prerequisite of a VIP skill is expected at prepositionSkillIndex1, the first of the pair, so
// look there when that rule changes.
INSTANTIATE_TEST_SUITE_P(
    GameData, OneFault,
    ::testing::Values(
        // The model's own reader: wrong kinds, unknown and missing members.
        Fault{"TextWhereANumberBelongs", false, "/boatData/boatLevel", R"("one")",
              "/boatData/boatLevel"},
        Fault{"MemberTheModelLacks", false, "/boatData/boatSpeed", "3", "/boatData/boatSpeed"},
        Fault{"MemberTheContentLacks", false, "/boatData/boatMaxLevel", nullptr,
              "/boatData/boatMaxLevel"},
        Fault{"FactorPastTheFloatRange", false, "/goodsData/goodsList/0/skills/0/value", "1e39",
              "/goodsData/goodsList/0/skills/0/value"},
        // Boat.
        Fault{"BoatPriceWithAFraction", false, "/boatData/moneySpend/0/value", "1.5",
              "/boatData/moneySpend/0/value"},
        Fault{"BoatPriceMissing", false, "/boatData/moneySpend/9", nullptr, "/boatData/moneySpend"},
        Fault{"FewerSkillsThanTwoPerLevel", false, "/boatData/boatSkills/21", nullptr,
              "/boatData/boatSkills"},
        Fault{"SkillLevelWithoutPrice", false, "/boatData/boatSkills/0/maxLevel", "11",
              "/boatData/boatSkills/0/moneySpend"},
        Fault{"SkillEntryOfAKindReadByNothing", false, "/boatData/boatSkills/0/skill/0/skillType",
              "21", "/boatData/boatSkills/0/skill/0/skillType"},
        Fault{"NegativeSkillValue", false, "/boatData/boatSkills/1/skill/0/value", "-5",
              "/boatData/boatSkills/1/skill/0/value"},
        // Crew.
        Fault{"FirstHireNotFree", false, "/membersData/moneyList/0", "5",
              "/membersData/moneyList/0"},
        Fault{"HiringPriceMissing", false, "/membersData/moneyList/7", nullptr,
              "/membersData/moneyList"},
        Fault{"DeepWaterBeyondTheLastSea", false, "/membersData/memberData/3/deepWaterLevel", "13",
              "/membersData/memberData/3/deepWaterLevel"},
        Fault{"LockedMemberOnTheFirstSea", false, "/membersData/memberData/2/deepWaterLevel", "1",
              "/membersData/memberData/2/deepWaterLevel"},
        Fault{"MemberLevelPriceMissing", false, "/membersData/memberData/1/upgradeNeed/8", nullptr,
              "/membersData/memberData/1/upgradeNeed"},
        // Goods.
        Fault{"GoodsOutOfQualityOrder", false, "/goodsData/goodsList/5/quality", "0",
              "/goodsData/goodsList/5/quality"},
        Fault{"GoodPictureOutOfRange", false, "/goodsData/goodsList/2/picIndex", "12",
              "/goodsData/goodsList/2/picIndex"},
        Fault{"PriceCutOnAGoodWithoutLevelCap", false, "/goodsData/goodsList/0/skills/0/skillType",
              "15", "/goodsData/goodsList/0/skills/0/skillType"},
        // VIP.
        Fault{"PrerequisiteThatDoesNotExist", false,
              "/vipData/vipSkillsDataContent/2/vipSkillsData/1/prepositionSkillIndex2", "7",
              "/vipData/vipSkillsDataContent/2/vipSkillsData/1/prepositionSkillIndex1"},
        Fault{"RootSkillAfterTheFirstRow", false,
              "/vipData/vipSkillsDataContent/1/vipSkillsData/0/prepositionSkillIndex1", "-1",
              "/vipData/vipSkillsDataContent/1/vipSkillsData/0/prepositionSkillIndex1"},
        Fault{"MoneyKindInTheVipTree", false, "/vipData/vipLevelSkillsList/0/skills/0/skillType",
              "0", "/vipData/vipLevelSkillsList/0/skills/0/skillType"},
        Fault{"ExperienceTargetNot100", false, "/vipData/upgradeNeedExperienceValue", "50",
              "/vipData/upgradeNeedExperienceValue"},
        // Bag, book, tasks, treasure.
        Fault{"BagWithoutTheTaskItem", false, "/bagData/data", "[]", "/bagData/data"},
        Fault{"BossWithNoHp", false, "/bookData/bossFishBookData/0/value", "0.5",
              "/bookData/bossFishBookData/0/value"},
        Fault{"BossMissingForASea", false, "/bookData/bossFishBookData/11", nullptr,
              "/bookData/bossFishBookData"},
        // 25 -> 500 HP: more than 60 hits of a first-run player (8 at least) deal.
        Fault{"FirstBossTooStrongForAFirstRun", false, "/bookData/bossFishBookData/0/value", "25",
              "/bookData/bossFishBookData/0/value"},
        Fault{"DeepBossTooStrongForItsSea", false, "/bookData/bossFishBookData/11/value", "5000",
              "/bookData/bossFishBookData/11/value"},
        Fault{"DeeperFishWorthLess", false, "/bookData/ordinaryFishBookData/3/value", "1",
              "/bookData/ordinaryFishBookData/3/value"},
        Fault{"FlagTaskWithAGoalOfTwo", false, "/taskData/task/4/targetNum", "2",
              "/taskData/task/4/targetNum"},
        Fault{"MoreStarsThanTheBookHolds", false, "/taskData/task/7/targetNum", "1000",
              "/taskData/task/7/targetNum"},
        Fault{"BoatLevelTaskPastTheTop", false, "/taskData/task/9/targetNum", "12",
              "/taskData/task/9/targetNum"},
        Fault{"ChainTooShortForTheStories", false, "/taskData/task", "[]", "/taskData/task"},
        Fault{"FragmentOutOfOrder", false, "/treasureData/fragmentMessageData/3/seaIndex", "7",
              "/treasureData/fragmentMessageData/3/seaIndex"},
        Fault{"FragmentBeyondTheLastSea", false, "/treasureData/fragmentMessageData/0/seaIndex",
              "0", "/treasureData/fragmentMessageData/0/seaIndex"}),
    FaultName);

// A channel out of range is expected at its colour, /seasColor/0, and not at the channel. The
// cheaper sea replaces value and unit together, since a price depends on both. The last two
// entries put in a whole seaLayout, which the shipped scene gets only a note about, so these are
// the cases that exercise the layout rules.
INSTANTIATE_TEST_SUITE_P(
    Scene, OneFault,
    ::testing::Values(
        Fault{"SeaColourMissing", true, "/seasColor/11", nullptr, "/seasColor"},
        Fault{"ColourChannelAboveOne", true, "/seasColor/0/g", "1.5", "/seasColor/0"},
        Fault{"SeaPriceTooSmallForTheProgressBar", true, "/spends/1/value", "10",
              "/spends/1/value"},
        Fault{"DeeperSeaCheaper", true, "/spends/5", R"({"value": 1, "unit": 0})", "/spends/5"},
        Fault{"SceneMemberTheRecordLacks", true, "/wheelSpeed", "2", "/wheelSpeed"},
        Fault{"NoWheelDiamond", true, "/diamondsIndex", "[]", "/diamondsIndex"},
        Fault{"WheelSegmentPastSeven", true, "/diamondsIndex/0", "8", "/diamondsIndex/0"},
        Fault{"TwoBoxPrices", true, "/boxNeedMoney", "[20, 60]", "/boxNeedMoney"},
        Fault{"EmptyMoneyBoxMultiples", true, "/moneyBoxMultiple", "[]", "/moneyBoxMultiple"},
        Fault{"UnwinnableChallenge", true, "/challengeFishTargetNum/0", "0",
              "/challengeFishTargetNum/0"},
        Fault{"CounterTaskNotLast", true, "/dailyTaskData/data/3/type", "0",
              "/dailyTaskData/data/3/type"},
        Fault{"CounterTaskPastWhatTheOthersAdd", true, "/dailyTaskData/data/3/targetNum", "4",
              "/dailyTaskData/data/3/targetNum"},
        Fault{"SixSignInDays", true, "/signInData/data/6", nullptr, "/signInData/data"},
        Fault{"SignInGoodOutOfRange", true, "/signInData/data/1/index", "12",
              "/signInData/data/1/index"},
        Fault{"ZoomMissingForALevel", true, "/wideningAngleValue/10", nullptr,
              "/wideningAngleValue"},
        Fault{"OneShoalArea", true, "/seaLayout", kOneShoalArea, "/seaLayout/createFishChecks"},
        Fault{"SpawnAreaOnTheLeftEdge", true, "/seaLayout", kSpawnAreaOnTheLeft,
              "/seaLayout/createFishControllers/0/arrow"}),
    FaultName);

// Covers a limit on a sum rather than on one member, so the test looks for the name of the total
// in the message and not for a pointer.
TEST_F(ShippedContent, TotalsThatReachTheirLimitAreReported) {
    // Boat skill 10 cuts boat prices; 20 % a level over 10 levels would make them free.
    game["/boatData/boatSkills/10/skill/0/value"_json_pointer] = 10;
    const Report report = Check();
    // Stops if nothing was reported, as the search below would then only repeat the failure.
    ASSERT_FALSE(report.Passed());
    EXPECT_NE(Lines(report).find("reduceBoatUpgradeCost reaches"), std::string::npos)
        << Lines(report);
}

TEST_F(ShippedContent, UnreadableFilesAreReportedWithoutCrashing) {
    ContentSources sources;
    // Cut off in the middle of the object, as a half-written file would be.
    sources.gameDataText = "{\"boatData\": ";
    Report report = CheckContent(sources);
    // The scene text is not set either, yet there is just one problem: while the game data cannot
    // be read, the missing scene is not reported on top.
    ASSERT_EQ(report.problems.size(), 1u);
    EXPECT_EQ(report.problems[0].file, kGameDataFile);
    EXPECT_NE(report.problems[0].message.find("not a JSON object"), std::string::npos);

    sources.gameDataText = game.dump();
    // An unset text stands for a file that is not there, which is different from an empty one.
    sources.sceneText.reset();
    report = CheckContent(sources);
    // The empty pointer means the document as a whole. With readable game data the missing scene
    // is now reported, and the game data is not blamed for it.
    EXPECT_TRUE(report.Has(kSceneFile, "")) << Lines(report);
    EXPECT_FALSE(report.Has(kGameDataFile, "")) << Lines(report);

    // Valid JSON but a list where an object is required, so parsing alone is not enough to accept
    // a file.
    sources.sceneText = "[1, 2]";
    EXPECT_TRUE(CheckContent(sources).Has(kSceneFile, ""));
}

TEST_F(ShippedContent, TextTablesNeedEveryTextAndListsAsLongAsTheContent) {
    tables["Language_En"] = CompleteTable();
    Report report = Check();
    EXPECT_TRUE(report.Passed()) << Lines(report);
    // The other four are not there yet, nor is English's glossary: noted, not failed.
    EXPECT_EQ(report.notes.size(), 6u);

    // Refers to the entry in the map, so the edits below are seen by the next Check. The four
    // faults are put in together, which also shows that the checker does not stop at the first.
    Json& table = tables["Language_En"];
    table.erase("goTo");
    table["skillName"] = Json(std::vector<std::string>(21, "name"));  // 21 names for 22 boat skills
    table["seaPointsName"][4] = "";                                   // an empty element
    table["fishName"] = "Sardine";                                    // a text where a list belongs
    report = Check();
    // Reports name files, not resources, so the resource name is translated first.
    const std::string file = LanguageFile("Language_En");
    EXPECT_TRUE(report.Has(file, "/goTo")) << Lines(report);
    EXPECT_TRUE(report.Has(file, "/skillName")) << Lines(report);
    EXPECT_TRUE(report.Has(file, "/seaPointsName/4")) << Lines(report);
    EXPECT_TRUE(report.Has(file, "/fishName")) << Lines(report);
    // An untouched list as a counter-check: the faults must not spill over to its neighbours.
    EXPECT_FALSE(report.Has(file, "/bossName")) << Lines(report);
}

// The shipped table and glossary must agree before anything is changed; otherwise the count of
// problems further down would mean nothing.
TEST_F(ShippedContent, TablesAreHeldToTheirGlossaries) {
    tables["Language_En"] = CompleteTable();
    glossaries["Glossary_En"] = Json::parse(ReadText(ContentDir() + "/lang/Glossary_En.json"));
    Report report = Check();
    EXPECT_TRUE(report.Passed()) << Lines(report);

    tables["Language_En"]["goodsBox"] = "Equipment Boxes";  // the old word for gear
    // Names a text that the table does not have, which is a mistake in the glossary and is
    // reported there.
    glossaries["Glossary_En"]["crew"]["in"].push_back("noSuchText");
    report = Check();
    EXPECT_TRUE(report.Has(LanguageFile("Language_En"), "/goodsBox")) << Lines(report);
    // The glossary's file is looked up by the name of its language table, not by "Glossary_En".
    EXPECT_TRUE(report.Has(GlossaryFile("Language_En"), "/crew/in")) << Lines(report);
    // The box says the avoided word and lacks the term: both at the table, and nothing else.
    EXPECT_EQ(report.problems.size(), 3u) << Lines(report);

    // A list instead of an object must give a problem at the root of the glossary and not an
    // exception.
    glossaries["Glossary_En"] = Json::parse("[1]");
    EXPECT_TRUE(Check().Has(GlossaryFile("Language_En"), "")) << Lines(Check());
}

// Goes through the folder itself rather than prepared texts. The scene is missing as well, but
// only the game data is reported, as with the cut-off text above.
TEST(ContentFolder, MissingGameDataIsAProblemNotACrash) {
    const Report report = CheckContentFolder("/nonexistent/content");
    ASSERT_EQ(report.problems.size(), 1u);
    EXPECT_EQ(report.problems[0].file, kGameDataFile);
}

}  // namespace
}  // namespace contentcheck
