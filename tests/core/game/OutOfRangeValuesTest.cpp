// Values out of range in the save and in the preferences are clamped at the start
// of the game, each with a log line, before any feature reads them.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "core/data/RecordJson.h"
#include "core/prefs/Key.h"
#include "core/save/GameDataUtils.h"
#include "tests/support/SaveTestSupport.h"
#include "tests/support/ShippedGameFixture.h"

namespace {

// Reads the shipped content into an empty model, so a case starts from valid values and only the
// field it damages is out of range.
core::GameData Shipped() {
    core::GameData data;
    core::GameDataUtils::LoadContentGameData(data);
    return data;
}

class OutOfRange : public testsupport::ShippedGameFixture {
  protected:
    // Saves the shipped model changed by damage, then starts the game on it.
    void StartOnSave(const std::function<void(core::GameData&)>& damage) {
        // The damaged model has to be stored before BeginGame, since the values are clamped while
        // the game starts.
        core::GameData save = Shipped();
        damage(save);
        // A failed ASSERT returns from this helper only, not from the calling test, and needs the
        // void return type. The game is then not started.
        ASSERT_TRUE(core::GameDataUtils::SaveGameData(save));
        BeginGame();
    }
    // Needs a started game, and the reference ends with it.
    const core::GameData& Live() { return Manager().gameData; }

    // A member of the fixture, so it is already recording when BeginGame writes its log lines.
    savetest::LogRecorder log;
};

// One damaged save: damage breaks a field, read brings the result down to an int so that one test
// body serves all cases, and logged is the message after the common prefix.
struct SaveCase {
    const char* name;
    std::function<void(core::GameData&)> damage;
    std::function<int(const core::GameData&)> read;
    int expected;
    const char* logged;
};

// The test framework finds this overload through the namespace of SaveCase and prints the name on
// a failure instead of the raw bytes of the struct.
void PrintTo(const SaveCase& c, std::ostream* out) {
    *out << c.name;
}

// OutOfRange is already a test fixture, so only the parameter interface is added. TestWithParam
// would bring in a second Test base.
class OutOfRangeSave : public OutOfRange, public testing::WithParamInterface<SaveCase> {};

TEST_P(OutOfRangeSave, IsClampedWithALogLine) {
    StartOnSave(GetParam().damage);
    EXPECT_EQ(GetParam().read(Live()), GetParam().expected);
    // The whole message is compared, with the field path, the old value and the new one, so a
    // correct clamp with a wrong report fails too.
    EXPECT_TRUE(log.Has(std::string("save value out of range: ") + GetParam().logged))
        << GetParam().logged;
}

int BoatLevel(const core::GameData& d) {
    return d.boatData.boatLevel;
}

// The lower limit depends on the field: a boat level of 0 rises to 1, while a hire count of −2
// rises to 0. The last case is removed and not clamped, as any other index would turn the item
// into a different book.
INSTANTIATE_TEST_SUITE_P(
    Saves, OutOfRangeSave,
    testing::Values(
        SaveCase{"BoatLevelZero", [](core::GameData& d) { d.boatData.boatLevel = 0; }, BoatLevel, 1,
                 "boatData.boatLevel = 0, set to 1"},
        SaveCase{"BoatLevelNegative", [](core::GameData& d) { d.boatData.boatLevel = -5; },
                 BoatLevel, 1, "boatData.boatLevel = -5, set to 1"},
        SaveCase{"BoatLevelHuge", [](core::GameData& d) { d.boatData.boatLevel = INT_MAX; },
                 BoatLevel, 11, "boatData.boatLevel = 2147483647, set to 11"},
        SaveCase{"SkillPastItsMaximum",
                 [](core::GameData& d) { d.boatData.boatSkills[3].level = 1000; },
                 [](const core::GameData& d) { return d.boatData.boatSkills[3].level; }, 10,
                 "boatData.boatSkills[3].level = 1000, set to 10"},
        SaveCase{"CrewPastItsMaximum",
                 [](core::GameData& d) { d.membersData.memberData[2].level = 99; },
                 [](const core::GameData& d) { return d.membersData.memberData[2].level; }, 10,
                 "membersData.memberData[2].level = 99, set to 10"},
        SaveCase{"NegativeHireCount", [](core::GameData& d) { d.membersData.membersNum = -2; },
                 [](const core::GameData& d) { return d.membersData.membersNum; }, 0,
                 "membersData.membersNum = -2, set to 0"},
        SaveCase{"TaskPastTheChain", [](core::GameData& d) { d.taskData.index = 500; },
                 [](const core::GameData& d) { return d.taskData.index; }, 32,
                 "taskData.index = 500, set to 32"},
        SaveCase{"NegativeFishExperience",
                 [](core::GameData& d) { d.bookData.fishExperience = -40; },
                 [](const core::GameData& d) { return d.bookData.fishExperience; }, 0,
                 "bookData.fishExperience = -40, set to 0"},
        SaveCase{"FragmentsPastTheMap",
                 [](core::GameData& d) { d.treasureData.haveFragmentNum = 40; },
                 [](const core::GameData& d) { return d.treasureData.haveFragmentNum; }, 12,
                 "treasureData.haveFragmentNum = 40, set to 12"},
        SaveCase{"BookItemPastTheBook",
                 [](core::GameData& d) {
                     core::BagItemData item;
                     item.type = core::BagItemType::Book;
                     item.bookIndex = 40;
                     // The bag is replaced by this single item, so its index in the message is 0
                     // and an empty bag afterwards proves that it was dropped.
                     d.bagData.data = {item};
                 },
                 [](const core::GameData& d) { return static_cast<int>(d.bagData.data.size()); }, 0,
                 "bagData.data[0] points at book entry 40, dropped"}),
    [](const testing::TestParamInfo<SaveCase>& c) { return std::string(c.param.name); });

struct PrefCase {
    const char* key;
    int stored;
    int expected;
};

class OutOfRangePreference : public OutOfRange, public testing::WithParamInterface<PrefCase> {};

TEST_P(OutOfRangePreference, IsClampedAndStoredBackWithALogLine) {
    prefs_.SetInt(GetParam().key, GetParam().stored);
    BeginGame();
    // The default of −99 is no expected value, so a key that was deleted instead of corrected
    // fails here.
    EXPECT_EQ(prefs_.GetInt(GetParam().key, -99), GetParam().expected);
    EXPECT_TRUE(log.Has("preference out of range: " + std::string(GetParam().key) + " = " +
                        std::to_string(GetParam().stored)));
}

// nowPoint is limited on both sides, 0 to 1 and 99 to 12. The other keys are tested only below
// zero.
INSTANTIATE_TEST_SUITE_P(Preferences, OutOfRangePreference,
                         testing::Values(PrefCase{core::Key::diamond, -30, 0},
                                         PrefCase{core::Key::numberOfFish, -1, 0},
                                         PrefCase{core::Key::jackpotReward, INT_MIN, 0},
                                         PrefCase{core::Key::nowPoint, 0, 1},
                                         PrefCase{core::Key::nowPoint, 99, 12},
                                         PrefCase{core::Key::taskFishNum, -7, 0}),
                         [](const testing::TestParamInfo<PrefCase>& c) {
                             // The index keeps the names unique, which the framework requires:
                             // nowPoint appears twice and becomes nowPoint_3 and nowPoint_4.
                             return std::string(c.param.key) + "_" + std::to_string(c.index);
                         });

TEST_F(OutOfRange, NegativeMoneyAndDiamondsStartAtZero) {
    // Money is a text preference, so it does not fit the int cases above. This text is a readable
    // number and is refused only for its sign.
    prefs_.SetString(core::Key::money, "-123456789");
    prefs_.SetInt(core::Key::diamond, -5);
    BeginGame();
    EXPECT_TRUE(Manager().GetMoney().IsZero());
    EXPECT_EQ(Manager().GetDiamondsNum(), 0);
    EXPECT_EQ(prefs_.GetString(core::Key::money, ""), "0");
    EXPECT_TRUE(log.Has("preference out of range: money"));
}

TEST_F(OutOfRange, ValuesInRangeAreLeftAlone) {
    prefs_.SetInt(core::Key::nowPoint, 3);
    prefs_.SetString(core::Key::money, "77");
    StartOnSave([](core::GameData& d) {
        // Both levels sit exactly on their maximum, which must count as in range. A limit that
        // excluded it would lower them and log a line.
        d.boatData.boatLevel = 11;
        d.boatData.boatSkills[0].level = 10;
    });
    EXPECT_EQ(Live().boatData.boatLevel, 11);
    EXPECT_EQ(Live().boatData.boatSkills[0].level, 10);
    EXPECT_EQ(prefs_.GetInt(core::Key::nowPoint, 0), 3);
    // The text is part of both the save message and the preference message, so one check rules out
    // either kind.
    EXPECT_FALSE(log.Has("out of range"));
}

// Every income passes through the bonus totals, rebuilt from the levels at the
// start: skills and crew saved far past their maximum give the totals of the
// maximum, not a million times them.
TEST_F(OutOfRange, LevelsPastTheirMaximumDoNotMultiplyTheBonusTotals) {
    // Plays one whole game with levels the given distance past their maximum and returns its
    // totals. With 1000000, a skill whose maximum is 10 is saved at level 1000010.
    const auto totals = [this](int levelsPastMaximum) {
        StartOnSave([levelsPastMaximum](core::GameData& d) {
            d.boatData.boatLevel = d.boatData.boatMaxLevel;
            for (auto& skill : d.boatData.boatSkills) {
                skill.level = skill.maxLevel + levelsPastMaximum;
            }
            for (auto& member : d.membersData.memberData) {
                member.isHave = true;
                member.level = member.maxLevel + levelsPastMaximum;
            }
        });
        Advance(10.0f);
        // The totals are copied to JSON while the manager still exists, because the next line
        // destroys it.
        core::Json json = core::RecordToJson(Manager().GetAddition());
        game_.reset();
        // Cleared only after the game has ended, so it cannot write again and no preference of the
        // first run reaches the second.
        prefs_.DeleteAll();
        return json;
    };
    const core::Json atMaximum = totals(0);
    // Guards the comparison below: if no bonus were ever added up, both runs would give the same
    // empty totals and agree for the wrong reason.
    EXPECT_NE(atMaximum, core::RecordToJson(core::Addition{}));
    EXPECT_EQ(totals(1000000), atMaximum);
}

}  // namespace
