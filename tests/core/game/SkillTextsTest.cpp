/*
 * Pins the texts built for skills: a value with its unit mark, the bracketed total of value times
 * level, the message that sets the value into a line of the language table, and the full line with
 * a coloured total. The message tests use a small hand-made table whose entries carry their own
 * index, so an expected text shows which entry was picked.
 */
#include "core/base/SkillTexts.h"

#include <gtest/gtest.h>

#include "core/base/BaseUtils.h"
#include "core/language/LanguageData.h"

namespace {

using core::SkillType;
using core::SkillValueUnit;

struct ValueCase {
    SkillValueUnit unit;
    float value;
    // Enters only addText: 2.5 at level 4 gives (+10%), while valueText stays 2.5%.
    int level;
    const char* valueText;
    const char* addText;
};

class SkillValueTextTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(SkillValueTextTest, WritesTheNumberWithItsUnitMark) {
    const ValueCase& c = GetParam();
    EXPECT_EQ(core::GetSkillsValueText(c.unit, c.value), c.valueText);
    EXPECT_EQ(core::GetSkillsAddValueText(c.unit, c.value, c.level), c.addText);
}

INSTANTIATE_TEST_SUITE_P(
    Units, SkillValueTextTest,
    ::testing::Values(ValueCase{SkillValueUnit::Percentage, 2.5f, 4, "2.5%", "(+10%)"},
                      ValueCase{SkillValueUnit::Value, 5, 3, "5", "(+15)"},
                      ValueCase{SkillValueUnit::Double, 1, 2, "1", "(2)"},
                      ValueCase{SkillValueUnit::Multiple, 1.5f, 2, "1.5x", "(+3x)"},
                      ValueCase{SkillValueUnit::Time, 2, 3, "2h", "(+6h)"},
                      // float products print short: 1.1 × 2 is not 2.2000000476837
                      ValueCase{SkillValueUnit::Percentage, 1.1f, 2, "1.1%", "(+2.2%)"},
                      ValueCase{static_cast<SkillValueUnit>(9), 2, 1, "", ""}));

TEST(SkillNumberTextTest, KeepsAtMostSevenSignificantDigits) {
    EXPECT_EQ(core::SkillNumberText(20), "20");
    EXPECT_EQ(core::SkillNumberText(0.15f), "0.15");
    // The float nearest to one third is about 0.33333334, so the seventh digit is the last one
    // before the rounding error shows.
    EXPECT_EQ(core::SkillNumberText(1.0f / 3.0f), "0.3333333");
}

class SkillsMessageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Fills indexes 0 to 26; the highest one that the tests read is L26.
        for (int i = 0; i < 27; ++i) texts.skillMessage.push_back("L" + std::to_string(i));
        texts.colon = ": ";
        texts.add = "add";
        texts.cutBack = "cut ";
        texts.multiple = "×{0}";
        texts.shoalWaitLine = "wait -{0}";
    }
    core::LanguageData texts;
};

TEST_F(SkillsMessageTest, EachKindPutsTheValueInItsPlace) {
    // Takes a plain int so that numbers without a message, such as 27 and -1, can be passed too.
    // The kind is not always the index of its entry: 13 reads L17 and 20 reads L26.
    const auto message = [this](int kind, const char* value) {
        return core::GetSkillsMessage(static_cast<SkillType>(kind), value, texts);
    };
    EXPECT_EQ(message(0, "5%"), "L0: +5%");
    EXPECT_EQ(message(2, "5%"), "+5%L2");
    EXPECT_EQ(message(9, "5%"), "L9: +5%");  // the table's colon, as every label line
    EXPECT_EQ(message(10, "3"), "+3$L10");
    EXPECT_EQ(message(11, "3%"), "wait -3%");
    EXPECT_EQ(message(13, "5%"), "+5%L17");  // the crit text is element 17
    EXPECT_EQ(message(14, "5%"), "add5%L13");
    EXPECT_EQ(message(15, "5%"), "L15: -5%");  // a discount lowers the price
    EXPECT_EQ(message(17, "2h"), "L14: +2h");
    EXPECT_EQ(message(18, "5%"), "cut 5%L18");
    EXPECT_EQ(message(20, "1"), "L26: -1");
    EXPECT_EQ(message(23, "2"), "L22×2");  // a multiple has its number inside, never "2 times"
    EXPECT_EQ(message(27, "2x"), "");
    EXPECT_EQ(message(-1, "2x"), "");
}

TEST_F(SkillsMessageTest, AShortTableLeavesTheMissingPieceEmpty) {
    texts.skillMessage.resize(3);
    // With three entries left, the label for this kind is out of range and adds nothing, but the
    // pattern still turns 2 into ×2.
    EXPECT_EQ(core::GetSkillsMessage(SkillType::FishingExperienceDouble, "2", texts), "×2");
}

TEST(SkillLineTest, ColoursTheTotalAfterTheMessage) {
    const std::string line =
        core::GetSkillLine(SkillType::FishValue, SkillValueUnit::Percentage, 5, 3, "#FF8200");
    // Looks for a part of the line only, because the message before it comes from a table that
    // this call does not choose. The total is 5 times level 3.
    EXPECT_NE(line.find("+5% <color=#FF8200>(+15%)</color>"), std::string::npos) << line;
    EXPECT_EQ(core::BaseUtils::GetSkillsAddValueText(SkillValueUnit::Percentage, 5, 3), "(+15%)");
}

}  // namespace
