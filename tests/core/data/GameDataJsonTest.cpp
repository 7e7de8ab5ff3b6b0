/*
 * Checks that the game's saved records turn into JSON and back without loss, and that a JSON
 * document laid over a model changes just what it validly names. Two writers are compared:
 * RecordToJson builds a tree, GameDataToJsonText produces text, and both must give the same
 * document. Reading goes through the overlay calls, which start from an existing model, so a test
 * picks either a fresh GameData or the filled sample as its base. Tests that provoke refusals hold
 * a QuietLog for their whole body, because it swaps the process's log sink and puts the old one
 * back when it is destroyed.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/data/DailyRecords.h"
#include "core/data/GameDataJson.h"
#include "core/data/JsonText.h"
#include "engine/core/Log.h"
#include "tests/support/SampleGameData.h"

using core::GameData;
using core::Json;

namespace {

// Returns the names in the order the object iterates them. The expected lists are not
// alphabetical, so the order checks work because Json keeps members in insertion order; a sorting
// JSON type would fail them.
std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& member : object.items()) keys.push_back(member.key());
    return keys;
}

// Silences the refusal warnings the cases below provoke on purpose, and counts them.
class QuietLog {
  public:
    // The sink swallows messages of all levels but counts warnings alone. It captures this, so the
    // object must stay at the same address while installed, and the destructor has to take the
    // sink out before the counter goes away.
    QuietLog() {
        previous_ = engine::SetLogSink([this](engine::LogLevel level, std::string_view) {
            if (level == engine::LogLevel::Warning) ++warnings;
        });
    }
    ~QuietLog() { engine::SetLogSink(previous_); }
    int warnings = 0;

  private:
    engine::LogSink previous_;
};

// Reads into a default-built model, so whatever the text leaves out shows up as the record's
// default. EXPECT is used because ASSERT needs a function returning void; after a failed read the
// caller still goes on with the model as it stands.
GameData ReadBack(const std::string& text) {
    GameData read;
    EXPECT_TRUE(core::OverlayGameDataJsonText(read, text, "test"));
    return read;
}

}  // namespace

TEST(GameDataJson, WritesMembersInSavedOrder) {
    const Json json = core::RecordToJson(sample::SampleGameData());
    EXPECT_EQ(Keys(json), (std::vector<std::string>{"boatData", "membersData", "goodsData",
                                                    "vipData", "bagData", "bookData", "taskData",
                                                    "challengeData", "treasureData"}));
    EXPECT_EQ(Keys(json["boatData"]),
              (std::vector<std::string>{"boatLevel", "boatMaxLevel", "moneySpend", "boatSkills",
                                        "addition"}));
    EXPECT_EQ(
        Keys(json["bagData"]["data"][0]),
        (std::vector<std::string>{"type", "openTime", "fishBookType", "bookIndex", "moneyValue",
                                  "incomeMultiple", "memberIndex", "gainTakeEffect", "gainType"}));
    // The totals follow SkillType order, so kind k is the k-th member.
    const auto additionKeys = Keys(json["boatData"]["addition"]);
    // Must stop the test on a mismatch: front(), back() and index 13 below are valid only with
    // enough names. 27 kinds means kinds 0 to 26, so back() is kind 26.
    ASSERT_EQ(additionKeys.size(), 27u);
    EXPECT_EQ(additionKeys.front(), "fishValue");
    // The spelling is part of the saved format. Correcting it in the record's names would leave
    // the total in existing saves unread.
    EXPECT_EQ(additionKeys[13], "addBossCirtProbability");
    EXPECT_EQ(additionKeys.back(), "fishingExperienceDouble");
    // Enumerations as integers, longs as integers, money as text.
    EXPECT_EQ(json["bagData"]["data"][3]["type"], 3);
    EXPECT_EQ(json["bagData"]["data"][1]["openTime"], 1767229200LL);
    EXPECT_TRUE(json["bagData"]["data"][0]["moneyValue"].is_string());
}

// Every record of the save names and orders its members as the save file always has:
// a reordered or renamed member would still read back in this build but not in the
// files players have.
TEST(GameDataJson, EveryRecordWritesItsMembersInSavedOrder) {
    const Json json = core::RecordToJson(sample::SampleGameData());
    using Names = std::vector<std::string>;
    const Names fishBook{"fishName", "fishIntroduce", "value",    "unit",
                         "weight",   "stars",         "isUnlock", "isGet"};
    const Names skillData{"describe", "skillType", "unit", "value"};
    const Names spend{"value", "unit"};
    // Each row pairs a JSON pointer with the member names expected there, in order. A trailing /0
    // looks at the first element of a list, so the sample model must hold at least one element in
    // each list named here.
    const struct {
        const char* pointer;
        Names members;
    } records[] = {
        {"/boatData/moneySpend/0", spend},
        {"/boatData/boatSkills/0", {"skillName", "level", "maxLevel", "skill", "moneySpend"}},
        {"/boatData/boatSkills/0/skill/0", skillData},
        {"/boatData/boatSkills/0/moneySpend/0", spend},
        {"/membersData", {"membersNum", "moneyList", "buyMemberIndex", "memberData"}},
        {"/membersData/memberData/0",
         {"name", "level", "maxLevel", "upgradeNeed", "isHave", "unlock", "deepWaterLevel",
          "memberSkills"}},
        {"/membersData/memberData/0/memberSkills/0", skillData},
        {"/goodsData", {"goodsList"}},
        {"/goodsData/goodsList/0",
         {"title", "quality", "level", "maxLevel", "num", "picIndex", "isEquipment", "skills"}},
        {"/goodsData/goodsList/0/skills/0", skillData},
        {"/vipData",
         {"vipLevel", "experienceValue", "skillsCount", "upgradeNeedExperienceValue",
          "vipLevelSkillsList", "vipSkillsDataContent"}},
        {"/vipData/vipLevelSkillsList/0", {"describe", "needVipLevel", "name", "skills"}},
        {"/vipData/vipLevelSkillsList/0/skills/0", skillData},
        {"/vipData/vipSkillsDataContent/0", {"describe", "vipSkillsData"}},
        {"/vipData/vipSkillsDataContent/0/vipSkillsData/0",
         {"skillName", "picIndex", "skillLevel", "maxLevel", "prepositionSkillIndex1",
          "prepositionSkillIndex2", "upgradeNeed", "skillData"}},
        {"/vipData/vipSkillsDataContent/0/vipSkillsData/0/skillData", skillData},
        {"/bagData", {"data"}},
        {"/bookData", {"fishExperience", "bookStars", "ordinaryFishBookData", "bossFishBookData"}},
        {"/bookData/ordinaryFishBookData/0", fishBook},
        {"/bookData/bossFishBookData/0", fishBook},
        {"/taskData", {"index", "task"}},
        {"/taskData/task/0",
         {"number", "titleType", "taskType", "targetNum", "rewardDiamondsNum", "isLook",
          "isFinish"}},
        {"/challengeData",
         {"isOpen", "isComplete", "isFailure", "endTime", "costDiamonds", "failureDiamonds",
          "victoryDiamonds", "targetFishNum"}},
        {"/treasureData", {"haveFragmentNum", "fragmentMessageData", "isReceiveReward", "reward"}},
        {"/treasureData/fragmentMessageData/0", {"description", "seaIndex"}},
        {"/treasureData/reward", {"diamondsNum", "boxNum"}},
    };
    for (const auto& record : records) {
        const Json::json_pointer pointer(record.pointer);
        // Tested before at(), which throws on an absent path. An empty list in the sample would
        // otherwise hide a record from the check, so a missing path ends the test and names the
        // pointer.
        ASSERT_TRUE(json.contains(pointer)) << record.pointer << ": the sample lacks it";
        EXPECT_EQ(Keys(json.at(pointer)), record.members) << record.pointer;
    }
}

// A member that the writer or reader forgets is noticed only if the sample gives it a value other
// than its default, since ReadBack starts from defaults. A new member therefore needs a
// distinctive value in the sample too.
TEST(GameDataJson, FullModelReadsBackEqual) {
    const GameData original = sample::SampleGameData();
    EXPECT_EQ(ReadBack(core::GameDataToJsonText(original)), original);
}

TEST(GameDataJson, WrittenTextIsTheSameDocumentAsTheTree) {
    const GameData data = sample::SampleGameData();
    const std::string text = core::GameDataToJsonText(data);
    EXPECT_EQ(Json::parse(text), core::RecordToJson(data));
    // Compares the names as a list, so a text writer that emits this record's members in another
    // order than the tree fails here by itself.
    EXPECT_EQ(Keys(Json::parse(text)["vipData"]), Keys(core::RecordToJson(data)["vipData"]));
}

TEST(GameDataJson, TextsAreEscapedAndAlwaysValidUtf8) {
    struct Case {
        std::string text;
        std::string readBack;
    };
    // Broken input yields one U+FFFD (EF BF BD) per offending byte, not one per broken sequence:
    // the two bytes E9 B1 become two marks, and the four bytes past U+10FFFF become four.
    const Case cases[] = {
        {"tab\t \"q\" back\\slash \x01\x1f\x7f", "tab\t \"q\" back\\slash \x01\x1f\x7f"},
        {"鱼 \xF0\x9F\x90\x9F", "鱼 \xF0\x9F\x90\x9F"},              // 3- and 4-byte forms
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                    // overlong
        {"a\xED\xA0\x80", "a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // surrogate
        {"\xE9\xB1", "\xEF\xBF\xBD\xEF\xBF\xBD"},                    // cut short
        {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // past U+10FFFF
    };
    for (const Case& c : cases) {
        std::string out;
        core::AppendJsonString(out, c.text);
        // Parsing is itself part of the check: the parser throws on malformed UTF-8 or an
        // unescaped control character, and it needs the surrounding quotes that AppendJsonString
        // has to supply.
        EXPECT_EQ(Json::parse(out), c.readBack) << out;
    }
}

TEST(GameDataJson, TotalsAreReachedByKind) {
    core::Addition addition;
    // Gives each kind its own value, kind k holding k + 1, so two swapped slots cannot pass
    // unnoticed.
    for (int kind = 0; kind < 27; ++kind) {
        *addition.Total(static_cast<core::SkillType>(kind)) = static_cast<float>(kind + 1);
    }
    const Json json = core::RecordToJson(addition);
    for (int kind = 0; kind < 27; ++kind) {
        const char* name = core::Addition::FieldName(static_cast<core::SkillType>(kind));
        EXPECT_EQ(json[name], kind + 1) << name;
    }
    // 18 belongs to kind 17, which ties the named field to its number. Outside 0 to 26, Total
    // gives null and FieldName an empty text, so callers with an unchecked kind must test the
    // pointer before writing through it.
    EXPECT_EQ(addition.leaveTime, 18.0f);
    EXPECT_EQ(addition.Total(static_cast<core::SkillType>(27)), nullptr);
    EXPECT_EQ(addition.Total(static_cast<core::SkillType>(-1)), nullptr);
    EXPECT_STREQ(core::Addition::FieldName(static_cast<core::SkillType>(40)), "");
}

class FloatRoundTrip : public testing::TestWithParam<float> {};

TEST_P(FloatRoundTrip, ReadsBackTheSameBits) {
    GameData data;
    data.bookData.ordinaryFishBookData.push_back({});
    data.bookData.ordinaryFishBookData[0].value = GetParam();
    const GameData read = ReadBack(core::GameDataToJsonText(data));
    // Compares bit patterns, so there is no tolerance: a result one float step away fails,
    // including for the smallest denormal.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(read.bookData.ordinaryFishBookData[0].value),
              std::bit_cast<std::uint32_t>(GetParam()));
}

// The values cover short decimals, 2^24, where floats stop holding every whole number, and both
// ends of the range. The last pair guards against rounding twice: going from decimal to double can
// land on the midpoint between two floats, and narrowing then breaks the tie without knowing which
// side the text was on.
INSTANTIATE_TEST_SUITE_P(
    Floats, FloatRoundTrip,
    testing::Values(0.1f, 1.15f, -2.5f, 16777216.0f, 1e20f, 123456.789f,
                    std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                    std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min(),
                    // Its shortest text, read as a double and narrowed, rounds to a neighbour.
                    7.038531e-26f, -7.038531e-26f));

TEST(GameDataJson, FloatsAreWrittenInTheirOwnShortestText) {
    core::Spend spend{0.1f, core::MoneyUnit::Mil};
    // A float simply widened to double would print as 0.10000000149011612. The tree must hold the
    // double nearest to the float's own short text, which prints as 0.1. The unit shows that
    // enumerations are written as numbers.
    EXPECT_EQ(core::RecordToJson(spend).dump(), R"({"value":0.1,"unit":1})");
    spend.value = 1.15f;
    EXPECT_EQ(core::RecordToJson(spend).dump(), R"({"value":1.15,"unit":1})");
}

TEST(GameDataJson, PartialJsonChangesOnlyItsMembers) {
    GameData data = sample::SampleGameData();
    GameData expected = data;
    // Unknown names, at the top level or inside a record, are passed over and the call still
    // succeeds, so a document with extra members stays readable.
    ASSERT_TRUE(core::OverlayGameDataJsonText(
        data,
        R"({"boatData":{"boatLevel":9,"boatSkills":[{"skillName":"Only","level":2}]},
            "vipData":{"vipLevel":5},"notAMember":[1,2],"taskData":{"index":3,"extra":true}})",
        "test"));
    expected.boatData.boatLevel = 9;
    // A list replaces the old one whole; its elements start from fresh records.
    core::BoatSkill only;
    only.skillName = "Only";
    only.level = 2;
    // The one new element takes nothing from the sample's old first skill: members the document
    // omits, such as maxLevel, come from a fresh BoatSkill.
    expected.boatData.boatSkills = {only};
    expected.vipData.vipLevel = 5;
    expected.taskData.index = 3;
    EXPECT_EQ(data, expected);
}

TEST(GameDataJson, FreshListElementsTakeTheRecordDefaults) {
    GameData data;
    ASSERT_TRUE(core::OverlayGameDataJsonText(
        data, R"({"membersData":{"memberData":[{"name":"Ann"},{"name":"Bo","maxLevel":4}]}})",
        "test"));
    ASSERT_EQ(data.membersData.memberData.size(), 2u);
    // The 10 is the record's own default, not a zeroed integer; the second element shows that a
    // value in the document wins over it.
    EXPECT_EQ(data.membersData.memberData[0].maxLevel, 10);
    EXPECT_EQ(data.membersData.memberData[1].maxLevel, 4);
}

// Each document holds one member of the wrong kind; the model must come out unchanged.
class WrongKind : public testing::TestWithParam<const char*> {};

TEST_P(WrongKind, IsRefusedAndKeepsTheOldValue) {
    QuietLog log;
    GameData data = sample::SampleGameData();
    const GameData before = data;
    // A refused member is not a failed read: the call returns true, leaves the old value in place
    // and logs a warning. False is kept for text that cannot be used at all.
    ASSERT_TRUE(core::OverlayGameDataJsonText(data, GetParam(), "test"));
    EXPECT_EQ(data, before);
    EXPECT_GE(log.warnings, 1);
}

// Besides plain type mismatches, these cover numbers that do not fit: 3000000000 is past a 32-bit
// int, 1e39 past the largest float (about 3.4e38), 18446744073709551615 past a signed 64-bit
// integer, and 2.5 is not whole. In a list, one element of the wrong kind refuses the entire list,
// so [1,"2",3] does not leave 1 and 3 behind.
INSTANTIATE_TEST_SUITE_P(
    Documents, WrongKind,
    testing::Values(R"({"boatData":{"boatLevel":"7"}})", R"({"boatData":{"boatLevel":3000000000}})",
                    R"({"boatData":{"boatLevel":2.5}})", R"({"boatData":{"boatLevel":null}})",
                    R"({"boatData":[]})", R"({"boatData":{"moneySpend":{"value":1}}})",
                    R"({"boatData":{"moneySpend":[{"value":1,"unit":1},5]}})",
                    R"({"boatData":{"addition":{"fishValue":1e39}}})",
                    R"({"boatData":{"boatSkills":[{"level":1},"skill"]}})",
                    R"({"membersData":{"moneyList":[1,"2",3]}})",
                    R"({"membersData":{"buyMemberIndex":[1,-9999999999]}})",
                    R"({"challengeData":{"isOpen":1}})", R"({"challengeData":{"endTime":1e300}})",
                    R"({"challengeData":{"endTime":18446744073709551615}})",
                    R"({"treasureData":{"reward":"200 diamonds"}})",
                    R"({"bookData":{"fishExperience":true}})"));

TEST(GameDataJson, RefusedMemberInsideAnElementKeepsTheElementDefault) {
    QuietLog log;
    GameData data = sample::SampleGameData();
    ASSERT_TRUE(core::OverlayGameDataJsonText(
        data, R"({"goodsData":{"goodsList":[{"title":"Net","quality":7,"level":2}]},
                  "bagData":{"data":[{"type":-1,"bookIndex":3},{"type":13}]}})",
        "test"));
    ASSERT_EQ(data.goodsData.goodsList.size(), 1u);
    EXPECT_EQ(data.goodsData.goodsList[0].title, "Net");
    // An out-of-range enumeration spoils that member alone; title and level beside it are still
    // taken. As the list was rebuilt from fresh elements, the value kept is the default, not the
    // sample's old one.
    EXPECT_EQ(data.goodsData.goodsList[0].quality, core::GoodsQuality::Ordinary);
    EXPECT_EQ(data.goodsData.goodsList[0].level, 2);
    ASSERT_EQ(data.bagData.data.size(), 2u);
    EXPECT_EQ(data.bagData.data[0].type, core::BagItemType::Money);
    EXPECT_EQ(data.bagData.data[0].bookIndex, 3);
    EXPECT_EQ(data.bagData.data[1].type, core::BagItemType::Money);
    // One warning for each refused member: quality 7, type -1 and type 13.
    EXPECT_EQ(log.warnings, 3);
}

TEST(GameDataJson, TextThatIsNotAnObjectChangesNothing) {
    // The cut-off text must not apply the part already seen. 1e400 overflows even a double, so the
    // whole text is rejected, whereas 1e39 in the WrongKind documents parses and is refused just
    // at its member.
    for (const char* text : {"", "[1,2]", "42", R"({"boatData":{"boatLevel":)", "{\"a\":\"\xff\"}",
                             R"({"boatData":{"boatLevel":1e400}})"}) {
        GameData data = sample::SampleGameData();
        std::string error;
        EXPECT_FALSE(core::OverlayGameDataJsonText(data, text, "test", &error)) << text;
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(data, sample::SampleGameData());
    }
}

TEST(GameDataJson, LongsAndWholeNumbersKeepTheirRange) {
    GameData data;
    ASSERT_TRUE(core::OverlayGameDataJsonText(
        data,
        R"({"bagData":{"data":[{"openTime":9223372036854775807},{"openTime":-5,"bookIndex":4.0}]}})",
        "test"));
    ASSERT_EQ(data.bagData.data.size(), 2u);
    // The largest 64-bit value would be rounded up to 2^63 if it passed through a double, so longs
    // have to be read as integers.
    EXPECT_EQ(data.bagData.data[0].openTime, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(data.bagData.data[1].openTime, -5);
    // 4.0 is accepted for an integer because it has no fraction, unlike the refused 2.5.
    EXPECT_EQ(data.bagData.data[1].bookIndex, 4);
}

TEST(GameDataJson, TextsSurviveAndBrokenUtf8NeverStopsASave) {
    GameData data;
    data.taskData.task.push_back({});
    data.taskData.task[0].number = "存档成功 \"quoted\" \\ \n";
    // C3 opens a two-byte form, but a space follows. Just the C3 is replaced; the space and the
    // rest of the text stay, and the save is still written and readable.
    data.treasureData.fragmentMessageData.push_back({"bad \xC3 byte", 1});
    const std::string text = core::GameDataToJsonText(data);
    const GameData read = ReadBack(text);
    EXPECT_EQ(read.taskData.task[0].number, data.taskData.task[0].number);
    EXPECT_EQ(read.treasureData.fragmentMessageData[0].description, "bad \xEF\xBF\xBD byte");
}

TEST(DailyRecordsJson, ReadBackEqualInSavedOrder) {
    // These records are filled by position, so reordering the struct's members shifts the values
    // here. Neighbouring flags are given opposite values, which exposes a mix-up between them on
    // one side of the trip.
    core::SignInData signIn{
        2, 1767225600LL, {{"Day 1", core::SignInRewardType::Equipment, 3, 0, true}}};
    core::DailyTaskData tasks{
        1767225600LL, 50, {{core::DailyTaskType::Task, 3, 5, 10, false, true}}, true, false};
    const Json signInJson = core::RecordToJson(signIn);
    EXPECT_EQ(Keys(signInJson), (std::vector<std::string>{"index", "signInTime", "data"}));
    EXPECT_EQ(Keys(signInJson["data"][0]),
              (std::vector<std::string>{"dayMessage", "type", "num", "index", "isReceived"}));
    EXPECT_EQ(Keys(core::RecordToJson(tasks)["data"][0]),
              (std::vector<std::string>{"type", "progress", "targetNum", "rewardNum", "isReceive",
                                        "isFinish"}));
    EXPECT_EQ(Keys(core::RecordToJson(tasks)),
              (std::vector<std::string>{"refreshTime", "rewardGoldNum", "data", "isReceiveReward",
                                        "isFinish"}));
    core::SignInData signInRead;
    core::DailyTaskData tasksRead;
    // Zero is the good result here, the reverse of OverlayGameDataJsonText, where true means
    // success. Both targets start from defaults, so the equality below rests on what was read.
    EXPECT_EQ(core::OverlayRecordJson(signInRead, signInJson, "test"), 0);
    EXPECT_EQ(core::OverlayRecordJson(tasksRead, core::RecordToJson(tasks), "test"), 0);
    EXPECT_EQ(signInRead, signIn);
    EXPECT_EQ(tasksRead, tasks);
}
