/*
 * Whole-number money of any size, built on a multiprecision integer. Text, doubles and
 * value-with-unit pairs are all turned into that integer, and fractions are cut off, not rounded.
 * Decimal factors are applied as whole thousandths, so large amounts keep all their digits. Input
 * that can't be used leads to an empty result, a fallback, zero or an unchanged amount, depending
 * on the function.
 */
#include "core/money/Money.h"

#include <array>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/TrimBlanks.h"

namespace core {
namespace {

// Powers of ten up to past the largest unit, built once: prices and fish values ask
// for them on every catch.
constexpr int kCachedPowers = 128;

const std::vector<Money::Integer>& CachedPowers() {
    static const std::vector<Money::Integer> powers = [] {
        std::vector<Money::Integer> table(kCachedPowers);
        table[0] = 1;
        for (std::size_t i = 1; i < table.size(); ++i) table[i] = table[i - 1] * 10;
        return table;
    }();
    return powers;
}

}  // namespace

// Accepts one optional sign and then digits only; a lone sign, a decimal point or a blank inside
// gives nullopt. Leading zeros are allowed.
std::optional<Money> Money::Parse(std::string_view text) {
    text = engine::TrimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    // Eighteen digits at a time fit a 64-bit chunk and keep long texts fast.
    constexpr std::size_t kChunk = 18;
    static const Integer kChunkScale = CachedPowers()[kChunk];
    Integer value;
    std::size_t first = text.size() % kChunk;
    // The short chunk comes first, so every later one has exactly 18 digits and one scale fits
    // them all: 20 digits split into 2 and 18. A length divisible by 18 starts with a full chunk,
    // as an empty first one would never advance pos.
    if (first == 0) first = kChunk;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = pos == 0 ? first : kChunk;
        std::uint64_t chunk = 0;
        for (std::size_t i = pos; i < pos + length; ++i) {
            chunk = chunk * 10 + static_cast<std::uint64_t>(text[i] - '0');
        }
        if (pos != 0) value *= kChunkScale;
        value += chunk;
        pos += length;
    }
    if (negative) value = -value;
    return Money(std::move(value));
}

Money Money::ParseOr(std::string_view text, const Money& fallback) {
    if (auto parsed = Parse(text)) return *std::move(parsed);
    return fallback;
}

// Exponents of 0 and below give 1, not a fraction. The table answers 0 to 127; larger ones are
// computed on each call.
Money Money::Pow10(int exponent) {
    if (exponent <= 0) return Money(1);
    if (exponent < kCachedPowers) return Money(CachedPowers()[static_cast<std::size_t>(exponent)]);
    return Money(Integer(boost::multiprecision::pow(Integer(10), static_cast<unsigned>(exponent))));
}

Money Money::FromDouble(double value) {
    // NaN and infinities become 0, since neither has a whole part to convert.
    if (!std::isfinite(value)) return Money();
    const double whole = std::trunc(value);
    // Within ±2^63 the cast is exact and much cheaper than the multiprecision path.
    if (std::fabs(whole) < 9.2e18) return Money(static_cast<std::int64_t>(whole));
    return Money(Integer(whole));
}

// Keeps three decimals of value. The division comes last so they survive: 1.5 with a unit exponent
// of 6 goes 1500, 1,500,000,000, 1,500,000. Dividing first would leave 1,000,000.
Money Money::FromValueUnit(float value, MoneyUnit unit) {
    const float thousandths = value * 1000.0f;
    Money amount = FromDouble(static_cast<double>(thousandths));
    amount *= Pow10(MoneyUnitExponent(unit));
    amount /= 1000;
    return amount;
}

// Drops the decimals before the unit is applied: 1.5 with a unit exponent of 6 gives 1,000,000.
Money Money::FromWholeValueUnit(float value, MoneyUnit unit) {
    Money amount = FromDouble(static_cast<double>(value));
    amount *= Pow10(MoneyUnitExponent(unit));
    return amount;
}

std::optional<Money::Integer> Money::FactorThousandths(float factor) {
    // The product must be rounded to float before truncating: 1.022f × 1000 is
    // 1021.99994 in float, and that is the 1021 the balance was tuned with.
    const float product = factor * 1000.0f;
    // Tests the product, not the factor, so a finite factor that overflows float when multiplied
    // by 1000 is refused too.
    if (!std::isfinite(product)) return std::nullopt;
    return FromDouble(static_cast<double>(product)).value_;
}

Money Money::ScaledBy(float factor) const {
    const auto thousandths = FactorThousandths(factor);
    if (!thousandths) {
        engine::LogWarning("money factor is not finite; amount left unchanged");
        return *this;
    }
    // Multiplies before dividing, so the only loss is below one whole unit: 1500 by 1.022f is 1500
    // × 1021 = 1,531,500, then 1531.
    Integer scaled = value_ * *thousandths;
    scaled /= 1000;
    return Money(std::move(scaled));
}

std::string Money::ToString() const {
    return value_.str();
}

double Money::ToDouble() const {
    return value_.convert_to<double>();
}

// Whole quotient, cut towards zero: -7 / 2 is -3. A zero divisor is caught before it reaches the
// integer division.
Money& Money::operator/=(const Money& other) {
    if (other.IsZero()) {
        engine::LogWarning("money divided by zero; result is 0");
        value_ = 0;
        return *this;
    }
    value_ /= other.value_;
    return *this;
}

// The remainder takes the sign of the left side, -7 % 2 being -1, so quotient × divisor +
// remainder restores the amount. With a zero divisor both results are 0 and this no longer holds.
Money& Money::operator%=(const Money& other) {
    if (other.IsZero()) {
        engine::LogWarning("money remainder by zero; result is 0");
        value_ = 0;
        return *this;
    }
    value_ %= other.value_;
    return *this;
}

Money GetMoneyUnitZeroNum(MoneyUnit unit) {
    return Money::Pow10(MoneyUnitExponent(unit));
}

}  // namespace core
