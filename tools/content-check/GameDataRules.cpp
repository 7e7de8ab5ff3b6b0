// Rules for content/gamedata.json, the shipped saved model. Sections: money
// helpers, boat, crew, goods, VIP, bag and fish book, tasks, challenge and treasure.
#include <cmath>
#include <set>
#include <string>

#include "core/money/MoneyUnit.h"
#include "tools/content-check/Rules.h"

namespace contentcheck {

// Worth in plain money after cutting the value to thousandths of its unit. With a unit exponent of
// 3, 1.5 becomes 1500 thousandths, then 1500 x 1000 / 1000 = 1500.
double MoneyKeepingThousandths(float value, core::MoneyUnit unit) {
    const float thousandths = value * 1000.0f;
    // Tests the product, not the value: a finite float near the top of its range overflows when
    // multiplied by 1000. NaN and infinity end here as well and count as worth nothing.
    if (!std::isfinite(thousandths)) return 0;
    return std::trunc(static_cast<double>(thousandths)) *
           std::pow(10.0, core::MoneyUnitExponent(unit)) / 1000.0;
}

// Drops the fraction before the unit is applied, so 1.5 with a unit exponent of 3 is worth 1000
// here, against 1500 in MoneyKeepingThousandths. Values below 1 are worth 0 in any unit.
double MoneyWholePart(float value, core::MoneyUnit unit) {
    if (!std::isfinite(value)) return 0;
    return std::trunc(static_cast<double>(value)) * std::pow(10.0, core::MoneyUnitExponent(unit));
}

namespace {

using core::GameData;

// The empty pointer that the sections build on; the / operator returns a new Ptr, so it stays
// empty.
const Ptr kRoot;

std::string Num(long long n) {
    return std::to_string(n);
}

// A price that the game pays by its whole part must be a whole, positive number.
void CheckPaidPrice(const core::Spend& price, Findings& findings, const Ptr& at) {
    // The number is judged without its unit: 0.5 is refused here and 2.5 below, however large the
    // unit. A price gets one problem at most.
    if (!std::isfinite(price.value) || price.value < 1) {
        findings.Add(at / "value", "must be a finite price of at least 1");
    } else if (std::trunc(price.value) != price.value) {
        findings.Add(at / "value",
                     "must be a whole number: the game shows the price with its "
                     "fraction but pays only the whole part");
    }
}

// ---- boat ----------------------------------------------------------------------

void CheckBoat(const GameData& data, Findings& findings) {
    const auto& boat = data.boatData;
    const Ptr at = kRoot / "boatData";
    if (boat.boatMaxLevel < 1) findings.Add(at / "boatMaxLevel", "must be at least 1");
    if (boat.boatLevel < 1 || boat.boatLevel > boat.boatMaxLevel) {
        findings.Add(at / "boatLevel", "must lie between 1 and boatMaxLevel");
    }
    // A boatMaxLevel below 1 is already reported and counts as 1 here, so that levels - 1 cannot
    // wrap round to a huge unsigned number. Each price leads from one level to the next: 10 levels
    // need 9 prices and, further down, 20 skills.
    const auto levels = static_cast<std::size_t>(std::max(boat.boatMaxLevel, 1));
    if (boat.moneySpend.size() < levels - 1) {
        findings.Add(at / "moneySpend", "needs a price for every boat level up to boatMaxLevel: " +
                                            Num(static_cast<long long>(levels - 1)) +
                                            " entries, found " +
                                            Num(static_cast<long long>(boat.moneySpend.size())));
    }
    // Goes through every price there is, also those beyond the number needed.
    for (std::size_t i = 0; i < boat.moneySpend.size(); ++i) {
        CheckPaidPrice(boat.moneySpend[i], findings, at / "moneySpend" / i);
    }
    if (boat.boatSkills.size() < 2 * levels) {
        findings.Add(at / "boatSkills", "needs at least 2 x boatMaxLevel = " +
                                            Num(static_cast<long long>(2 * levels)) +
                                            " skills (two come on offer per boat level), found " +
                                            Num(static_cast<long long>(boat.boatSkills.size())));
    }
    for (std::size_t p = 0; p < boat.boatSkills.size(); ++p) {
        const auto& skill = boat.boatSkills[p];
        const Ptr s = at / "boatSkills" / p;
        if (skill.maxLevel < 1) findings.Add(s / "maxLevel", "must be at least 1");
        if (skill.level < 0 || skill.level > skill.maxLevel) {
            findings.Add(s / "level", "must lie between 0 and maxLevel");
        }
        // Skills start at level 0, not 1 like the boat, so a maxLevel of 5 needs 5 prices, not 4.
        // A negative maxLevel counts as 0, since the cast would otherwise turn it into a huge
        // number.
        if (skill.moneySpend.size() < static_cast<std::size_t>(std::max(skill.maxLevel, 0))) {
            findings.Add(s / "moneySpend",
                         "needs a price for every level: maxLevel = " + Num(skill.maxLevel) +
                             " entries, found " +
                             Num(static_cast<long long>(skill.moneySpend.size())));
        }
        for (std::size_t k = 0; k < skill.moneySpend.size(); ++k) {
            CheckPaidPrice(skill.moneySpend[k], findings, s / "moneySpend" / k);
        }
        if (skill.skill.empty()) findings.Add(s / "skill", "needs at least one skill entry");
        for (std::size_t k = 0; k < skill.skill.size(); ++k) {
            CheckSkillEntry(skill.skill[k], SkillSource::Boat, findings, s / "skill" / k);
        }
    }
    // Fields calls back with the name and value of a total, which lets the pointer name the very
    // member that is not finite.
    core::Addition::Fields(boat.addition, [&](const char* name, const float& total) {
        if (!std::isfinite(total)) findings.Add(at / "addition" / name, "must be finite");
    });
}

// ---- crew ----------------------------------------------------------------------

void CheckMembers(const GameData& data, int seaPoints, Findings& findings) {
    // Checks the hiring prices first, then each member, and last the two records of who is hired,
    // membersNum and buyMemberIndex, against the isHave flags.
    const auto& crew = data.membersData;
    const Ptr at = kRoot / "membersData";
    const auto count = crew.memberData.size();
    if (count == 0) findings.Add(at / "memberData", "needs at least one crew member");
    // Only a shortage is a problem; spare prices at the end pass, though the loop below still
    // checks them.
    if (crew.moneyList.size() < count) {
        findings.Add(at / "moneyList",
                     "needs a hiring price for every hire: " + Num(static_cast<long long>(count)) +
                         " entries, found " + Num(static_cast<long long>(crew.moneyList.size())));
    }
    // The opening story offers the first member in a dialog without a close button,
    // so that hire must cost nothing.
    if (!crew.moneyList.empty() && crew.moneyList[0] != 0) {
        findings.Add(at / "moneyList" / std::size_t{0},
                     "must be 0: the opening story offers the first hire for free and its dialog "
                     "cannot be closed without hiring");
    }
    // Starts at 1 because the first price has the opposite rule: it must be 0, the others above
    // it.
    for (std::size_t n = 1; n < crew.moneyList.size(); ++n) {
        if (crew.moneyList[n] <= 0) findings.Add(at / "moneyList" / n, "must be a price above 0");
    }
    // Counted from the isHave flags in the loop below and compared with membersNum after it.
    std::size_t hired = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const auto& member = crew.memberData[i];
        const Ptr m = at / "memberData" / i;
        if (member.isHave) ++hired;
        if (member.maxLevel < 1) findings.Add(m / "maxLevel", "must be at least 1");
        if (member.level < 0 || member.level > member.maxLevel) {
            findings.Add(m / "level", "must lie between 0 and maxLevel");
        }
        // The number of steps from level 1 up to maxLevel: a maxLevel of 10 needs 9 prices. The
        // floor of 0 keeps a maxLevel of 0 or less from becoming a huge size.
        const auto needed = static_cast<std::size_t>(std::max(member.maxLevel - 1, 0));
        if (member.upgradeNeed.size() < needed) {
            findings.Add(m / "upgradeNeed",
                         "needs a price for every level below maxLevel: " +
                             Num(static_cast<long long>(needed)) + " entries, found " +
                             Num(static_cast<long long>(member.upgradeNeed.size())));
        }
        for (std::size_t k = 0; k < member.upgradeNeed.size(); ++k) {
            if (member.upgradeNeed[k] <= 0) {
                findings.Add(m / "upgradeNeed" / k, "must be a price above 0");
            }
        }
        // With 12 sea points an available member may name 1 to 12 and a locked one 2 to 12. The
        // test for locked members comes second, so a value out of range is reported once.
        if (member.deepWaterLevel < 1 || member.deepWaterLevel > seaPoints) {
            findings.Add(m / "deepWaterLevel", "must be a sea point from 1 to " + Num(seaPoints));
        } else if (!member.unlock && member.deepWaterLevel < 2) {
            findings.Add(m / "deepWaterLevel",
                         "a locked member unlocks on arriving at a deeper "
                         "sea point, so it must be 2 or more");
        }
        if (i == 0 && !member.unlock) {
            findings.Add(m / "unlock", "the first member must be available from the start");
        }
        if (member.memberSkills.empty()) findings.Add(m / "memberSkills", "needs a skill entry");
        for (std::size_t k = 0; k < member.memberSkills.size(); ++k) {
            CheckSkillEntry(member.memberSkills[k], SkillSource::Crew, findings,
                            m / "memberSkills" / k);
        }
    }
    if (crew.membersNum != static_cast<int>(hired)) {
        findings.Add(at / "membersNum", "must equal the number of hired members (" +
                                            Num(static_cast<long long>(hired)) + ")");
    }
    // Holds the indexes accepted so far, to catch a member named twice.
    std::set<int> seen;
    for (std::size_t k = 0; k < crew.buyMemberIndex.size(); ++k) {
        const int index = crew.buyMemberIndex[k];
        // The order of these tests matters. The range comes first because the next test reads
        // memberData at that index, and the insert comes last so that only a hired member enters
        // the set. With member 2 hired, the list 2, 2 passes its first entry and is reported at
        // the second.
        if (index < 0 || static_cast<std::size_t>(index) >= count ||
            !crew.memberData[static_cast<std::size_t>(index)].isHave ||
            !seen.insert(index).second) {
            findings.Add(at / "buyMemberIndex" / k, "must name each hired member once");
        }
    }
}

// ---- goods ---------------------------------------------------------------------

constexpr std::size_t kGoodsPerQuality = 4;
// Three qualities of four goods each, 12 in all.
constexpr std::size_t kGoods = 3 * kGoodsPerQuality;

void CheckGoods(const GameData& data, Findings& findings) {
    const auto& goods = data.goodsData.goodsList;
    const Ptr at = kRoot / "goodsData" / "goodsList";
    // Boxes draw ordinary goods from 0-3, superior from 4-7 and epic from 8-11.
    if (goods.size() != kGoods) {
        findings.Add(at, "needs exactly 12 goods, four of each quality in quality order, found " +
                             Num(static_cast<long long>(goods.size())));
    }
    // A wrong number of goods does not stop the check: each one present is still looked at, and
    // only the quality rule leaves out those past the twelfth.
    for (std::size_t i = 0; i < goods.size(); ++i) {
        const auto& good = goods[i];
        const Ptr g = at / i;
        const auto quality = static_cast<std::size_t>(good.quality);
        // Whole-number division turns the position into the quality: goods 5 gives 5 / 4 = 1, and
        // the message names its group as 1 x 4 = 4 to 7.
        if (i < kGoods && quality != i / kGoodsPerQuality) {
            findings.Add(
                g / "quality",
                "goods " + Num(static_cast<long long>(i / kGoodsPerQuality * kGoodsPerQuality)) +
                    "-" + Num(static_cast<long long>(i / kGoodsPerQuality * kGoodsPerQuality + 3)) +
                    " must have quality " + Num(static_cast<long long>(i / kGoodsPerQuality)));
        }
        // The limit is the number of goods actually in the list, and two goods may share a
        // picture.
        if (good.picIndex < 0 || static_cast<std::size_t>(good.picIndex) >= goods.size()) {
            findings.Add(g / "picIndex", "must name a picture from 0 to " +
                                             Num(static_cast<long long>(goods.size()) - 1));
        }
        if (good.level < 0) findings.Add(g / "level", "must not be negative");
        if (good.num < 0) findings.Add(g / "num", "must not be negative");
        if (good.skills.empty()) findings.Add(g / "skills", "needs a skill entry");
        for (std::size_t k = 0; k < good.skills.size(); ++k) {
            CheckSkillEntry(good.skills[k], SkillSource::Goods, findings, g / "skills" / k);
        }
    }
}

// ---- VIP -----------------------------------------------------------------------

constexpr int kVipExperiencePerLevel = 100;

// Takes the rewards for levels reached, then the skill tree row by row, then the state a new game
// starts in.
void CheckVip(const GameData& data, Findings& findings) {
    const auto& vip = data.vipData;
    const Ptr at = kRoot / "vipData";
    if (vip.upgradeNeedExperienceValue != kVipExperiencePerLevel) {
        findings.Add(at / "upgradeNeedExperienceValue",
                     "must be 100: a VIP level always takes 100 experience and the bar shows this "
                     "value as its target");
    }
    // This list may be empty, unlike the rows of the tree below.
    for (std::size_t k = 0; k < vip.vipLevelSkillsList.size(); ++k) {
        const auto& reward = vip.vipLevelSkillsList[k];
        const Ptr r = at / "vipLevelSkillsList" / k;
        if (reward.needVipLevel < 1) {
            findings.Add(r / "needVipLevel",
                         "must be 1 or more: rewards come with a level reached");
        }
        if (reward.skills.empty()) findings.Add(r / "skills", "needs a skill entry");
        for (std::size_t e = 0; e < reward.skills.size(); ++e) {
            CheckSkillEntry(reward.skills[e], SkillSource::VipLevel, findings, r / "skills" / e);
        }
    }
    const auto& rows = vip.vipSkillsDataContent;
    if (rows.empty()) findings.Add(at / "vipSkillsDataContent", "needs at least one row");
    // Added up over all rows before the loop, since picIndex counts icons through the whole tree
    // and not within a row: rows of 3 and 4 skills allow 0 to 6 in either row.
    std::size_t treeSize = 0;
    for (const auto& row : rows) treeSize += row.vipSkillsData.size();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Ptr r = at / "vipSkillsDataContent" / i / "vipSkillsData";
        if (rows[i].vipSkillsData.empty()) findings.Add(r, "a row needs at least one skill");
        for (std::size_t j = 0; j < rows[i].vipSkillsData.size(); ++j) {
            const auto& skill = rows[i].vipSkillsData[j];
            const Ptr s = r / j;
            if (skill.maxLevel < 1) findings.Add(s / "maxLevel", "must be at least 1");
            if (skill.skillLevel < 0 || skill.skillLevel > skill.maxLevel) {
                findings.Add(s / "skillLevel", "must lie between 0 and maxLevel");
            }
            if (skill.upgradeNeed < 1) findings.Add(s / "upgradeNeed", "must be 1 point or more");
            if (skill.picIndex < 0 || static_cast<std::size_t>(skill.picIndex) >= treeSize) {
                findings.Add(s / "picIndex", "must name an icon from 0 to " +
                                                 Num(static_cast<long long>(treeSize) - 1));
            }
            // Row and column of the skill that must come first; -1 in both means there is none.
            const int row = skill.prepositionSkillIndex1;
            const int column = skill.prepositionSkillIndex2;
            // The row must be an earlier one, so the links cannot form a circle: a skill in row 2
            // may point to row 0 or 1. The row's bounds are tested before the column's because the
            // column test uses the row as an index.
            if (i == 0) {
                if (row != -1 || column != -1) {
                    findings.Add(s / "prepositionSkillIndex1",
                                 "skills of the first row have no prerequisite (both indexes -1)");
                }
            } else if (row < 0 || static_cast<std::size_t>(row) >= i || column < 0 ||
                       static_cast<std::size_t>(column) >=
                           rows[static_cast<std::size_t>(row)].vipSkillsData.size()) {
                // The links into rows after the first read the prerequisite's level.
                findings.Add(s / "prepositionSkillIndex1",
                             "must name an existing skill (row, column) in an earlier row");
            }
            CheckSkillEntry(skill.skillData, SkillSource::VipTree, findings, s / "skillData");
        }
    }
    // Experience stops at 99 because 100 already makes a level. Any of these values out of range
    // gives one shared problem at vipData.
    if (vip.vipLevel < 0 || vip.experienceValue < 0 ||
        vip.experienceValue >= kVipExperiencePerLevel || vip.skillsCount < 0) {
        findings.Add(at, "vipLevel, skillsCount and experienceValue (0-99) must start in range");
    }
}

// ---- bag and fish book ---------------------------------------------------------

void CheckBag(const GameData& data, Findings& findings) {
    const auto& items = data.bagData.data;
    const Ptr at = kRoot / "bagData" / "data";
    // The empty test comes first, as items[0] may only be read when there is an item.
    if (items.empty() || items[0].type != core::BagItemType::Task) {
        findings.Add(at,
                     "a new game's bag must start with the main task item (type 6) at "
                     "position 0");
    }
    // Position 0 was handled above, so a task item found from here on is reported at its own
    // place.
    for (std::size_t i = 1; i < items.size(); ++i) {
        if (items[i].type == core::BagItemType::Task) {
            findings.Add(at / i, "only one main task item, at position 0");
        }
    }
}

// Serves both fish lists, with entry i standing for sea point i + 1, and wants each entry to be
// worth more than the one before. The boss flag picks how worth is measured: bosses by the whole
// part, ordinary fish with thousandths kept. Two bosses at 1.2 and 1.8 of the same unit therefore
// count as equal and the second is reported, while ordinary fish with those values pass.
void CheckBookList(const std::vector<core::FishBookData>& list, const Ptr& at, bool boss,
                   Findings& findings) {
    double previous = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& fish = list[i];
        const Ptr f = at / i;
        if (fish.fishName.empty()) findings.Add(f / "fishName", "needs a name");
        if (!std::isfinite(fish.weight) || fish.weight <= 0) {
            findings.Add(f / "weight", "must be a finite weight above 0");
        }
        if (fish.stars < 0) findings.Add(f / "stars", "must not be negative");
        if (fish.isGet || fish.isUnlock) {
            findings.Add(f, "a new game has caught and received nothing (isGet, isUnlock false)");
        }
        // A boss's HP is 20 x the whole part of its value; zero HP would divide 0 by 0.
        const double money = boss ? MoneyWholePart(fish.value, fish.unit)
                                  : MoneyKeepingThousandths(fish.value, fish.unit);
        // With a unit exponent of 3, a value of 0.5 is worth 500 for an ordinary fish but 0 for a
        // boss, so only the boss is refused.
        if (!std::isfinite(fish.value) || money < 1) {
            findings.Add(f / "value", boss ? "must give the boss at least 1 HP: a whole value of 1 "
                                             "or more"
                                           : "must be worth at least 1 per catch");
        } else if (money <= previous) {
            findings.Add(f / "value", "must be worth more than the sea point before it");
        }
        // Set even when the entry was reported, so each one is compared with its direct neighbour:
        // 10, 5, 7 gives a problem for the 5 alone.
        previous = money;
    }
}

void CheckBook(const GameData& data, Findings& findings) {
    const auto& book = data.bookData;
    const Ptr at = kRoot / "bookData";
    if (book.ordinaryFishBookData.empty()) {
        findings.Add(at / "ordinaryFishBookData", "needs one fish per sea point");
    }
    // The ordinary list sets the number of sea points, here as in CheckGameData and CheckTasks, so
    // the boss list has to match it and not the other way round.
    if (book.bossFishBookData.size() != book.ordinaryFishBookData.size()) {
        findings.Add(at / "bossFishBookData",
                     "needs one boss per sea point: " +
                         Num(static_cast<long long>(book.ordinaryFishBookData.size())) +
                         " entries, found " +
                         Num(static_cast<long long>(book.bossFishBookData.size())));
    }
    if (book.fishExperience != 0 || book.bookStars != 0) {
        findings.Add(at, "a new game starts with no fish experience and no stars");
    }
    // Two separate calls, so the rising order starts afresh for the bosses; a boss is never
    // compared with an ordinary fish.
    CheckBookList(book.ordinaryFishBookData, at / "ordinaryFishBookData", false, findings);
    CheckBookList(book.bossFishBookData, at / "bossFishBookData", true, findings);
}

// ---- main tasks ----------------------------------------------------------------

// The sixth task's reward starts the fish-experience story.
constexpr std::size_t kStoryTasks = 6;

// Works out what the rest of the game data can offer, such as stars, members and levels, and then
// refuses any goal that asks for more than that.
void CheckTasks(const GameData& data, Findings& findings) {
    using core::TaskType;
    const auto& tasks = data.taskData.task;
    const Ptr at = kRoot / "taskData";
    if (tasks.size() < kStoryTasks) {
        findings.Add(at / "task",
                     "needs at least 6 tasks: the rewards of tasks 0 and 5 start "
                     "the stories");
    }
    if (data.taskData.index != 0) findings.Add(at / "index", "a new game starts at task 0");
    // Every star in both fish lists, which is the most a CollectStars goal may ask for.
    int stars = 0;
    for (const auto& fish : data.bookData.ordinaryFishBookData) stars += fish.stars;
    for (const auto& fish : data.bookData.bossFishBookData) stars += fish.stars;
    // The highest maxLevel in the crew, not the lowest: with members that stop at 20 and 30, a
    // MemberLevel goal of 30 passes.
    int topMemberLevel = 0;
    for (const auto& member : data.membersData.memberData) {
        topMemberLevel = std::max(topMemberLevel, member.maxLevel);
    }
    const auto members = static_cast<int>(data.membersData.memberData.size());
    const auto seaPoints = static_cast<int>(data.bookData.ordinaryFishBookData.size());
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const auto& task = tasks[i];
        const Ptr t = at / "task" / i;
        if (task.isLook || task.isFinish)
            findings.Add(t, "a new game has no task looked at or done");
        if (task.rewardDiamondsNum < 0)
            findings.Add(t / "rewardDiamondsNum", "must not be negative");
        const int goal = task.targetNum;
        const Ptr g = t / "targetNum";
        // A goal below 1 gets this one problem; the continue skips the tests by kind, which have
        // nothing to add for it.
        if (goal < 1) {
            findings.Add(g, "must be 1 or more");
            continue;
        }
        switch (task.taskType) {
            case TaskType::Sea:
            case TaskType::CollectFishingExperience:
            case TaskType::GoThreeSea:
                // These progress as a flag, 0 or 1.
                if (goal != 1) findings.Add(g, "this kind counts 0 or 1, so the goal must be 1");
                // Separate from the test of the goal above, so one task can be reported for both.
                if (task.taskType == TaskType::GoThreeSea && seaPoints < 3) {
                    findings.Add(t / "taskType", "names the third sea point, which does not exist");
                }
                break;
            case TaskType::CollectStars:
                if (goal > stars) {
                    findings.Add(g, "the fish book holds only " + Num(stars) + " stars");
                }
                break;
            case TaskType::HadMember:
                if (goal > members) findings.Add(g, "there are only " + Num(members) + " members");
                break;
            case TaskType::MemberLevel:
                if (goal > topMemberLevel) {
                    findings.Add(g, "no member goes past level " + Num(topMemberLevel));
                }
                break;
            // This goal is a level to reach, so it may equal boatMaxLevel, while UpgradeBoat below
            // counts steps. With a boatMaxLevel of 50 the limits are 50 and 49.
            case TaskType::UpgradeBoatLevel:
                if (goal > data.boatData.boatMaxLevel) {
                    findings.Add(g,
                                 "the boat goes only to level " + Num(data.boatData.boatMaxLevel));
                }
                break;
            case TaskType::UpgradeBoat:
                if (goal > data.boatData.boatMaxLevel - 1) {
                    findings.Add(g,
                                 "a task counts only the upgrades made while it is current; "
                                 "there are " +
                                     Num(data.boatData.boatMaxLevel - 1) + " in all");
                }
                break;
            // A kind without a case of its own is held only to a goal of 1 or more. A new TaskType
            // with a natural limit needs a case here, or goals beyond that limit pass unnoticed.
            default:
                break;
        }
    }
}

// ---- challenge and treasure ----------------------------------------------------

void CheckChallenge(const GameData& data, Findings& findings) {
    const auto& c = data.challengeData;
    // A single problem covers all four members, at challengeData itself.
    if (c.isOpen || c.isComplete || c.isFailure || c.endTime != 0) {
        findings.Add(kRoot / "challengeData", "a new game has no challenge running");
    }
}

// The fragments must follow one another through the sea points without a gap or a repeat, but may
// begin at any of them: 3, 4, 5 passes, while 3, 5 is reported at the second fragment.
void CheckTreasure(const GameData& data, int seaPoints, Findings& findings) {
    const auto& treasure = data.treasureData;
    const Ptr at = kRoot / "treasureData";
    const auto& fragments = treasure.fragmentMessageData;
    if (fragments.empty()) findings.Add(at / "fragmentMessageData", "needs at least one fragment");
    for (std::size_t k = 0; k < fragments.size(); ++k) {
        const Ptr f = at / "fragmentMessageData" / k / "seaIndex";
        const int sea = fragments[k].seaIndex;
        // The range comes first, so with 12 sea points the run 11, 12, 13 is reported for leaving
        // the range, although 13 does follow 12.
        if (sea < 1 || sea > seaPoints) {
            findings.Add(f, "must be a sea point from 1 to " + Num(seaPoints));
        } else if (k > 0 && sea != fragments[k - 1].seaIndex + 1) {
            // The clue shown after a fragment names the sea after that fragment's sea.
            findings.Add(f,
                         "must be the sea point after the previous fragment's: the clue after "
                         "a fragment names that sea");
        }
    }
    if (treasure.haveFragmentNum != 0 || treasure.isReceiveReward) {
        findings.Add(at, "a new game has found no fragment and claimed nothing");
    }
    if (treasure.reward.diamondsNum <= 0)
        findings.Add(at / "reward" / "diamondsNum", "must be above 0");
    if (treasure.reward.boxNum != 1) {
        findings.Add(at / "reward" / "boxNum",
                     "must be 1: the treasure always opens one legend box");
    }
}

}  // namespace

// Runs every section whatever the earlier ones found, so one pass lists the problems of the whole
// model. The data is read only, so no section depends on another having run before it.
void CheckGameData(const GameData& data, Findings& findings) {
    // Taken from the ordinary fish list. If that list is empty this is 0, and every crew member
    // and treasure fragment is then reported as well, because no sea point lies in range.
    const auto seaPoints = static_cast<int>(data.bookData.ordinaryFishBookData.size());
    CheckBoat(data, findings);
    CheckMembers(data, seaPoints, findings);
    CheckGoods(data, findings);
    CheckVip(data, findings);
    CheckTotalLimits(data, findings);
    CheckBag(data, findings);
    CheckBook(data, findings);
    // Works out a boss's HP with MoneyWholePart, the same measure CheckBookList uses for bosses,
    // so a change to that function moves both checks.
    CheckBossesBeatable(data, findings);
    CheckTasks(data, findings);
    CheckChallenge(data, findings);
    CheckTreasure(data, seaPoints, findings);
}

}  // namespace contentcheck
