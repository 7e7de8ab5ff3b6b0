/*
 * Fixes the short text shown for an amount of money, such as "$1.23Mil" for 1234567. One table of
 * amounts runs through two routes, GoldNum built from text and MoneyText on a parsed Money, and
 * both must give the same result. The tests after it look at GoldNum alone: its value and unit
 * pair, text that already carries a unit, text that isn't a number, and amounts too large for a
 * double.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/money/GoldNum.h"
#include "core/money/Money.h"

using core::GoldNum;
using core::Money;

namespace {

struct ShownCase {
    std::string amount;  // decimal text
    std::string shown;   // with the "$" callers add
};

// GoogleTest finds this by argument lookup and prints the amount for a failing case; without it
// the parameter would appear as raw bytes.
std::ostream& operator<<(std::ostream& out, const ShownCase& c) {
    return out << c.amount;
}

// The exponent must not be negative, since the cast would turn it into a huge length. Pow10Text(3)
// is "1000".
std::string Pow10Text(int exponent) {
    return "1" + std::string(static_cast<std::size_t>(exponent), '0');
}

class MoneyTextTable : public testing::TestWithParam<ShownCase> {};

TEST_P(MoneyTextTable, ShowsTheAmount) {
    const ShownCase& c = GetParam();
    EXPECT_EQ("$" + GoldNum(c.amount).GoldCountText(), c.shown);
    // The parse result is used unchecked, so the table may hold only whole numbers that
    // Money::Parse accepts. MoneyText adds the "$" itself, while GoldCountText leaves it to the
    // caller.
    EXPECT_EQ(core::MoneyText(*Money::Parse(c.amount)), c.shown);
}

// The unit is settled before the value is rounded: 999999 becomes 999.999 Kil and then shows as
// 1000Kil, not 1Mil. Exact halves go to the even digit, so 1.025 gives 1.02 and 1.035 gives 1.04.
// YY stands for 10^90, which is why 5 with 92 zeros shows as 500YY.
INSTANTIATE_TEST_SUITE_P(ShownAmounts, MoneyTextTable,
                         testing::Values(
                             // The reference table of shown amounts.
                             ShownCase{"0", "$0"}, ShownCase{"487", "$487"},
                             ShownCase{"501", "$501"}, ShownCase{"999", "$999"},
                             ShownCase{"1000", "$1Kil"},
                             ShownCase{"1005", "$1Kil"},  // 1.005 goes to the even neighbour 1.00
                             ShownCase{"1015", "$1.02Kil"}, ShownCase{"1234567", "$1.23Mil"},
                             ShownCase{"600000", "$600Kil"}, ShownCase{"999999", "$1000Kil"},
                             ShownCase{Pow10Text(62), "$100OO"},
                             ShownCase{"-5000", "$-5000"},  // negative amounts are never scaled
                             // The thresholds of the two normalising loops.
                             ShownCase{"500", "$500"}, ShownCase{"500000", "$500Kil"},
                             ShownCase{"500001", "$500Kil"},  // 500.001 is cut to two decimals
                             ShownCase{"1025", "$1.02Kil"},   // exact half, 2 is even
                             ShownCase{"1035", "$1.04Kil"},   // exact half, 3 is odd
                             ShownCase{"123456789", "$123.46Mil"},
                             // The largest unit and past it: the value stays at YY and grows.
                             ShownCase{"5" + std::string(92, '0'), "$500YY"},
                             ShownCase{"1" + std::string(93, '0'), "$1000YY"},
                             ShownCase{"123456" + std::string(90, '0'), "$123456YY"},
                             ShownCase{Pow10Text(100), "$1E+10YY"},
                             ShownCase{Pow10Text(200), "$1E+110YY"},
                             ShownCase{Pow10Text(400), "$1E+310YY"}));

// The value times 1000 to the power of the unit gives the amount back: 600 with unit 1 is 600000.
TEST(GoldNum, NormalisesValueAndUnit) {
    GoldNum small("501");
    EXPECT_EQ(small.goldUnit, 0);  // scaled to 0.501 Kil and back
    EXPECT_DOUBLE_EQ(small.goldValue, 501.0);

    GoldNum kilo("600000");
    EXPECT_EQ(kilo.goldUnit, 1);
    EXPECT_DOUBLE_EQ(kilo.goldValue, 600.0);

    GoldNum text("1.23Mil");
    EXPECT_EQ(text.goldUnit, 2);
    EXPECT_EQ(text.GoldCountText(), "1.23Mil");
    EXPECT_EQ(text.goldCountText, "1.23Mil");  // the property keeps its result
}

// Text with a unit is normalised like a plain number, in both directions: 2500Kil moves up to
// 2.5Mil, and 0.5Kil moves down to 500 without a unit.
TEST(GoldNum, ReadsUnitSuffixesLongestIndexFirst) {
    EXPECT_EQ(GoldNum("  2NN ").goldUnit, 19);  // NN, not N
    EXPECT_EQ(GoldNum("7N").goldUnit, 0);
    EXPECT_EQ(GoldNum("3Non").GoldCountText(), "3Non");
    EXPECT_EQ(GoldNum("2500Kil").GoldCountText(), "2.5Mil");
    EXPECT_EQ(GoldNum("0.5Kil").GoldCountText(), "500");
}

// "inf" and "nan" are on the list because the standard number parsers accept them. IsValid() has
// to be checked to notice bad input, as the text shown is just "0".
TEST(GoldNum, TextThatIsNotANumberShowsZero) {
    for (const char* bad : {"", "   ", "abc", "Mil", "1.2.3", "12x", "inf", "nan", "--5"}) {
        GoldNum number(bad);
        EXPECT_FALSE(number.IsValid()) << bad;
        EXPECT_EQ(number.GoldCountText(), "0") << bad;
    }
}

// A double ends near 1.8 × 10^308. The negative amount is never scaled, so all 400 digits must
// come back unchanged. The positive one is 9.8765 × 10^404, and even after division by 10^90 its
// exponent of 314 is out of range.
TEST(GoldNum, WholeAmountsPastTheDoubleRangeKeepTheirDigits) {
    const std::string huge = "-" + std::string(400, '7');
    EXPECT_EQ(GoldNum(huge).GoldCountText(), huge);
    EXPECT_EQ(GoldNum("98765" + std::string(400, '0')).GoldCountText(), "9.8765E+314YY");
}

}  // namespace
