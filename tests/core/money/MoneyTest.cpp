/*
 * Checks the whole-number money type, which holds amounts far beyond 64 bits. The tests go from
 * text and plain arithmetic to conversion from floats, then to amounts given as a value and a
 * unit, and last to scaling by float factors. The rule they share is that fractions are cut toward
 * zero, so the order of steps can change a result.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/money/Money.h"
#include "core/money/MoneyUnit.h"

using core::Money;
using core::MoneyUnit;

namespace {

// Uses the parse result unchecked, so it is only for text known to be a whole number.
Money M(const std::string& text) {
    return *Money::Parse(text);
}

// Sixty nines don't fit a 64-bit integer, so they show that no digit is lost. Spaces around the
// number, a plus sign and leading zeros are accepted but not written back, and zero has no sign.
TEST(Money, ParsesAndWritesDecimalText) {
    const std::string sixty(60, '9');
    EXPECT_EQ(M(sixty).ToString(), sixty);
    EXPECT_EQ(M("-" + sixty).ToString(), "-" + sixty);
    EXPECT_EQ(M(" +000123 ").ToString(), "123");
    EXPECT_EQ(M("-0").ToString(), "0");
    // Chunk borders of the parser: 18 and 19 digits.
    EXPECT_EQ(M("123456789012345678").ToString(), "123456789012345678");
    EXPECT_EQ(M("1234567890123456789").ToString(), "1234567890123456789");
}

// The whole text must be a number: "12a" is refused, not read as 12.
TEST(Money, RejectsTextThatIsNotAWholeNumber) {
    for (const char* bad : {"", " ", "-", "+", "1.5", "1e3", "12a", "0x10", "1 000", "--1", "$5"}) {
        EXPECT_FALSE(Money::Parse(bad).has_value()) << bad;
    }
    EXPECT_EQ(Money::ParseOr("junk", Money(7)), Money(7));
}

// -7 / 2 is -3.5 and gives -3, and the remainder is -1, so -3 × 2 - 1 is -7 again. Adding 1 to
// 10^40 and taking 10^40 away leaves 1, which a double would lose.
TEST(Money, ArithmeticTruncatesTowardZero) {
    EXPECT_EQ(Money(-7) / 2, Money(-3));
    EXPECT_EQ(Money(-7) % 2, Money(-1));
    EXPECT_EQ(Money(7) / -2, Money(-3));
    EXPECT_EQ(M("1" + std::string(40, '0')) + 1 - M("1" + std::string(40, '0')), Money(1));
    EXPECT_EQ((Money(3) * M("1" + std::string(30, '0'))).ToString(), "3" + std::string(30, '0'));
}

// Quotient and remainder are both zero, so callers get no trap, and no sign that the divisor was
// zero.
TEST(Money, DivisionByZeroGivesZero) {
    EXPECT_EQ(Money(5) / 0, Money(0));
    EXPECT_EQ(Money(5) % 0, Money(0));
}

TEST(Money, ComparesWithPlainIntegers) {
    // One more than INT64_MAX, so the comparison can't be done by narrowing the amount to 64 bits.
    EXPECT_TRUE(M("9223372036854775808") > INT64_MAX);
    EXPECT_TRUE(Money(-1) < 0);
    EXPECT_TRUE(Money(100) >= 100);
    EXPECT_TRUE(Money(100) == 100);
}

TEST(Money, ConvertsFromAndToFloats) {
    EXPECT_EQ(Money::FromDouble(2.9), Money(2));
    EXPECT_EQ(Money::FromDouble(-2.9), Money(-2));
    EXPECT_EQ(Money::FromDouble(1e20).ToString(), "100000000000000000000");
    EXPECT_EQ(Money::FromDouble(std::nan("")), Money(0));
    EXPECT_DOUBLE_EQ(M("1" + std::string(23, '0')).ToDouble(), 1e23);
    // 2^53 + 3 lies between two doubles; the nearer one is 2^53 + 4.
    EXPECT_EQ(M("9007199254740995").ToDouble(), 9007199254740996.0);
}

// The two functions cut at different moments. For 1.5 Mil the first multiplies and then cuts,
// giving 1500000; the whole-value one cuts 1.5 to 1 first and gives 1000000.
TEST(Money, ContentAmountsFromValueAndUnit) {
    EXPECT_EQ(Money::FromValueUnit(1.5f, MoneyUnit::Mil), Money(1500000));
    EXPECT_EQ(Money::FromValueUnit(2.5f, MoneyUnit::Zero), Money(2));
    EXPECT_EQ(Money::FromWholeValueUnit(1.5f, MoneyUnit::Mil), Money(1000000));
    EXPECT_EQ(Money::FromValueUnit(2.0f, MoneyUnit::Ocd).ToString(), "2" + std::string(56, '0'));
}

// The powers must come from a table, since they don't rise in even steps of three: 51 for Sed, 53
// for Std, 56 for Ocd. Values outside the enum, on either side, get the largest power.
TEST(Money, UnitPowersFollowTheTable) {
    EXPECT_EQ(core::GetMoneyUnitZeroNum(MoneyUnit::Zero), Money(1));
    EXPECT_EQ(core::GetMoneyUnitZeroNum(MoneyUnit::Mil), Money(1000000));
    EXPECT_EQ(core::GetMoneyUnitZeroNum(MoneyUnit::Sed), Money::Pow10(51));
    EXPECT_EQ(core::GetMoneyUnitZeroNum(MoneyUnit::Std), Money::Pow10(53));
    EXPECT_EQ(core::GetMoneyUnitZeroNum(MoneyUnit::Ocd), Money::Pow10(56));
    EXPECT_EQ(core::GetMoneyUnitZeroNum(static_cast<MoneyUnit>(99)), Money::Pow10(56));
    EXPECT_EQ(core::GetMoneyUnitZeroNum(static_cast<MoneyUnit>(-1)), Money::Pow10(56));
    EXPECT_EQ(Money::Pow10(200).ToString(), "1" + std::string(200, '0'));
}

// The second argument goes before the suffix and is left out when there is no suffix, so a plain
// amount gets no stray line break.
TEST(Money, UnitSuffixesOfContentScreens) {
    EXPECT_EQ(core::GetMoneyUnit(MoneyUnit::Zero, "\n"), "");
    EXPECT_EQ(core::GetMoneyUnit(MoneyUnit::Mil, "\n"), "\nMil");
    EXPECT_EQ(core::GetMoneyUnit(MoneyUnit::Qqd, ""), "Qqd");
    EXPECT_EQ(core::GetMoneyUnit(MoneyUnit::Ocd, ""), "Ocd");
    EXPECT_EQ(core::GetMoneyUnit(static_cast<MoneyUnit>(19), "\n"), "");
}

// Float factors: v × trunc(f × 1000 in float) ÷ 1000, each step truncating.
TEST(Money, ScalesByFloatFactorsInThousandths) {
    EXPECT_EQ(Money(1000).ScaledBy(1.1f), Money(1100));
    EXPECT_EQ(Money(1000).ScaledBy(1.1f).ScaledBy(1.11f), Money(1221));
    // 1.1 × 2 ÷ 100 + 1 in float lies just below 1.022.
    const float entry = 1.1f * 2.0f / 100.0f + 1.0f;
    // The product is just under 1022, so cutting it gives 1021.
    EXPECT_EQ(*Money::FactorThousandths(entry), 1021);
    EXPECT_EQ(Money(1000).ScaledBy(entry), Money(1021));
    // 1.15f is slightly below 1.15, but its product with 1000 rounds to exactly 1150 in float.
    // Done in double it would stay below 1150 and be cut to 1149.
    EXPECT_EQ(*Money::FactorThousandths(1.15f), 1150);
    // The worked catch: 2.5 Mil, book factor 4, a 15% boat skill, wheel multiple 2.
    Money catchValue =
        Money::FromValueUnit(2.5f, MoneyUnit::Mil).ScaledBy(4.0f).ScaledBy(1.15f) * 2;
    // 2500000 × 4 is 10000000, × 1.15 is 11500000, and doubled is 23000000.
    EXPECT_EQ(catchValue, Money(23000000));
    EXPECT_EQ(Money(999).ScaledBy(0.0005f), Money(0));  // below a thousandth is lost
    // -1001 × 500 ÷ 1000 is -500.5, cut toward zero.
    EXPECT_EQ(Money(-1001).ScaledBy(0.5f), Money(-500));
    // A factor with no value in thousandths leaves the amount as it was.
    EXPECT_EQ(Money(7).ScaledBy(std::numeric_limits<float>::infinity()), Money(7));
    EXPECT_FALSE(Money::FactorThousandths(3e38f).has_value());  // × 1000 overflows float
}

}  // namespace
