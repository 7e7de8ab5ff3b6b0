// The money text shown to the player: an amount brought to a value from 1 to below
// 1000 and a unit suffix, "1.23Mil" for 1,234,567. Callers put "$" in front.
//
// Built from text, in practice the decimal text of a Money, and short-lived:
//   std::string shown = "$" + GoldNum(money).GoldCountText();
// MoneyText(money) does exactly that.
#pragma once

#include <string>
#include <string_view>

#include "core/money/Money.h"

namespace core {

// The index of the largest suffix the text uses ("YY", 1000^30). Amounts past
// 500 × 1000^30 stay at this unit with a value above 500 ("1000YY").
inline constexpr int kLargestGoldUnit = 30;

// The suffix of unit i, which stands for 1000^i: 0 "N" (recognised in input, never
// written), 1 "Kil", 2 "Mil", ... 30 "YY", 31 "ZZ" (named but never produced or
// recognised). Empty outside 0..31.
std::string_view GoldUnitName(int unit);

class GoldNum {
  public:
    // Normalises the text: an optional unit suffix ("1.5Mil"), else a plain number;
    // blanks around are ignored. A text that is not a number ("", "abc", "Mil")
    // gives an invalid GoldNum that shows "0".
    explicit GoldNum(std::string_view value);
    explicit GoldNum(const Money& amount);

    // The text of the amount without currency sign; also kept in goldCountText.
    // Unit 0: the whole number ("487", "-5000": negative amounts are never scaled).
    // Otherwise the value rounded to 2 decimals, halves to the even neighbour, in
    // its shortest form and the suffix: "1Kil" (1000), "1.02Kil" (1015), "600Kil".
    const std::string& GoldCountText();

    // False when the text was not a number.
    bool IsValid() const { return valid_; }

    double goldValue = 0.0;  // the scaled value, from 1 to below 1000 for amounts >= 1
    int goldUnit = 0;        // index of the suffix (GoldUnitName)
    std::string goldCountText;

  private:
    void ParseText(std::string_view text);
    void Normalise();

    bool valid_ = true;
    // For decimal texts past the double range (goldValue is infinite then): the
    // significant digits and the power of ten of the whole amount, so the text can
    // still be written.
    std::string hugeDigits_;
    int hugeExponent_ = 0;
    std::string hugeSourceText_;  // the trimmed text, shown as is for negative ones
};

// "$" followed by the money text of the amount: "$1.23Mil".
std::string MoneyText(const Money& amount);

}  // namespace core
