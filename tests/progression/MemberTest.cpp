// The crew on a small headless game: hiring, levelling, the bonus they bring, the
// deep-water unlocks, the offers in the bag and content that lacks prices.
#include <map>

#include "BoatSeaFixture.h"
#include "core/base/BaseUtils.h"
#include "core/data/SkillData.h"
#include "core/faces/CrewFishersFace.h"
#include "core/prefs/Config.h"
#include "engine/scene/Text.h"
#include "progression/BoatMemberManager.h"
#include "progression/SkillsUtils.h"
#include "rewards/BagManager.h"

namespace {

class MemberTest : public boatsea_test::BoatSeaFixture {
  protected:
    void StartCrew(int diamonds = 0) {
        engine::Node& root = scene_.Root();
        root.CreateChild("crewContent").EnsureRect();
        root.CreateChild("gameCanvas").CreateChild("automaticFishContent");
        core::PlayerPrefsUtils::SetInt(core::Key::diamond, diamonds);
        StartGame();
    }

    progression::BoatMemberManager& Crew() { return game_->Get<progression::BoatMemberManager>(); }
    core::MembersData& Members() { return Data().membersData; }
    core::MemberData& Member(std::size_t i) { return Members().memberData[i]; }
    int Diamonds() { return Manager().GetDiamondsNum(); }
    void SetDiamonds(int diamonds) { Manager().AddDiamond(diamonds - Diamonds()); }

    // The totals after the running increments must equal a rebuild from the model.
    void ExpectTotalsMatchARebuild() {
        const core::Addition running = Manager().GetAddition();
        Manager().ClearBoatSkillsAddition();
        EXPECT_EQ(running, Manager().GetAddition());
    }

    // The hire card's price text (child 0 of the crew list).
    std::string HireCardPrice() {
        return Crew()
            .memberContent->Child(0)
            ->FindDeep("priceText")
            ->GetComponent<engine::Text>()
            ->text;
    }
    engine::Node& Card(std::size_t memberIndex) {
        return *Crew().memberContent->Child(memberIndex + 1);
    }
    int BagMemberItems() {
        int count = 0;
        for (const auto& item : Data().bagData.data) {
            count += item.type == core::BagItemType::Member ? 1 : 0;
        }
        return count;
    }
};

TEST_F(MemberTest, FirstHireFromTheOfferIsFreeAndAddsItsSkillsOnce) {
    StartCrew(0);
    const core::Addition before = Manager().GetAddition();
    Crew().ShowGetNewMemberDialog(false, 0, 0);
    Crew().UnlockMember(0, 0, false);
    Advance(0.5f);  // the hire finishes as the dialog closes

    EXPECT_TRUE(Member(0).isHave);
    EXPECT_EQ(Member(0).level, 1);
    EXPECT_EQ(Members().membersNum, 1);
    EXPECT_EQ(Members().buyMemberIndex, std::vector<int>{0});
    EXPECT_EQ(Diamonds(), 0);
    // Old Salt: one offline hour and 10 % on the catch value.
    EXPECT_FLOAT_EQ(Manager().GetAddition().leaveTime, before.leaveTime + 1.0f);
    EXPECT_FLOAT_EQ(Manager().GetAddition().fishValue, before.fishValue + 0.1f);
    ExpectTotalsMatchARebuild();
    EXPECT_EQ(core::PlayerPrefsUtils::GetInt(core::Key::taskHaveMember), 1);
    EXPECT_EQ(game_->Get<core::CrewFishersFace>().CrewFisherCount(), 1u);

    // Pressing the hire once more (a second tap during the close) hires nobody again.
    Crew().UnlockMember(0, 0, false);
    Advance(0.5f);
    EXPECT_EQ(Members().buyMemberIndex, std::vector<int>{0});
    ExpectTotalsMatchARebuild();
}

TEST_F(MemberTest, RandomHirePaysTheNextListedPriceAndShowsTheFollowingOne) {
    StartCrew(100);
    Member(0).isHave = true;
    Member(0).level = 1;
    Members().membersNum = 1;
    Members().buyMemberIndex = {0};
    Member(1).unlock = true;
    Manager().ClearBoatSkillsAddition();
    Crew().RefreshRandomUnlockMemberData();
    EXPECT_EQ(HireCardPrice(), "20");

    Crew().RandomUnlockMember();
    EXPECT_EQ(Diamonds(), 80);
    EXPECT_TRUE(Member(1).isHave);
    EXPECT_EQ(Members().buyMemberIndex, (std::vector<int>{0, 1}));
    ExpectTotalsMatchARebuild();
    // Nobody left to hire: the card reads 0 and the button only tells so.
    EXPECT_FALSE(Crew().GetNoMemberUnlock());
    EXPECT_EQ(HireCardPrice(), "0");
    Crew().RandomUnlockMember();
    EXPECT_EQ(Diamonds(), 80);
    EXPECT_EQ(Members().membersNum, 2);
}

TEST_F(MemberTest, RandomHireWithTooFewDiamondsChangesNothing) {
    StartCrew(19);
    Member(0).isHave = true;
    Member(0).level = 1;
    Members().membersNum = 1;
    Member(1).unlock = true;
    Crew().RandomUnlockMember();
    EXPECT_EQ(Diamonds(), 19);
    EXPECT_FALSE(Member(1).isHave);
    EXPECT_EQ(Members().membersNum, 1);
}

TEST_F(MemberTest, RandomMemberPicksEveryAvailableMemberAlikeAndNoOther) {
    StartCrew();
    std::vector<core::MemberData> members(6);
    for (int i : {1, 3, 4}) members[static_cast<std::size_t>(i)].unlock = true;
    members[5].unlock = true;
    members[5].isHave = true;  // hired: never drawn
    std::map<int, int> drawn;
    for (int n = 0; n < 3000; ++n) ++drawn[Crew().RandomMember(members)];
    ASSERT_EQ(drawn.size(), 3u);
    for (int i : {1, 3, 4}) EXPECT_NEAR(drawn[i], 1000, 120) << "member " << i;
    EXPECT_EQ(Crew().RandomMember(std::vector<core::MemberData>(3)), -1);
}

TEST_F(MemberTest, LevellingPaysTheLevelPriceAndAddsTheEntriesAgain) {
    StartCrew(12);
    Crew().UnlockMember(0, 0, false);
    Advance(0.5f);
    const core::Addition afterHire = Manager().GetAddition();

    Crew().MemberUpgradeClickListener(0);  // level 1 to 2 costs upgradeNeed[0] = 5
    EXPECT_EQ(Member(0).level, 2);
    EXPECT_EQ(Diamonds(), 7);
    EXPECT_FLOAT_EQ(Manager().GetAddition().leaveTime, afterHire.leaveTime + 1.0f);
    ExpectTotalsMatchARebuild();
    EXPECT_EQ(core::PlayerPrefsUtils::GetInt(core::Key::taskMemberMaxLevel, 1), 2);

    // The details panel's button levels the member it shows; 7 diamonds do for 7.
    Crew().ClickLeftMemberListener(0);
    Crew().UpgradeMember();
    EXPECT_EQ(Member(0).level, 3);
    EXPECT_EQ(Diamonds(), 0);
    // 10 more are needed now: the card's price turns red and its button is off.
    engine::Node& button = *Card(0).Find("upgradeButton");
    EXPECT_EQ(button.FindDeep("priceText")->GetComponent<engine::Text>()->text, "10");
    EXPECT_EQ(button.FindDeep("priceText")->GetComponent<engine::Text>()->color,
              Manager().colorRed);
    EXPECT_FALSE(button.GetComponent<engine::Button>()->interactable);
    Crew().MemberUpgradeClickListener(0);
    EXPECT_EQ(Member(0).level, 3);
    ExpectTotalsMatchARebuild();

    // Diamonds arriving recolour the price and enable the button at once.
    SetDiamonds(10);
    EXPECT_EQ(button.FindDeep("priceText")->GetComponent<engine::Text>()->color,
              Manager().colorWhite);
    EXPECT_TRUE(button.GetComponent<engine::Button>()->interactable);
}

TEST_F(MemberTest, MemberAtTheTopShowsItsMaxMarkAndCannotBeLevelled) {
    StartCrew(1000);
    Member(0).isHave = true;
    Member(0).level = Member(0).maxLevel;
    Members().buyMemberIndex = {0};
    Crew().RefreshMemberDataForPosition(0);
    engine::Node& button = *Card(0).Find("upgradeButton");
    EXPECT_TRUE(button.Find("maxMark")->IsActiveSelf());
    EXPECT_FALSE(button.Find("price")->IsActiveSelf());
    EXPECT_FALSE(button.GetComponent<engine::Button>()->interactable);
    Crew().MemberUpgradeClickListener(0);
    EXPECT_EQ(Member(0).level, Member(0).maxLevel);
    EXPECT_EQ(Diamonds(), 1000);
}

TEST_F(MemberTest, HiredMembersCountInTheBonusInHiringOrder) {
    StartCrew();
    const core::Money value(1000003);
    for (std::size_t i : {0u, 2u}) {
        Member(i).isHave = true;
        Member(i).level = 3;
    }
    // A member with a level but not hired adds to the totals only, never to the money.
    Members().buyMemberIndex = {};
    EXPECT_EQ(progression::SkillsUtils::MemberBonus(value, core::SkillType::FishValue), value);

    Members().buyMemberIndex = {0};
    const core::Money byFirst =
        progression::SkillsUtils::MemberBonus(value, core::SkillType::FishValue);
    EXPECT_GT(byFirst, value);
    Members().buyMemberIndex = {2};
    const core::Money thenSecond =
        progression::SkillsUtils::MemberBonus(byFirst, core::SkillType::FishValue);

    Members().buyMemberIndex = {0, 2};
    EXPECT_EQ(progression::SkillsUtils::MemberBonus(value, core::SkillType::FishValue), thenSecond);
}

TEST_F(MemberTest, DeepWaterUnlocksTheMemberOffersItAndTheOfferExpires) {
    StartCrew(100);
    Member(0).isHave = true;
    Member(0).level = 1;
    Members().membersNum = 1;
    Crew().RefreshRandomUnlockMemberData();
    EXPECT_EQ(HireCardPrice(), "0");  // Old Salt aboard, nobody else available
    EXPECT_TRUE(Card(1).Find("lockedFace")->IsActiveSelf());

    core::PlayerPrefsUtils::SetInt(core::Key::nowPoint, 2);
    Sea().nowPoint = 2;
    Sea().UnlockDeepWaterLevelMember();
    EXPECT_TRUE(Member(1).unlock);
    EXPECT_FALSE(Card(1).Find("lockedFace")->IsActiveSelf());
    EXPECT_EQ(HireCardPrice(), "20");
    ASSERT_EQ(BagMemberItems(), 1);
    // A second offer that expires in the same second.
    Data().bagData.data.push_back(Data().bagData.data.back());

    wallClock_.Advance(static_cast<double>(core::Config::newMemberTime));
    Advance(1.1f);
    EXPECT_EQ(BagMemberItems(), 2);  // at the last second the offers still stand
    wallClock_.Advance(1.0);
    Advance(1.1f);
    EXPECT_EQ(BagMemberItems(), 0);
    // The member stays available for the hire card.
    EXPECT_TRUE(Crew().GetNoMemberUnlock());
}

TEST_F(MemberTest, RandomHireOfAnOfferedMemberDropsItsOffer) {
    StartCrew(100);
    Member(0).isHave = true;
    Member(0).level = 1;
    Members().membersNum = 1;
    Members().buyMemberIndex = {0};
    Member(1).unlock = true;
    game_->Get<rewards::BagManager>().AddBagData(core::BagItemType::Member,
                                                 core::FishBookType::Ordinary, 0, 0, 1, false,
                                                 core::GainType::SeaFishDouble);
    ASSERT_EQ(BagMemberItems(), 1);
    Crew().RandomUnlockMember();
    EXPECT_TRUE(Member(1).isHave);
    EXPECT_EQ(BagMemberItems(), 0);
    // Taking such an offer anyway (an old dialog) hires nobody twice and charges nothing.
    Crew().UnlockMember(1, 0, true);
    Advance(0.5f);
    EXPECT_EQ(Members().buyMemberIndex, (std::vector<int>{0, 1}));
    EXPECT_EQ(Diamonds(), 80);
}

TEST_F(MemberTest, ContentWithoutPricesOffersNothingInsteadOfReadingPastItsLists) {
    StartCrew(1000);
    Members().moneyList = {0};
    Member(0).isHave = true;
    Member(0).level = 2;
    Members().membersNum = 1;
    Member(0).upgradeNeed = {5};  // no price listed for level 2 to 3
    Member(1).unlock = true;
    Crew().RefreshRandomUnlockMemberData();
    Crew().RefreshMemberDataForPosition(0);

    EXPECT_EQ(Crew().HirePrice(), -1);
    EXPECT_EQ(HireCardPrice(), "0");
    Crew().RandomUnlockMember();
    EXPECT_FALSE(Member(1).isHave);
    EXPECT_FALSE(Card(0).Find("upgradeButton")->GetComponent<engine::Button>()->interactable);
    Crew().MemberUpgradeClickListener(0);
    EXPECT_EQ(Member(0).level, 2);
    EXPECT_EQ(Diamonds(), 1000);
}

TEST_F(MemberTest, DamagedHiringListOpensNothingAndStillStarts) {
    StartCrew();
    Members().buyMemberIndex = {7, -3, 99};
    Crew().InitBoatMemberLeftListData();
    Crew().ClickLeftMemberListener(2);   // index 99 is no member
    Crew().ClickLeftMemberListener(10);  // past the list
    EXPECT_EQ(Crew().chooseMemberPosition, 0);
}

}  // namespace
