#include "core/money/GoldNum.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

#include "engine/core/TrimBlanks.h"

namespace core {
namespace {

constexpr std::array<std::string_view, 32> kGoldUnitNames{
    "N",   "Kil", "Mil", "Bil", "Tri", "Qua", "Qui", "Sex", "Sep", "Oct", "Non",
    "Dec", "Und", "Duo", "Tre", "Qtd", "Qqd", "Sed", "Std", "NN",  "OO",  "PP",
    "QQ",  "RR",  "SS",  "TT",  "UU",  "VV",  "WW",  "XX",  "YY",  "ZZ",
};

// The thresholds of the normalising loops: a value above 500 moves up a unit, a
// value below 1 moves down one. Together they leave an amount of 1 or more at a
// value from 1 to below 1000.
constexpr double kScaleDownAbove = 500.0;
constexpr double kScaleUpBelow = 1.0;
constexpr double kUnitStep = 1000.0;

// The general form of a float writes plain digits while the value has at most 9
// digits before the point and at most 3 zeros right after it, "1.5E+10" beyond.
constexpr int kGeneralFixedMaxScale = 9;
constexpr int kGeneralFixedMinScale = -3;

// The money text keeps this many significant digits before rounding to cents.
constexpr int kSignificantDigits = 15;
constexpr int kShownDecimals = 2;

// Strips, from both ends, every character that occurs in the set.
std::string_view TrimChars(std::string_view text, std::string_view set) {
    while (!text.empty() && set.find(text.front()) != std::string_view::npos) text.remove_prefix(1);
    while (!text.empty() && set.find(text.back()) != std::string_view::npos) text.remove_suffix(1);
    return text;
}

bool IsIntegerText(std::string_view text) {
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

enum class ParseResult { Ok, Invalid, Overflow };

// A number in plain or exponent form, parsed to the nearest T. Infinities, NaN and
// trailing junk are invalid; a finite text past T's range is Overflow (underflow
// reads as 0).
template <class T>
ParseResult ParseNumber(std::string_view text, T& out) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars reads "inf" and "nan"; money text never means them.
    if (text.empty() ||
        !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.')) {
        return ParseResult::Invalid;
    }
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value, std::chars_format::general);
    if (ptr != end) return ParseResult::Invalid;
    if (error == std::errc::result_out_of_range) {
        // Tell overflow from underflow by the size of what was written.
        double approx = std::strtod(std::string(text).c_str(), nullptr);
        if (std::isinf(approx) || std::fabs(approx) > 1.0) return ParseResult::Overflow;
        out = negative ? -T{} : T{};
        return ParseResult::Ok;
    }
    if (error != std::errc{}) return ParseResult::Invalid;
    out = negative ? -value : value;
    return ParseResult::Ok;
}

// A decimal number d0.d1d2... × 10^exponent with no leading zero (digits empty = 0).
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// The double to 15 significant digits, correctly rounded.
Decimal ToSignificant(double value) {
    Decimal out;
    out.negative = std::signbit(value);
    if (value == 0.0) return out;
    std::array<char, 40> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                      std::chars_format::scientific, kSignificantDigits - 1);
    const std::string_view text(buffer.data(),
                                static_cast<std::size_t>(result.ptr - buffer.data()));
    const std::size_t e = text.find('e');
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.') out.digits.push_back(text[i]);
    }
    int exponent = 0;
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                    exponent);
    out.exponent = exponent;
    return out;
}

void StripTrailingZeros(Decimal& number) {
    while (!number.digits.empty() && number.digits.back() == '0') number.digits.pop_back();
    if (number.digits.empty()) number.exponent = 0;
}

// Rounds to `decimals` places after the point, an exact half going to the even
// neighbour.
Decimal RoundHalfEven(Decimal number, int decimals) {
    StripTrailingZeros(number);
    if (number.digits.empty()) return number;
    // Digits kept: those down to the last shown decimal place.
    const int keep = number.exponent + 1 + decimals;
    const int count = static_cast<int>(number.digits.size());
    if (keep >= count) return number;
    if (keep < 0) {
        number.digits.clear();
        number.exponent = 0;
        return number;
    }
    const std::string_view rest =
        std::string_view(number.digits).substr(static_cast<std::size_t>(keep));
    int compareHalf = 0;  // rest against 0.5 of the last kept place
    if (rest.front() > '5') {
        compareHalf = 1;
    } else if (rest.front() < '5') {
        compareHalf = -1;
    } else {
        compareHalf = rest.find_first_not_of('0', 1) == std::string_view::npos ? 0 : 1;
    }
    const bool lastKeptOdd =
        keep > 0 && (number.digits[static_cast<std::size_t>(keep - 1)] - '0') % 2 == 1;
    const bool roundUp = compareHalf > 0 || (compareHalf == 0 && lastKeptOdd);
    number.digits.resize(static_cast<std::size_t>(keep));
    if (roundUp) {
        int i = keep - 1;
        for (; i >= 0; --i) {
            char& d = number.digits[static_cast<std::size_t>(i)];
            if (d == '9') {
                d = '0';
            } else {
                ++d;
                break;
            }
        }
        if (i < 0) {  // 9.99 → 10.0, and a kept part of nothing rounds up to one unit of the place
            number.digits.insert(number.digits.begin(), '1');
            ++number.exponent;
        }
    }
    StripTrailingZeros(number);
    return number;
}

Decimal ToShortestFloat(const Decimal& number, bool& inFloatRange) {
    inFloatRange = true;
    if (number.digits.empty()) return number;
    std::string text = number.digits.substr(0, 1);
    if (number.digits.size() > 1) text.append(".").append(number.digits.substr(1));
    text.append("e").append(std::to_string(number.exponent));
    float value = 0.0f;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
    if (parsed.ec != std::errc{} || !std::isfinite(value)) {
        inFloatRange = false;
        return number;
    }
    std::array<char, 32> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::scientific);
    const std::string_view shortest(buffer.data(),
                                    static_cast<std::size_t>(written.ptr - buffer.data()));
    Decimal out;
    out.negative = number.negative;
    const std::size_t e = shortest.find('e');
    for (std::size_t i = 0; i < e; ++i) {
        if (shortest[i] != '.') out.digits.push_back(shortest[i]);
    }
    int exponent = 0;
    std::from_chars(shortest.data() + e + (shortest[e + 1] == '+' ? 2 : 1),
                    shortest.data() + shortest.size(), exponent);
    out.exponent = exponent;
    StripTrailingZeros(out);
    return out;
}

// The general form: plain digits for moderate sizes, "1.5E+10" beyond them.
std::string WriteGeneral(const Decimal& number) {
    if (number.digits.empty()) return "0";
    std::string text = number.negative ? "-" : "";
    const int count = static_cast<int>(number.digits.size());
    const int scale = number.exponent + 1;  // digits before the point
    if (scale > kGeneralFixedMaxScale || scale < kGeneralFixedMinScale) {
        text.push_back(number.digits[0]);
        if (count > 1) text.append(".").append(number.digits.substr(1));
        const int exponent = number.exponent;
        text.append(exponent < 0 ? "E-" : "E+");
        const std::string magnitude = std::to_string(exponent < 0 ? -exponent : exponent);
        if (magnitude.size() < 2) text.push_back('0');
        text.append(magnitude);
        return text;
    }
    if (scale <= 0) {
        text.append("0.").append(static_cast<std::size_t>(-scale), '0').append(number.digits);
        return text;
    }
    if (count <= scale) {
        text.append(number.digits).append(static_cast<std::size_t>(scale - count), '0');
        return text;
    }
    text.append(number.digits.substr(0, static_cast<std::size_t>(scale)))
        .append(".")
        .append(number.digits.substr(static_cast<std::size_t>(scale)));
    return text;
}

}  // namespace

std::string_view GoldUnitName(int unit) {
    if (unit < 0 || unit >= static_cast<int>(kGoldUnitNames.size())) return {};
    return kGoldUnitNames[static_cast<std::size_t>(unit)];
}

GoldNum::GoldNum(std::string_view value) {
    ParseText(engine::TrimBlanks(value));
    if (valid_) Normalise();
}

GoldNum::GoldNum(const Money& amount) : GoldNum(amount.ToString()) {}

void GoldNum::ParseText(std::string_view text) {
    // Longest index first, so "NN" wins over "N". ZZ is never recognised. Unit names are
    // letters, so a text ending in a digit (the stored money, every catch) names none.
    const bool endsInDigit = !text.empty() && text.back() >= '0' && text.back() <= '9';
    for (int unit = endsInDigit ? -1 : kLargestGoldUnit; unit >= 0; --unit) {
        const std::string_view name = GoldUnitName(unit);
        if (!text.ends_with(name)) continue;
        goldUnit = unit;
        float parsed = 0.0f;
        if (ParseNumber(TrimChars(text, name), parsed) != ParseResult::Ok) {
            valid_ = false;
            goldUnit = 0;
            return;
        }
        goldValue = static_cast<double>(parsed);
        return;
    }
    goldUnit = 0;
    double parsed = 0.0;
    switch (ParseNumber(text, parsed)) {
        case ParseResult::Ok:
            goldValue = parsed;
            return;
        case ParseResult::Invalid:
            valid_ = false;
            return;
        case ParseResult::Overflow:
            // Only whole amounts are written past the double range; keep their digits.
            if (!IsIntegerText(text)) {
                valid_ = false;
                return;
            }
            hugeSourceText_ = std::string(text);
            {
                std::string_view digits = text;
                const bool negative = digits.front() == '-';
                if (digits.front() == '-' || digits.front() == '+') digits.remove_prefix(1);
                digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
                hugeExponent_ = static_cast<int>(digits.size()) - 1;
                hugeDigits_ = std::string(digits.substr(0, kSignificantDigits));
                goldValue = negative ? -std::numeric_limits<double>::infinity()
                                     : std::numeric_limits<double>::infinity();
            }
            return;
    }
}

void GoldNum::Normalise() {
    if (goldValue > kScaleDownAbove) {
        do {
            if (goldUnit >= kLargestGoldUnit) break;
            goldValue /= kUnitStep;
            ++goldUnit;
        } while (goldValue > kScaleDownAbove);
    }
    if (goldValue > 0.0 && goldValue < kScaleUpBelow) {
        do {
            if (goldUnit <= 0) break;
            goldValue *= kUnitStep;
            --goldUnit;
        } while (goldValue > 0.0 && goldValue < kScaleUpBelow);
    }
}

const std::string& GoldNum::GoldCountText() {
    if (!valid_) {
        goldCountText = "0";
        return goldCountText;
    }
    if (goldUnit == 0) {
        if (std::isinf(goldValue)) {
            goldCountText = hugeSourceText_;  // a whole amount past the double range, as written
        } else {
            goldCountText = Money::FromDouble(goldValue).ToString();
        }
        return goldCountText;
    }
    Decimal significant;
    if (std::isinf(goldValue)) {
        significant.negative = goldValue < 0.0;
        significant.digits = hugeDigits_;
        significant.exponent = hugeExponent_ - 3 * goldUnit;
    } else {
        significant = ToSignificant(goldValue);
    }
    const Decimal cents = RoundHalfEven(significant, kShownDecimals);
    bool inFloatRange = true;
    const Decimal shortest = ToShortestFloat(cents, inFloatRange);
    // Past the float range (amounts beyond about 10^128) the rounded digits are
    // written as they are instead of an infinity.
    goldCountText = WriteGeneral(inFloatRange ? shortest : cents);
    goldCountText.append(GoldUnitName(goldUnit));
    return goldCountText;
}

std::string MoneyText(const Money& amount) {
    GoldNum number(amount);
    std::string text = "$";
    text.append(number.GoldCountText());
    return text;
}

}  // namespace core
