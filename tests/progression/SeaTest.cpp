/*
 * Checks the price of the next sea point, the move to it, the return to the first point, and the
 * lists and widgets that show them. The price cases call NextPointPrice on hand-made lists; the
 * later tests start a game through the fixture and compare what the sea manager charges, stores
 * and shows. Stored values such as the point are written before StartGame, because the start reads
 * them, while model fields are overwritten after it. Time passes through Advance, which the return
 * needs to finish.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/data/GameEnums.h"
#include "core/language/LanguageData.h"
#include "core/save/GameDataUtils.h"
#include "engine/scene/Button.h"
#include "progression/Calls.h"
#include "progression/SeaContent.h"
#include "progression/SeaManager.h"
#include "tests/progression/BoatSeaFixture.h"

namespace boatsea_test {
namespace {

using core::Money;
using core::MoneyUnit;
using progression::NextPointPrice;

struct PriceCase {
    // Becomes the suffix of the generated test's name, so it may hold no spaces or punctuation.
    const char* name;
    std::vector<core::Spend> spends;
    int point;
    // The factor the listed price is multiplied by: 9 at the start, 8 after a discount of one.
    float seaMoney;
    // Empty when the list has no entry for the point, which is kept apart from a price of 0.
    std::optional<Money> price;
};

class NextPointPriceTest : public ::testing::TestWithParam<PriceCase> {};

TEST_P(NextPointPriceTest, ListedPriceTimesTheSeaFactorWithThousandths) {
    const PriceCase& c = GetParam();
    EXPECT_EQ(NextPointPrice(c.spends, c.point, c.seaMoney), c.price);
}

// Indexed by the point being left: point 1 pays the 165 and point 2 the 2 million. With three
// entries, point 3 is the first one past the end.
const std::vector<core::Spend> kThree{
    {0, MoneyUnit::Zero}, {165, MoneyUnit::Zero}, {2, MoneyUnit::Mil}};

// Worked through: 165 times 9 is 1485, 165 times 8 is 1320, and 2 million times 9 is 18 million.
// The 1.5 million case gives 13.5 million; dropping the fraction before multiplying would give
// only 9 million.
INSTANTIATE_TEST_SUITE_P(
    Cases, NextPointPriceTest,
    ::testing::Values(PriceCase{"pointOneTimesNine", kThree, 1, 9.0f, Money(1485)},
                      PriceCase{"discountOfOneMakesEight", kThree, 1, 8.0f, Money(1320)},
                      PriceCase{"unitsScale", kThree, 2, 9.0f, Money(18000000)},
                      PriceCase{"fractionKeepsThousandths",
                                {{0, MoneyUnit::Zero}, {1.5f, MoneyUnit::Mil}},
                                1,
                                9.0f,
                                Money(13500000)},
                      // The last point has no entry: no price, never a read past the list.
                      PriceCase{"lastPointHasNone", kThree, 3, 9.0f, std::nullopt},
                      PriceCase{"farPastTheEnd", kThree, 40, 9.0f, std::nullopt},
                      PriceCase{"negativePoint", kThree, -1, 9.0f, std::nullopt}),
    [](const ::testing::TestParamInfo<PriceCase>& test) { return std::string(test.param.name); });

// Three kinds of damage: text that is not JSON, a field of the wrong kind, and a file that cannot
// be opened. The wrong field must cost only its own list, so the colour beside it still loads.
TEST(SeaContentTest, DamagedSceneFileLeavesEmptyListsInsteadOfFailing) {
    EXPECT_TRUE(progression::ParseSeaContent("not json", "scene.json").spends.empty());
    const auto wrongKind = progression::ParseSeaContent(
        R"({"spends": "cheap", "seasColor": [{"r": 0.5, "g": 0.25, "b": 1, "a": 1}]})",
        "scene.json");
    EXPECT_TRUE(wrongKind.spends.empty());
    ASSERT_EQ(wrongKind.seasColor.size(), 1u);
    EXPECT_FLOAT_EQ(wrongKind.seasColor[0].g, 0.25f);
    EXPECT_TRUE(progression::LoadSeaContent("/nonexistent/scene.json").seasColor.empty());
}

class SeaTest : public BoatSeaFixture {
  protected:
    // The expected value comes from the function tested above, so these tests check which point
    // and factor the manager uses, not the arithmetic. The point must have a listed price, as the
    // result is dereferenced.
    Money ListedNext(int point, float factor) {
        return *NextPointPrice(Sea().content.spends, point, factor);
    }
    int MemberItems() {
        int count = 0;
        for (const auto& item : Data().bagData.data)
            count += item.type == core::BagItemType::Member;
        return count;
    }
};

TEST_F(SeaTest, FirstOfferCostsTheListedPriceTimesNineAndADiscountMakesItEight) {
    StartGame();
    ASSERT_EQ(Sea().nowPoint, 1);
    EXPECT_EQ(Sea().GetNextPointNeedMoney(), ListedNext(1, 9.0f));

    // One unit of this bonus takes one off the factor of nine, not one percent off the price.
    Manager().AddBoatAddition(core::SkillType::ReduceDeepWaterCost, 1.0f, false);
    EXPECT_EQ(Sea().GetNextPointNeedMoney(), ListedNext(1, 8.0f));
}

TEST_F(SeaTest, GoNextPointPaysMovesAndStoresThePoint) {
    StartGame();
    const Money price = Sea().GetNextPointNeedMoney();
    // The extra 5 shows that exactly the price is taken: it must be all that is left after the
    // move.
    SetMoney(price + 5);
    Sea().GoNextPoint();
    EXPECT_EQ(Sea().nowPoint, 2);
    EXPECT_EQ(core::PlayerPrefsUtils::GetInt(core::Key::nowPoint), 2);
    EXPECT_EQ(Manager().Money(), Money(5));
    EXPECT_EQ(Sea().GetNextPointNeedMoney(), ListedNext(2, 9.0f));
}

TEST_F(SeaTest, LastPointHasNoOfferAndAFullProgressBar) {
    core::PlayerPrefsUtils::SetInt(core::Key::nowPoint, 12);
    StartGame("123");
    ASSERT_EQ(Sea().nowPoint, 12);
    EXPECT_FALSE(Sea().NextPointNeedMoney().has_value());
    // The getter turns a missing price into 0, so here 0 means no offer, and GoNextPoint must not
    // take it for a free move. The 124 at the end is the starting 123 plus the 1 added below,
    // untouched.
    EXPECT_EQ(Sea().GetNextPointNeedMoney(), Money(0));
    Manager().AddMoney(1);
    EXPECT_FLOAT_EQ(Manager().PointProgress(), 1.0f);

    Sea().GoNextPoint();
    EXPECT_EQ(Sea().nowPoint, 12);
    EXPECT_EQ(Manager().Money(), Money(124));
}

TEST_F(SeaTest, DamagedStoredPointIsKeptInsideTheSea) {
    core::PlayerPrefsUtils::SetInt(core::Key::nowPoint, 0);
    StartGame();
    EXPECT_EQ(Sea().nowPoint, 1);
    core::PlayerPrefsUtils::SetInt(core::Key::nowPoint, 99);
    // Reads the stored point again without a restart. 0 was raised to the first point; 99 is
    // lowered to the last, which is the number of sea colours.
    Sea().InitData();
    EXPECT_EQ(Sea().nowPoint, static_cast<int>(Sea().content.seasColor.size()));
}

TEST_F(SeaTest, DeepWaterMembersUnlockOnceWithOneBagItemEach) {
    StartGame();
    auto& members = Data().membersData.memberData;
    ASSERT_GE(members.size(), 3u);
    // Clears the shipped levels so that only the two members set up below can unlock at point 2,
    // which makes the count of new bag items exactly two.
    for (auto& member : members) member.deepWaterLevel = 0;
    members[1].deepWaterLevel = 2;
    members[1].unlock = false;
    members[2].deepWaterLevel = 2;
    members[2].unlock = false;
    const int before = MemberItems();

    SetMoney(Sea().GetNextPointNeedMoney());
    Sea().GoNextPoint();
    EXPECT_TRUE(members[1].unlock);
    EXPECT_TRUE(members[2].unlock);
    EXPECT_EQ(MemberItems(), before + 2);

    // Reaching the point again adds nothing.
    Sea().UnlockDeepWaterLevelMember();
    EXPECT_EQ(MemberItems(), before + 2);
}

struct ReturnCase {
    int fish;
    // Both cases fit one experience for each full hundred fish with the rest dropped: 250 gives 2
    // and 99 gives 0.
    int experienceGained;
};

// SeaTest is already a gtest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class ReturnTest : public SeaTest, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(ReturnTest, ReturnTradesPointMoneyAndBoatForExperience) {
    core::PlayerPrefsUtils::SetInt(core::Key::nowPoint, 4);
    core::PlayerPrefsUtils::SetInt(core::Key::numberOfFish, GetParam().fish);
    core::PlayerPrefsUtils::SetInt(core::Key::diamond, 33);
    StartGame("987654321");
    Data().boatData.boatLevel = 3;
    Data().boatData.boatSkills[2].level = 4;
    Data().bookData.bookStars = 30;
    Data().bookData.fishExperience = 10;
    Data().membersData.memberData[0].unlock = true;
    const int experienceBefore = Data().bookData.fishExperience;

    Sea().ReturnFirstSea();
    Sea().ReturnFirstSea();  // a second tap during the timeline is ignored
    // Stops halfway: the fish are already traded and cleared, but the point is not yet reset. The
    // 2 seconds further down carry the timeline to its end.
    Advance(0.6f);
    EXPECT_EQ(Data().bookData.fishExperience, experienceBefore + GetParam().experienceGained);
    EXPECT_EQ(Manager().GetNumberOfFishing(), 0);
    EXPECT_EQ(Sea().nowPoint, 4);  // the reset waits for the white flash
    {
        // The cleared fish count is stored at once, so the experience it became is saved too:
        // a close before the reset must not lose both.
        core::GameData saved;
        // Loads into a fresh object, so the check sees what was stored and not the live model.
        core::GameDataUtils::LoadGameData(saved);
        EXPECT_EQ(saved.bookData.fishExperience, experienceBefore + GetParam().experienceGained);
    }
    Advance(2.0f);

    EXPECT_FALSE(Sea().IsReturning());
    EXPECT_EQ(Sea().nowPoint, 1);
    EXPECT_EQ(core::PlayerPrefsUtils::GetInt(core::Key::nowPoint), 1);
    EXPECT_EQ(Manager().Money(), Money(0));
    EXPECT_EQ(Data().boatData.boatLevel, 1);
    EXPECT_EQ(Data().boatData.boatSkills[2].level, 0);
    EXPECT_EQ(core::PlayerPrefsUtils::GetInt(core::Key::numberOfFish), 0);
    // What the return keeps.
    EXPECT_EQ(Manager().GetDiamondsNum(), 33);
    EXPECT_EQ(Data().bookData.bookStars, 30);
    EXPECT_TRUE(Data().membersData.memberData[0].unlock);
    EXPECT_EQ(Data().bookData.fishExperience, experienceBefore + GetParam().experienceGained);
    EXPECT_EQ(ShownRows(), 3);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReturnTest,
                         ::testing::Values(ReturnCase{250, 2}, ReturnCase{99, 0}));

TEST_F(SeaTest, ExperienceFormulaShowsStarsTimesExperience) {
    engine::Node& dialog = scene_.Root().CreateChild("fishExperienceDialog");
    dialog.CreateChild("formulaReward").AddComponent<engine::Text>();
    StartGame();
    Data().bookData.bookStars = 30;
    Data().bookData.fishExperience = 10;
    Sea().InitExperienceData();
    // 30 stars times 10 experience.
    EXPECT_EQ(dialog.Find("formulaReward")->GetComponent<engine::Text>()->text, "300%");
}

TEST_F(SeaTest, BookListGrowsToTheEntriesShowsCoversAndHidesSpareRows) {
    StartGame();
    engine::Node& list = scene_.Root().CreateChild("bookList");
    list.EnsureRect();
    auto& book = Data().bookData;
    book.ordinaryFishBookData[0].isUnlock = true;
    book.ordinaryFishBookData[1].isUnlock = false;

    // The flag picks the book: false lists the ordinary fish, true the bosses. Both calls fill the
    // same list node.
    Sea().InitBookData(&list, false);
    ASSERT_EQ(list.ChildCount(), book.ordinaryFishBookData.size());
    // Named in the player's language, as the new-fish dialog names them.
    const core::LanguageData& texts = progression::calls::Texts();
    const auto text = [&list](std::size_t row, const char* name) {
        return list.Child(row)->FindDeep(name)->GetComponent<engine::Text>()->text;
    };
    EXPECT_EQ(text(0, "title"), texts.fishName[0]);
    EXPECT_EQ(text(0, "message"), texts.fishMessage[0]);
    EXPECT_FALSE(list.Child(0)->FindDeep("cover")->IsActiveSelf());
    EXPECT_TRUE(list.Child(1)->FindDeep("cover")->IsActiveSelf());
    // Rows run downwards, so a later row has the smaller y.
    EXPECT_LT(list.Child(1)->AnchoredPosition().y, list.Child(0)->AnchoredPosition().y);

    // A shorter list (the bosses, here cut to two) hides the rows it does not use.
    book.bossFishBookData.resize(2);
    Sea().InitBookData(&list, true);
    // Spare rows are hidden and not removed, so the count stays at that of the longer ordinary
    // list.
    EXPECT_EQ(list.ChildCount(), book.ordinaryFishBookData.size());
    EXPECT_TRUE(list.Child(1)->IsActiveSelf());
    EXPECT_FALSE(list.Child(2)->IsActiveSelf());
    EXPECT_EQ(text(1, "title"), texts.bossName[1]);

    // An entry the language table does not name keeps its stored words.
    book.bossFishBookData.resize(texts.bossName.size() + 1);
    // The list is now one longer than the table of boss names, so the last entry is the first
    // without a name there.
    book.bossFishBookData.back().fishName = "Stored Name";
    book.bossFishBookData.back().fishIntroduce = "Stored words.";
    Sea().InitBookData(&list, true);
    const std::size_t last = book.bossFishBookData.size() - 1;
    EXPECT_EQ(text(last, "title"), "Stored Name");
    EXPECT_EQ(text(last, "message"), "Stored words.");
}

TEST_F(SeaTest, PointWidgetsMarkPassedCurrentNextAndLockedPoints) {
    core::PlayerPrefsUtils::SetInt(core::Key::nowPoint, 3);
    StartGame();
    engine::Node& points = *Sea().pointsContent;
    ASSERT_EQ(points.ChildCount(), Sea().content.seasColor.size());
    // Points count from 1 and children from 0: with point 3 current, child 0 is point 1, child 2
    // is the current point and child 3 the next.
    EXPECT_TRUE(points.Child(0)->Find("icon")->IsActiveSelf());  // passed
    EXPECT_FALSE(points.Child(0)->Find("lock")->IsActiveSelf());
    EXPECT_FLOAT_EQ(points.Child(2)->LocalScale().x, 1.6f);  // current
    EXPECT_TRUE(points.Child(2)->Find("seaFish")->IsActiveSelf());
    EXPECT_TRUE(points.Child(3)->Find("highlight")->IsActiveSelf());  // next
    EXPECT_FLOAT_EQ(points.Child(3)->LocalScale().x, 1.6f);
    EXPECT_TRUE(points.Child(5)->Find("lock")->IsActiveSelf());  // further
    EXPECT_FALSE(points.Child(5)->Find("nameLabel")->IsActiveSelf());
    ASSERT_TRUE(Sea().pointMessageDialog);
    EXPECT_TRUE(Sea().pointMessageDialog->IsActiveSelf());

    engine::Node& goNode = *Sea().pointMessageDialog->FindDeep("goButton");
    auto& go = *goNode.GetComponent<engine::Button>();
    // Written out here instead of read from the button, which starts out unaffordable and so does
    // not show this green.
    const engine::Color affordableLook = engine::Color{0.2471f, 0.702f, 0.3098f, 1.0f};  // laid out
    // Reads the colour anew on each call, since it changes with the money.
    auto look = [&goNode] { return goNode.GetComponent<engine::Image>()->color; };
    EXPECT_FALSE(go.interactable);
    // Out of reach, it must not wear the green of a button that moves on.
    EXPECT_GT(std::abs(look().g - affordableLook.g), 0.05f);
    // Exactly the price is enough to open the button.
    SetMoney(Sea().GetNextPointNeedMoney());
    Sea().RefreshPointMoneyData();
    EXPECT_TRUE(go.interactable);
    EXPECT_NEAR(look().r, affordableLook.r, 0.01f);
    EXPECT_NEAR(look().g, affordableLook.g, 0.01f);
    EXPECT_NEAR(look().b, affordableLook.b, 0.01f);
    // No refresh is called this time: the change of money alone must switch the button off and
    // take its green away.
    SetMoney(core::Money(0));
    EXPECT_FALSE(go.interactable);
    EXPECT_GT(std::abs(look().g - affordableLook.g), 0.05f);
}

}  // namespace
}  // namespace boatsea_test
