/*
 * Works out what the player's skills, crew, equipment and fish book do to earnings, prices, rates
 * and boss damage. Income amounts are scaled entry by entry, passing through boat skills, hired
 * crew and worn equipment in turn. Prices, rates and counts read the totals in Addition instead,
 * which nothing here writes, so those totals must be brought up to date elsewhere before they are
 * asked for. Everything is read afresh from the running GameManager on each call; without one, an
 * empty model, no equipment and a multiple of 1 stand in.
 */
#include "core/base/SkillsUtils.h"

#include <cmath>
#include <limits>

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/base/BaseUtils.h"
#include "core/faces/BonusFace.h"
#include "core/faces/EquipmentFace.h"
#include "core/faces/WheelFace.h"
#include "core/prefs/Config.h"
#include "core/prefs/Key.h"
#include "core/prefs/PlayerPrefsUtils.h"

namespace core {
namespace {

const core::GameData& EmptyModel() {
    // Static because callers receive a reference, which must stay valid after the return.
    static const core::GameData empty;
    return empty;
}

// The reference points into the live game data, so callers should use it at once and not keep it
// beyond the GameManager's life.
const core::GameData& Model() {
    auto* gameManager = core::GameManager::instance;
    return gameManager ? gameManager->gameData : EmptyModel();
}

// Returns indices into the goods list, not the goods themselves; GoodsBonus checks each one before
// use.
const std::vector<int>& Equipment() {
    static const std::vector<int> none;
    auto* gameManager = core::GameManager::instance;
    const auto* goods =
        gameManager ? gameManager->GameObject().Find<core::EquipmentFace>() : nullptr;
    return goods ? goods->EquipmentData() : none;
}

int TurntableMultiple() {
    auto* gameManager = core::GameManager::instance;
    const auto* wheel = gameManager ? gameManager->GameObject().Find<core::WheelFace>() : nullptr;
    // 1 leaves a product unchanged, so callers can multiply without asking whether the wheel
    // exists.
    return wheel ? wheel->TurntableMultiple() : 1;
}

// The whole part of a float as an int; NaN gives 0 and values past the int range
// stop at its ends, so a damaged total never makes the conversion undefined.
int TruncToInt(float value) {
    if (std::isnan(value)) return 0;
    // The largest int has no exact float and rounds up to 2147483648, which does not fit. Testing
    // with >= catches that value too, so the cast at the end only sees numbers that fit.
    if (value >= static_cast<float>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (value <= static_cast<float>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

// A total of 0 means that no doubling entry applies. Used directly as a factor it would wipe out
// the result, and as a divisor it would divide by zero.
float OneIfZero(float total) {
    return total == 0.0f ? 1.0f : total;
}

// The factor of one entry: x as a fraction when the entry is a Percentage, plus 1.
float EntryFactor(const core::SkillData& entry, float x) {
    // A Percentage of 5 gives 1.05; in any other unit 1 gives 2, so an entry of 1 doubles the
    // amount.
    return (entry.unit == SkillValueUnit::Percentage ? x / 100.0f : x) + 1.0f;
}

// Matching entries multiply one after another instead of being summed: two Percentage entries that
// each reach 10 give 1.1 × 1.1 = 1.21, not 1.2. Skills still at level 0 are passed over.
Money BoatSkillBonus(Money value, SkillType type, const core::GameData& data) {
    for (const auto& boatSkill : data.boatData.boatSkills) {
        if (boatSkill.level == 0) continue;
        for (const auto& entry : boatSkill.skill) {
            if (entry.skillType != type) continue;
            const float x = entry.value * static_cast<float>(boatSkill.level);
            value = value.ScaledBy(EntryFactor(entry, x));
        }
    }
    return value;
}

Money CrewBonus(Money value, SkillType type, const core::GameData& data) {
    const auto& members = data.membersData.memberData;
    for (const int index : data.membersData.buyMemberIndex) {
        // A hired index that names no member (a damaged save) adds nothing.
        if (index < 0 || index >= static_cast<int>(members.size())) continue;
        const auto& member = members[static_cast<std::size_t>(index)];
        for (const auto& entry : member.memberSkills) {
            if (entry.skillType != type) continue;
            // Here 1 is added to x before EntryFactor sees it: a Percentage of 5 at level 2 gives
            // x = 11 and a factor of 1.11, where the same boat skill gives 1.10.
            const float x = entry.value * static_cast<float>(member.level) + 1.0f;
            value = value.ScaledBy(EntryFactor(entry, x));
        }
    }
    return value;
}

// Takes the worn indices as a parameter so that a result can be computed for equipment other than
// what is worn now. An index listed twice counts twice, and one outside the goods list is skipped.
Money GoodsBonus(Money value, SkillType type, const core::GameData& data,
                 const std::vector<int>& equipment) {
    const auto& goods = data.goodsData.goodsList;
    for (const int index : equipment) {
        if (index < 0 || index >= static_cast<int>(goods.size())) continue;
        const auto& good = goods[static_cast<std::size_t>(index)];
        for (const auto& entry : good.skills) {
            if (entry.skillType != type) continue;
            const float x = entry.value * static_cast<float>(good.level) + 1.0f;
            value = value.ScaledBy(EntryFactor(entry, x));
        }
    }
    return value;
}

// The fish of the current sea point, or nullptr when nowPoint names none.
const core::FishBookData* CurrentPointFish() {
    const auto& fish = Model().bookData.ordinaryFishBookData;
    const int point = core::PlayerPrefsUtils::GetInt(core::Key::nowPoint, 1);
    // Sea points count from 1 and the list from 0, so point 1 is element 0. The pointer returned
    // leads into the model and must not outlive a change to that list.
    if (point < 1 || point > static_cast<int>(fish.size())) return nullptr;
    return &fish[static_cast<std::size_t>(point - 1)];
}

// Each of the three kinds passes through boat, crew and equipment before the next begins. The
// caller's own kind comes first, then the two that apply to all income.
Money IncomeBonuses(Money value, SkillType first) {
    value = SkillsUtils::CalculateBonus(value, first);
    value = SkillsUtils::CalculateBonus(value, SkillType::AllIncomeAdd);
    return SkillsUtils::CalculateBonus(value, SkillType::AllEarningsDouble);
}

}  // namespace

const core::Addition& SkillsUtils::CurrentAddition() {
    return Model().boatData.addition;
}

Money SkillsUtils::GetFishValue(float value, core::MoneyUnit unit) {
    return Money::FromValueUnit(value, unit);
}

Money SkillsUtils::GetFishActualValue(float value, core::MoneyUnit unit, bool isBoss) {
    const auto& book = Model().bookData;
    Money result = GetFishValue(value, unit);
    // Experience 50 with 4 stars gives 200 / 100 + 1 = 3 times the value; with no stars the factor
    // is 1. Both numbers become floats before the multiplication, so a large product cannot
    // overflow an int.
    const float bookFactor =
        static_cast<float>(book.fishExperience) * static_cast<float>(book.bookStars) / 100.0f +
        1.0f;
    result = result.ScaledBy(bookFactor);
    result = IncomeBonuses(result, SkillType::FishValue);
    // Only a boss gets the big-fish bonus, on top of the ordinary fish bonuses.
    if (isBoss) result = CalculateBonus(result, SkillType::AddBigFishValue);
    return result * TurntableMultiple();
}

Money SkillsUtils::CalculateBonus(const Money& value, SkillType type) {
    return CalculateBonus(value, type, Model(), Equipment());
}

Money SkillsUtils::CalculateBonus(const Money& value, SkillType type, const core::GameData& data,
                                  const std::vector<int>& equipment) {
    // Read from the inside out: boat skills, then crew, then equipment, each scaling the result of
    // the one before.
    return GoodsBonus(CrewBonus(BoatSkillBonus(value, type, data), type, data), type, data,
                      equipment);
}

Money SkillsUtils::SkillBonus(const Money& value, SkillType type) {
    return BoatSkillBonus(value, type, Model());
}

Money SkillsUtils::MemberBonus(const Money& value, SkillType type) {
    return CrewBonus(value, type, Model());
}

Money SkillsUtils::EquipmentBonus(const Money& value, SkillType type) {
    return GoodsBonus(value, type, Model(), Equipment());
}

std::string SkillsUtils::GetPackageValue(const std::vector<int>& moneyBoxMultiple) {
    const core::FishBookData* fish = CurrentPointFish();
    // Rejecting the empty list here is what guarantees the random pick below at least one valid
    // index.
    if (fish == nullptr || moneyBoxMultiple.empty()) return "0";
    // The fraction is dropped before the multiple is applied: 2.7 counts as 2, so a multiple of 10
    // gives 20, not 27.
    Money value = Money::FromDouble(static_cast<double>(std::trunc(fish->value)));
    const int pick =
        core::BaseUtils::AppRandom().RangeInt(0, static_cast<int>(moneyBoxMultiple.size()));
    value *= moneyBoxMultiple[static_cast<std::size_t>(pick)];
    value = IncomeBonuses(value, SkillType::PackageValue);
    return (value * TurntableMultiple()).ToString();
}

Money SkillsUtils::GetOfflineRevenue(float leaveTime) {
    const core::FishBookData* fish = CurrentPointFish();
    if (fish == nullptr) return Money(0);
    Money value = GetFishActualValue(fish->value, fish->unit, false);
    // One fish per 3.6 s away: t is the hours in hundred-thousandths.
    const float hundredThousandths = leaveTime * 100000.0f;
    const Money t = Money::FromDouble(static_cast<double>(hundredThousandths));
    // For 2 hours t is 200000, and 100 × 200000 / 10000 makes 2000 fish, or 1000 an hour. Dividing
    // last keeps small values from being cut to zero early.
    value = value * 100 * t / 10000;
    value = IncomeBonuses(value, SkillType::AfterLeaving);
    return value * TurntableMultiple();
}

Money SkillsUtils::GetBoatUpgradeMoney() {
    const auto& boat = Model().boatData;
    const int index = boat.boatLevel - 1;
    // Level 1 reads the first price. A level outside the price list gives 0, so callers cannot
    // tell a missing price from a free upgrade by the amount alone.
    if (index < 0 || index >= static_cast<int>(boat.moneySpend.size())) return Money(0);
    const core::Spend& spend = boat.moneySpend[static_cast<std::size_t>(index)];
    // whole × 1000 × k ÷ 1,000,000 is exactly whole × k ÷ 1000, which ScaledBy computes.
    return Money::FromWholeValueUnit(spend.value, spend.unit)
        .ScaledBy(1.0f - boat.addition.reduceBoatUpgradeCost);
}

Money SkillsUtils::GetSkillUpgradeMoney(const Money& needMoney) {
    return needMoney.ScaledBy(1.0f - CurrentAddition().reduceBoatUpgrade);
}

float SkillsUtils::GetSeaMoney() {
    // The reduction is subtracted from the base, not applied as a percentage: a total of 1.5 gives
    // 7.5.
    return 9.0f - CurrentAddition().reduceDeepWaterCost;
}

float SkillsUtils::GetFishPerSecondTime() {
    auto* gameManager = core::GameManager::instance;
    const float doubled = (gameManager && gameManager->IsDoubleSeaFish()) ? 2.0f : 1.0f;
    // Returns the seconds between two fish, the inverse of a rate: a base of 0.5 fish a second
    // with a fishNum total of 1 gives 1 second, and the sea-fish boost halves that to 0.5.
    return 1.0f / (Config::createFishNumEveryTime * (CurrentAddition().fishNum + 1.0f)) / doubled;
}

int SkillsUtils::GetShoalOfNum() {
    const auto& totals = CurrentAddition();
    // The extra fish are added before doubling and the fraction is cut last: (10 + 5) × 2 gives
    // 30.
    return TruncToInt(OneIfZero(totals.shoalOfFishNumDouble) *
                      (Config::shoalOfFishNum + totals.shoalOfFishScale));
}

float SkillsUtils::GetShoalOfFishTime() {
    // The total shortens the wait by division, so 1 halves it and 3 leaves a quarter.
    return Config::shoalOfFishCreateTime / (CurrentAddition().reduceShoalOfFishSpawningTime + 1.0f);
}

int SkillsUtils::GetShoalOfFishDoubleNum(int fishNum) {
    const int reduce = TruncToInt(CurrentAddition().reduceShoalOfFishSizeDoubleFishNum);
    // The reduction lowers the number of fish needed for each step: with a base of 10 and a
    // reduction of 2, 20 fish make 20 / 8 = 2 steps and a result of 3. The wider type keeps the
    // subtraction from overflowing.
    const long long divisor = static_cast<long long>(Config::shoalOfFishDoubleNum) - reduce;
    // A reduction equal to the base would divide by zero; it counts as no steps, which leaves the
    // result at 1.
    const long long steps = divisor == 0 ? 0 : fishNum / divisor;
    return static_cast<int>(steps) + 1;
}

int SkillsUtils::GetShoalFishDoubleMax() {
    return TruncToInt(CurrentAddition().shoalOfFishSizeDouble) + Config::maxBatterMultiple;
}

BossDamage SkillsUtils::GetBossDamage(int normalDamage) {
    const auto& totals = CurrentAddition();
    BossDamage result;
    const float draw = core::BaseUtils::AppRandom().Value01();
    // The total is compared with the draw as a fraction, so 0.25 stands for a chance of one in
    // four.
    result.isCrit = draw <= totals.addBossCirtProbability;
    result.damage = TruncToInt((totals.addBossDamage + 1.0f) * static_cast<float>(normalDamage));
    if (result.isCrit) {
        // Doubling stops at the largest int: anything above 1073741823 would overflow, while that
        // value itself doubles to 2147483646 and fits.
        result.damage = result.damage > std::numeric_limits<int>::max() / 2
                            ? std::numeric_limits<int>::max()
                            : result.damage * 2;
    }
    return result;
}

float SkillsUtils::GetIdleFishingTime() {
    const auto& totals = CurrentAddition();
    // Speed and doubling both divide the wait: a base of 10 seconds, a speed total of 1 and a
    // doubling of 2 give 10 / 2 / 2 = 2.5 seconds.
    return Config::automaticFishingTime / (totals.idleFishingSpeed + 1.0f) /
           OneIfZero(totals.idleFishingDouble);
}

int SkillsUtils::GetHowManyFishALittleExperience(int fishNum) {
    const auto& totals = CurrentAddition();
    // The fish needed for one point: a base of 10 with a bonus of 0.5 doubled gives 10 / (2 × 0.5
    // + 1) = 5, so 12 fish earn 2 points and the remainder is dropped.
    const float perPoint =
        static_cast<float>(Config::oneFishingExperienceHowManyFish) /
        (OneIfZero(totals.fishingExperienceDouble) * totals.fishingExperience + 1.0f);
    return TruncToInt(static_cast<float>(fishNum) / perPoint);
}

namespace {

// Lets code that knows only the BonusFace interface reach these static rules. Each method forwards
// without caching, so answers follow the game data as it changes.
class BonusRules final : public core::BonusFace {
  public:
    Money GetFishActualValue(float value, core::MoneyUnit unit, bool isBoss) const override {
        return SkillsUtils::GetFishActualValue(value, unit, isBoss);
    }
    float GetFishPerSecondTime() const override { return SkillsUtils::GetFishPerSecondTime(); }
    int GetShoalOfNum() const override { return SkillsUtils::GetShoalOfNum(); }
    float GetShoalOfFishTime() const override { return SkillsUtils::GetShoalOfFishTime(); }
    float GetIdleFishingTime() const override { return SkillsUtils::GetIdleFishingTime(); }
    BossDamage GetBossDamage(int normalDamage) const override {
        return SkillsUtils::GetBossDamage(normalDamage);
    }
    std::string GetPackageValue(const std::vector<int>& moneyBoxMultiple) const override {
        return SkillsUtils::GetPackageValue(moneyBoxMultiple);
    }
    const core::Addition& CurrentAddition() const override {
        return SkillsUtils::CurrentAddition();
    }
};

}  // namespace

// Built on first use and shared; callers borrow the reference and must not delete it.
core::BonusFace& SkillsUtils::Face() {
    // Stateless: one for every game.
    static BonusRules rules;
    return rules;
}

}  // namespace core
