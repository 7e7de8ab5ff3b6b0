/*
 * Builds the skill texts in layers: a number is formatted, given its unit mark, then placed in a
 * sentence assembled from the language table's pieces. GetSkillLine runs the whole chain and
 * appends the coloured total. The BaseUtils members at the end forward to the free functions, so
 * both routes give the same text. The table is looked up on each call, so a change of language
 * shows the next time a text is built.
 */
#include "core/base/SkillTexts.h"

#include <cstdio>

#include "core/base/BaseUtils.h"
#include "core/language/LanguageData.h"
#include "core/language/TextFormat.h"
#include "core/language/TextsInUse.h"
#include "core/prefs/Config.h"

namespace core {
namespace {

// Element i of the table's skill messages; empty when the list is shorter.
std::string_view Piece(const LanguageData& texts, std::size_t i) {
    // The bounds check lets a sentence lose one piece instead of reading past the end of the list.
    return i < texts.skillMessage.size() ? std::string_view(texts.skillMessage[i])
                                         : std::string_view();
}

template <class... Parts>
std::string Join(const Parts&... parts) {
    // The fold appends the parts from left to right into one string, so argument order is sentence
    // order.
    std::string text;
    (text.append(std::string_view(parts)), ...);
    return text;
}

const LanguageData& TableInUse() {
    return TextsInUse();
}

// The mark after a number of hours; "h" where no table names one.
std::string HourMark() {
    const std::string& hour = TableInUse().hour;
    // Returns a copy, so the result does not depend on the table staying loaded.
    return hour.empty() ? std::string("h") : hour;
}

}  // namespace

std::string SkillNumberText(float value) {
    // Seven significant digits is what a float holds; %g drops trailing zeros.
    char buffer[32];
    // Seven digits hide float noise: 0.1f is 0.100000001 as a double but prints as "0.1". From ten
    // million up the format turns to an exponent, and even then the text is far shorter than the
    // buffer.
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    return buffer;
}

std::string GetSkillsValueText(SkillValueUnit unit, float value) {
    std::string n = SkillNumberText(value);
    // Hours carry the language's own mark ("2h", "2小时").
    switch (unit) {
        case SkillValueUnit::Percentage:
            return n + "%";
        case SkillValueUnit::Value:
        case SkillValueUnit::Double:
            return n;
        case SkillValueUnit::Multiple:
            return n + "x";
        case SkillValueUnit::Time:
            return n + HourMark();
    }
    return {};
}

std::string GetSkillsAddValueText(SkillValueUnit unit, float value, int level) {
    // The total is multiplied before formatting, so rounding happens once: 5 at level 3 as a
    // Percentage gives "(+15%)", and level 0 gives "(+0%)".
    const std::string n = SkillNumberText(value * static_cast<float>(level));
    switch (unit) {
        case SkillValueUnit::Percentage:
            return "(+" + n + "%)";
        case SkillValueUnit::Value:
            return "(+" + n + ")";
        case SkillValueUnit::Double:
            // A Double total is shown as the factor itself, so it has no plus sign.
            return "(" + n + ")";
        case SkillValueUnit::Multiple:
            return "(+" + n + "x)";
        case SkillValueUnit::Time:
            return "(+" + n + HourMark() + ")";
    }
    return {};
}

std::string GetSkillsMessage(SkillType skillType, std::string_view valueText,
                             const LanguageData& texts) {
    const std::string_view v = valueText;
    const auto l = [&texts](std::size_t i) { return Piece(texts, i); };
    // A label and its value are joined by the language's own colon ("Fish value: +5%").
    const std::string_view colon = texts.colon;
    // A lambda, so the pattern is filled only for the kinds that use it.
    const auto times = [&texts, v] { return FormatText(texts.multiple, {v}); };
    // The numbers are positions in skillMessage and do not follow the order of the cases, so every
    // language's list must keep its pieces at these positions. Some kinds put the value before the
    // piece and others after a label and colon. Signs are added here, which is why valueText must
    // arrive without one.
    switch (skillType) {
        case SkillType::FishValue:
            return Join(l(0), colon, "+", v);
        case SkillType::FishNum:
            return Join(l(1), colon, "+", v);
        case SkillType::IdleFishingSpeed:
            return Join("+", v, l(2));
        case SkillType::IdleFishingMax:
            return Join("+", v, l(3));
        case SkillType::FishingProbability:
            return Join("+", v, l(4));
        case SkillType::AfterLeaving:
            return Join(l(5), colon, "+", v);
        case SkillType::PackageValue:
            return Join(l(6), colon, "+", v);
        case SkillType::PremiumFishProbability:
            return Join("+", v, l(7));
        case SkillType::ShoalOfFishScale:
            return Join("+", v, l(8));
        case SkillType::AllIncomeAdd:
            return Join(l(9), colon, "+", v);
        case SkillType::AddMoneyPerSecond:
            return Join("+", v, "$", l(10));
        case SkillType::ReduceShoalOfFishSpawningTime:
            // The whole sentence is a pattern of its own, so the language decides where the value
            // stands.
            return FormatText(texts.shoalWaitLine, {v});
        case SkillType::AddBossDamage:
            return Join(l(12), colon, "+", v);
        case SkillType::AddBossCirtProbability:
            return Join("+", v, l(17));
        case SkillType::FishingExperience:
            return Join(texts.add, v, l(13));
        case SkillType::ReduceBoatUpgradeCost:
            // Reductions get a minus here, since the value itself is passed as a positive number.
            return Join(l(15), colon, "-", v);
        case SkillType::ReduceDeepWaterCost:
            return Join(l(16), colon, "-", v);
        case SkillType::LeaveTime:
            return Join(l(14), colon, "+", v);
        case SkillType::ReduceBoatUpgrade:
            return Join(texts.cutBack, v, l(18));
        case SkillType::ShoalOfFishSizeDouble:
            return Join(l(19), colon, "+", v);
        case SkillType::ReduceShoalOfFishSizeDoubleFishNum:
            return Join(l(26), colon, "-", v);
        case SkillType::AddBigFishChance:
            return Join(l(20), colon, "+", v);
        case SkillType::AddBigFishValue:
            return Join(l(21), colon, "+", v);
        // A multiple is written with its number inside ("×2", "2倍"), never as "2 times".
        case SkillType::IdleFishingDouble:
            return Join(l(22), times());
        case SkillType::AllEarningsDouble:
            return Join(l(23), times());
        case SkillType::ShoalOfFishNumDouble:
            return Join(l(24), times());
        case SkillType::FishingExperienceDouble:
            return Join(l(25), times());
    }
    // Reached only by a value outside the enumeration, for example a number cast to SkillType.
    return {};
}

std::string GetSkillsMessage(SkillType skillType, std::string_view valueText) {
    return GetSkillsMessage(skillType, valueText, TableInUse());
}

std::string GetSkillLine(SkillType skillType, SkillValueUnit unit, float value, int level,
                         std::string_view colour) {
    // The value text is a temporary passed as a view; it lives until the end of this statement, by
    // which time the sentence has been built. Value 5 at level 3 as a Percentage gives a sentence
    // around "5%" and then "(+15%)" in colour.
    return GetSkillsMessage(skillType, GetSkillsValueText(unit, value)) + " " +
           BaseUtils::DeviceDescribe(GetSkillsAddValueText(unit, value, level), colour);
}

std::string BaseUtils::GetSkillsValueText(SkillValueUnit unit, float value) {
    // The core:: prefix is needed: without it the name would find this member first and the call
    // would recurse without end.
    return core::GetSkillsValueText(unit, value);
}

std::string BaseUtils::GetSkillsAddValueText(SkillValueUnit unit, float value, int level) {
    return core::GetSkillsAddValueText(unit, value, level);
}

std::string BaseUtils::GetSkillsMessage(SkillType skillType, std::string_view valueText) {
    return core::GetSkillsMessage(skillType, valueText);
}

}  // namespace core
