// An amount of money: a signed integer without bound. Income in an idle game grows
// past any fixed-width type, so every amount, price and reward is a Money.
//
// A small value type rather than a bare cpp_int alias, so that:
//   - a double or float never turns into money by accident (`money * 1.15` does not
//     compile); float factors go through ScaledBy, which fixes the rounding the
//     balance relies on;
//   - parsing outside text (preferences, bag items, scripts) has one safe entry that
//     reports failure instead of throwing;
//   - division by zero gives 0 instead of an exception.
// Integers convert implicitly, so `money >= 100` and `money * 3` read naturally.
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <boost/multiprecision/cpp_int.hpp>

#include "core/money/MoneyUnit.h"

namespace core {

class Money {
  public:
    using Integer = boost::multiprecision::cpp_int;

    Money() = default;
    template <std::integral I>
    requires(!std::same_as<I, bool>) Money(I value)
        : value_(value) {}  // NOLINT(google-explicit-constructor): ints are money
    explicit Money(Integer value) : value_(std::move(value)) {}

    // Decimal text: optional blanks around, an optional sign, then digits only
    // ("1000", "-5", " +7 "). Anything else (empty, "1.5", "1e3", "12a") is nullopt.
    static std::optional<Money> Parse(std::string_view text);
    // Parse, or the fallback when the text is not decimal money.
    static Money ParseOr(std::string_view text, const Money& fallback);

    // 10^exponent; exponents below 0 give 1.
    static Money Pow10(int exponent);
    // The whole part of a float (truncated toward zero); NaN and infinities give 0.
    static Money FromDouble(double value);
    // A content amount that keeps three decimals of its float: trunc(value × 1000,
    // in 32-bit float) × 10^exponent(unit) ÷ 1000. 1.5 Mil is 1,500,000. Fish values
    // and sea prices use this.
    static Money FromValueUnit(float value, MoneyUnit unit);
    // A content amount whose fraction is dropped before scaling: trunc(value) ×
    // 10^exponent(unit). 1.5 Mil is 1,000,000. Boss HP and what is paid for a boat
    // skill use this.
    static Money FromWholeValueUnit(float value, MoneyUnit unit);

    // The factor k of ScaledBy: trunc(factor × 1000), the product taken in 32-bit
    // float. 1.15 gives 1150; 1.1 × 2 ÷ 100 + 1 (in float) gives 1021, not 1022.
    // nullopt when the product is not finite.
    static std::optional<Integer> FactorThousandths(float factor);
    // This amount scaled by a float factor: this × FactorThousandths(factor) ÷ 1000,
    // truncated toward zero. Every step truncates, so chained scalings depend on their
    // order. A factor whose product with 1000 is not finite leaves the amount unchanged.
    Money ScaledBy(float factor) const;

    // Decimal text, no separators, "-" in front when negative. Parse reads it back.
    std::string ToString() const;
    // The nearest double (infinite past the double range).
    double ToDouble() const;

    bool IsZero() const { return value_.is_zero(); }
    bool IsNegative() const { return value_.sign() < 0; }
    int Sign() const { return value_.sign(); }
    const Integer& Raw() const { return value_; }

    Money operator-() const { return Money(Integer(-value_)); }
    Money& operator+=(const Money& other) {
        value_ += other.value_;
        return *this;
    }
    Money& operator-=(const Money& other) {
        value_ -= other.value_;
        return *this;
    }
    Money& operator*=(const Money& other) {
        value_ *= other.value_;
        return *this;
    }
    // Whole-number quotient, truncated toward zero; a zero divisor gives 0.
    Money& operator/=(const Money& other);
    // Remainder with the sign of the dividend; a zero divisor gives 0.
    Money& operator%=(const Money& other);

    friend Money operator+(Money a, const Money& b) { return a += b; }
    friend Money operator-(Money a, const Money& b) { return a -= b; }
    friend Money operator*(Money a, const Money& b) { return a *= b; }
    friend Money operator/(Money a, const Money& b) { return a /= b; }
    friend Money operator%(Money a, const Money& b) { return a %= b; }

    friend bool operator==(const Money& a, const Money& b) { return a.value_ == b.value_; }
    friend std::strong_ordering operator<=>(const Money& a, const Money& b) {
        const int order = a.value_.compare(b.value_);
        return order < 0
                   ? std::strong_ordering::less
                   : (order > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
    }

  private:
    Integer value_;
};

// 10^exponent(unit): the amount one unit stands for. Std is 10^53.
Money GetMoneyUnitZeroNum(MoneyUnit unit);

}  // namespace core
