// Ad units from the build's file and the VIP experience rule (the ad-button names are
// checked against the real game in tests/app/AdGrantTableTest.cpp).
#include <gtest/gtest.h>

#include "ads/AdButtons.h"
#include "ads/AdUnits.h"
#include "progression/VipExperience.h"
#include "rewards/OfflineRevenue.h"

namespace {

// The flag picks the "production" or the "test" section. Fallback works per entry: a missing key
// or network takes the built-in test unit while the entries that were read stay.
TEST(AdUnits, FormalPicksProductionAndDamageFallsBackToTestUnits) {
    const char* file = R"({"admob": {"production": {"rewarded": "prod-r", "interstitial": "prod-i",
        "banner": "prod-b"}, "test": {"rewarded": "test-r"}}})";
    const ads::AdUnits formal = ads::ParseAdUnits(file, true);
    EXPECT_EQ(formal.admob.rewarded, "prod-r");
    EXPECT_EQ(formal.admob.banner, "prod-b");
    EXPECT_EQ(formal.pangle.rewarded, ads::TestAdUnits().pangle.rewarded) << "missing network";

    const ads::AdUnits test = ads::ParseAdUnits(file, false);
    EXPECT_EQ(test.admob.rewarded, "test-r");
    EXPECT_EQ(test.admob.interstitial, ads::TestAdUnits().admob.interstitial);

    // Empty text, cut-off JSON, an array at the top and a number in place of a string must each
    // still give non-empty units.
    for (const char* damaged :
         {"", "{", "[1,2]", R"({"admob": {"production": {"rewarded": 7}}})"}) {
        const ads::AdUnits units = ads::ParseAdUnits(damaged, true);
        EXPECT_FALSE(units.admob.rewarded.empty()) << damaged;
        EXPECT_FALSE(units.pangle.interstitial.empty()) << damaged;
    }
    EXPECT_EQ(ads::LoadAdUnits("/no/such/ads.json", true).admob.rewarded,
              ads::TestAdUnits().admob.rewarded);
}

TEST(VipExperience, HundredPointsMakeOneLevelWithItsPointAndItsRewardsOnce) {
    core::VipData vip;
    vip.experienceValue = 95;
    vip.vipLevel = 1;
    core::VipLevelSkill reward2;
    reward2.needVipLevel = 2;
    reward2.skills.resize(2);
    core::VipLevelSkill reward3;
    reward3.needVipLevel = 3;
    reward3.skills.resize(1);
    vip.vipLevelSkillsList = {reward2, reward3};
    int added = 0;
    auto count = [&added](const core::SkillData&) { ++added; };

    // 95 + 10 = 105 points: 100 pay for level 2 and 5 remain. Only reward2 matches that level, so
    // its two skills are counted.
    EXPECT_TRUE(progression::VipExperience::AddExperience(vip, 10, count));
    EXPECT_EQ(vip.vipLevel, 2);
    EXPECT_EQ(vip.skillsCount, 1);
    EXPECT_EQ(vip.experienceValue, 5);
    EXPECT_EQ(added, 2) << "only the entries of exactly the new level";

    // 5 + 250 = 255 would cover two levels, but one is taken and 155 stay, more than a full
    // level's worth.
    EXPECT_TRUE(progression::VipExperience::AddExperience(vip, 250, count));
    EXPECT_EQ(vip.vipLevel, 3) << "at most one level per call";
    EXPECT_EQ(vip.experienceValue, 155);
    // A negative amount is refused outright: nothing is subtracted, and the 155 points waiting
    // don't trigger a level either.
    EXPECT_FALSE(progression::VipExperience::AddExperience(vip, -5, count));
    EXPECT_EQ(vip.experienceValue, 155);
}

TEST(OfflineRevenueText, HoursWithTwoDecimalsOverTheShortestMaximum) {
    // 300 s are 0.0833 h, cut to two decimals. The maximum drops needless zeros, so 2.0 prints as
    // 2 but 2.5 stays. The unit follows it directly, so a space must come with the unit text.
    EXPECT_EQ(rewards::OfflineRevenue::TimeText(300.0f / 3600.0f, 2.0f, "Away", "h"),
              "Away 0.08 / 2h");
    EXPECT_EQ(rewards::OfflineRevenue::TimeText(3.25f, 4.0f, "Away", "h"), "Away 3.25 / 4h");
    EXPECT_EQ(rewards::OfflineRevenue::TimeText(2.0f, 2.5f, "Away", " hours"),
              "Away 2.00 / 2.5 hours");
}

}  // namespace
