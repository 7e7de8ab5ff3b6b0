// A full model with every list at the size the shipped content has (12 sea points,
// 11 boat levels, 30 tasks, ...) and no member left at its default, so a member
// that is lost or mixed up on the way through a file shows as a difference.
// Shared by the data and save tests and the save benchmark.
#pragma once

#include <string>

#include "core/data/GameData.h"

namespace sample {

// The seed fixes every member: the remainders keep the casts within the first 27 kinds and 5
// units, and the value grows with the seed. Seed 30 gives kind 3, unit 0 and about 33.5. The text
// mixes ASCII with multi-byte characters, so an encoding mistake shows.
inline core::SkillData Skill(int seed) {
    return {"技能 " + std::to_string(seed) + " +5%", static_cast<core::SkillType>(seed % 27),
            static_cast<core::SkillValueUnit>(seed % 5), 0.5f + 1.1f * static_cast<float>(seed)};
}

// Seed 20 gives about 8.65 in unit 1, as units start again after 19.
inline core::Spend Price(int seed) {
    return {1.25f + 0.37f * static_cast<float>(seed), static_cast<core::MoneyUnit>(seed % 19)};
}

// Uses no clock and no random numbers, so two calls give equal models and a loaded copy can be
// compared with a fresh one.
inline core::GameData SampleGameData() {
    using namespace core;
    GameData data;

    BoatData& boat = data.boatData;
    boat.boatLevel = 4;
    boat.boatMaxLevel = 11;
    for (int i = 0; i < 11; ++i) boat.moneySpend.push_back(Price(i));
    for (int s = 0; s < 8; ++s) {
        BoatSkill skill;
        skill.skillName = "船技 " + std::to_string(s);
        skill.level = s % 3;
        skill.maxLevel = 50;
        skill.skill = {Skill(s), Skill(s + 9)};
        // Each skill's price list starts one seed later than the one before, so lists swapped
        // between skills differ.
        for (int level = 0; level < 50; ++level) skill.moneySpend.push_back(Price(s + level));
        boat.boatSkills.push_back(skill);
    }
    // Numbers the totals in the order Fields visits them: 0.05, 0.1, 0.15 and so on. The lambda
    // counts in its own `i`, which is why it is mutable.
    Addition::Fields(boat.addition, [i = 0](const char*, float& total) mutable {
        total = 0.05f * static_cast<float>(++i);
    });

    MembersData& crew = data.membersData;
    crew.membersNum = 3;
    crew.moneyList = {10, 20, 40, 80, 160, 320, 640, 1280, 2560, 5120, 10240, 20480};
    // Deliberately unsorted, so a load that reorders the list is noticed.
    crew.buyMemberIndex = {2, 0, 5};
    for (int m = 0; m < 12; ++m) {
        MemberData member;
        member.name = "Crew " + std::to_string(m) + " 水手";
        member.level = m % 4;
        member.maxLevel = 10 + m;
        // Member 2 gets 10, 15, ... 55; the shift by member keeps the lists apart.
        for (int level = 0; level < 10; ++level) member.upgradeNeed.push_back(5 * (level + m));
        member.isHave = m % 2 == 0;
        member.unlock = m < 6;
        member.deepWaterLevel = m + 1;
        member.memberSkills = {Skill(m), Skill(2 * m + 1)};
        crew.memberData.push_back(member);
    }

    for (int g = 0; g < 30; ++g) {
        GoodsDetails goods;
        goods.title = "Net " + std::to_string(g);
        goods.quality = static_cast<GoodsQuality>(g % 3);
        goods.level = g % 5 + 1;
        goods.maxLevel = 20;
        goods.num = g % 7;
        goods.picIndex = g;
        goods.isEquipment = g % 4 == 1;
        goods.skills = {Skill(g)};
        data.goodsData.goodsList.push_back(goods);
    }

    VipData& vip = data.vipData;
    vip.vipLevel = 3;
    vip.experienceValue = 340;
    vip.skillsCount = 2;
    vip.upgradeNeedExperienceValue = 100;
    for (int l = 0; l < 10; ++l) {
        // Filled by position, here and in the other braced records below, so the values must
        // follow the order in which the record declares its members.
        vip.vipLevelSkillsList.push_back(
            {"VIP " + std::to_string(l + 1), l + 1, "等级 " + std::to_string(l), {Skill(l)}});
    }
    for (int row = 0; row < 5; ++row) {
        VipSkillsDataContent content;
        content.describe = "Row " + std::to_string(row);
        for (int column = 0; column < 3; ++column) {
            // Numbers the tree row by row: row 2, column 1 is 7, with 6 and 4 as its two index
            // links. In the first row the links go negative, down to -3, so negative numbers make
            // the trip too.
            const int index = row * 3 + column;
            content.vipSkillsData.push_back({"Tree " + std::to_string(index), index, index % 3, 5,
                                             index - 1, index - 3, 1 + index % 2, Skill(index)});
        }
        vip.vipSkillsDataContent.push_back(content);
    }

    for (int b = 0; b < 10; ++b) {
        // The amount is a text of 30 digits, more than a 64-bit integer or a double can hold
        // exactly, so turning it into a number on the way would lose digits. The times lie an hour
        // apart.
        data.bagData.data.push_back({static_cast<BagItemType>(b % 13), 1767225600LL + 3600LL * b,
                                     static_cast<FishBookType>(b % 2), b,
                                     "12345678901234567890123456789" + std::to_string(b), b % 4 + 1,
                                     b % 12, b % 2 == 0, static_cast<GainType>(b % 2)});
    }

    IllustratedHandbookData& book = data.bookData;
    book.fishExperience = 17;
    book.bookStars = 31;
    for (int p = 0; p < 12; ++p) {
        // The last two flags differ for entries 3 and 4, so swapping them shows.
        book.ordinaryFishBookData.push_back(
            {"鱼 " + std::to_string(p), "A fish of sea " + std::to_string(p),
             2.5f * static_cast<float>(p + 1), static_cast<MoneyUnit>(p),
             0.3f + static_cast<float>(p), p % 4, p < 5, p < 3});
        book.bossFishBookData.push_back(
            {"Boss " + std::to_string(p), "深海之王", 99.9f * static_cast<float>(p + 1),
             static_cast<MoneyUnit>(p + 2), 120.5f, p % 3 + 1, p < 4, p < 2});
    }

    data.taskData.index = 7;
    for (int t = 0; t < 30; ++t) {
        // The two flags differ only at entry 7, the one the index above points to.
        data.taskData.task.push_back({std::to_string(t + 1), static_cast<TaskTitleType>(t % 10),
                                      static_cast<TaskType>(t % 12), 10 * (t + 1), 5 + t, t < 8,
                                      t < 7});
    }

    data.challengeData = {true, false, true, 1767229200LL, 5, 2, 20, 150};

    TreasureData& treasure = data.treasureData;
    treasure.haveFragmentNum = 4;
    for (int f = 0; f < 12; ++f) {
        treasure.fragmentMessageData.push_back({"碎片线索 " + std::to_string(f), f + 1});
    }
    treasure.isReceiveReward = true;
    treasure.reward = {200, 3};
    return data;
}

}  // namespace sample
