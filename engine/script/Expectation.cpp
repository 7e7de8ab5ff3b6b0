/*
 * Reads one check from a script's JSON and tests it against a JSON document. ParseExpectation
 * turns the object into an Expectation or an error text, so CheckExpectation can assume
 * well-formed paths and operands. CheckExpectation looks the path up, then tests existence,
 * equality with a second path and the listed comparisons in that order, returning the first
 * failure as a sentence, or nullopt when everything holds. Both equality and ordering go through
 * the same number rules, where integers are compared as decimal digits and other numbers as
 * doubles with some slack. No state is kept between calls.
 */
#include "engine/script/Expectation.h"

#include <algorithm>
#include <cmath>

#include "engine/script/JsonPath.h"
#include "engine/script/Script.h"

namespace engine::script {

namespace {

struct NamedComparison {
    const char* name;
    Comparison comparison;
};
// Read in both directions: ParseExpectation finds the comparison for a key, ComparisonName the key
// for a comparison. A new entry also needs a case in CheckExpectation's switch and a mention in
// the error texts that list the keys.
constexpr NamedComparison kComparisons[] = {
    {"eq", Comparison::Eq},
    {"ne", Comparison::Ne},
    {"gt", Comparison::Gt},
    {"ge", Comparison::Ge},
    {"lt", Comparison::Lt},
    {"le", Comparison::Le},
    {"contains", Comparison::Contains},
};

// An optional sign followed by digits only: "-12" and "+007" pass, while "1.5", "1e3" and " 5" do
// not.
bool IsDecimalText(const std::string& text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    // all_of is true for an empty range, so without this check "" and "-" would count as numbers.
    if (i == text.size()) return false;
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(i), text.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

// The decimal text of a value when it is one (a decimal text, or an integer
// number when allowNumbers); used for whole-number comparisons of any size.
std::optional<std::string> AsDecimal(const nlohmann::json& value, bool allowNumbers) {
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (IsDecimalText(text)) return text;
        return std::nullopt;
    }
    // Integers dump as plain digits with an optional minus, which is the form CompareDecimalTexts
    // reads. A number stored as floating point, such as 5.0, gives nullopt.
    if (allowNumbers && value.is_number_integer()) return value.dump();
    return std::nullopt;
}

// An explicit tolerance replaces the float and rounding rules below; they apply only when none is
// given.
bool NumbersEqual(double found, double expected, std::optional<double> tolerance) {
    if (found == expected) return true;
    if (tolerance) return std::fabs(found - expected) <= *tolerance;
    // The game keeps many values as 32-bit floats: 0.2f reaches the dump as
    // 0.20000000298..., which must equal the script's 0.2.
    const auto asFloat = static_cast<float>(found);
    // Expected is rounded to float only if found is exactly a float value, so a found double with
    // more precision than a float is not loosely matched.
    if (static_cast<double>(asFloat) == found && asFloat == static_cast<float>(expected))
        return true;
    // Otherwise only the rounding noise of doubles.
    const double scale = std::max({1.0, std::fabs(found), std::fabs(expected)});
    // The scale is at least 1, so the margin is 1e-12 for small values and grows with large ones:
    // about 1e-6 at a million.
    return std::fabs(found - expected) <= 1e-12 * scale;
}

// Sign of found - expected, or nullopt when the two cannot be ordered.
std::optional<int> Order(const nlohmann::json& found, const nlohmann::json& expected,
                         std::optional<double> tolerance) {
    // With a text on either side, both must be whole numbers: "12" against 12 gives 0, "12"
    // against 1.5 gives nullopt. The tolerance plays no part here.
    const bool eitherText = found.is_string() || expected.is_string();
    if (eitherText) {
        auto a = AsDecimal(found, true);
        auto b = AsDecimal(expected, true);
        if (a && b) return CompareDecimalTexts(*a, *b);
        return std::nullopt;
    }
    if (found.is_number() && expected.is_number()) {
        if (found.is_number_integer() && expected.is_number_integer() && !tolerance) {
            // Exact for every 64-bit value, where doubles would round.
            return CompareDecimalTexts(found.dump(), expected.dump());
        }
        const double a = found.get<double>();
        const double b = expected.get<double>();
        // Equality is settled before order, so values within the tolerance count as equal. With
        // found 10.05, expected 10 and tolerance 0.1 the result is 0: ge and le hold, gt and lt do
        // not.
        if (NumbersEqual(a, b, tolerance)) return 0;
        return a < b ? -1 : 1;
    }
    return std::nullopt;
}

// The meaning depends on what was found: a substring of a text, a matching item of an array, or a
// key of an object (its value is not looked at). Anything else contains nothing.
bool Contains(const nlohmann::json& found, const nlohmann::json& expected) {
    if (found.is_string()) {
        if (!expected.is_string()) return false;
        return found.get_ref<const std::string&>().find(expected.get_ref<const std::string&>()) !=
               std::string::npos;
    }
    if (found.is_array()) {
        // Items are matched by ValuesMatch rather than ==, so number and decimal text rules apply
        // to them too.
        return std::any_of(found.begin(), found.end(),
                           [&](const nlohmann::json& item) { return ValuesMatch(item, expected); });
    }
    if (found.is_object()) {
        return expected.is_string() && found.contains(expected.get_ref<const std::string&>());
    }
    return false;
}

std::string Shown(const nlohmann::json& value) {
    std::string text = value.dump();
    // Keep a failure line readable when the found value is a whole panel.
    constexpr std::size_t kLimit = 200;
    if (text.size() > kLimit) text = text.substr(0, kLimit) + "...";
    return text;
}

}  // namespace

const char* ComparisonName(Comparison comparison) {
    for (const auto& named : kComparisons) {
        if (named.comparison == comparison) return named.name;
    }
    return "?";
}

// Compares whole numbers of any length without converting them, so nothing can overflow. Gives -1,
// 0 or 1, or nullopt when either text is not a whole number.
std::optional<int> CompareDecimalTexts(const std::string& a, const std::string& b) {
    if (!IsDecimalText(a) || !IsDecimalText(b)) return std::nullopt;
    auto split = [](const std::string& text) {
        std::size_t i = 0;
        bool negative = false;
        // IsDecimalText has passed, so at least one digit follows the sign. The loop below drops
        // leading zeros but keeps the last digit: "-007" becomes negative "7", "000" becomes "0".
        if (text[i] == '-' || text[i] == '+') negative = text[i++] == '-';
        while (i + 1 < text.size() && text[i] == '0') ++i;
        std::string digits = text.substr(i);
        if (digits == "0") negative = false;  // -0 is 0
        return std::make_pair(negative, digits);
    };
    auto [negA, digitsA] = split(a);
    auto [negB, digitsB] = split(b);
    if (negA != negB) return negA ? -1 : 1;
    int magnitude = 0;
    // Without leading zeros the longer number is the larger, so "100" beats "99". At equal length,
    // text order is number order.
    if (digitsA.size() != digitsB.size()) {
        magnitude = digitsA.size() < digitsB.size() ? -1 : 1;
    } else {
        const int c = digitsA.compare(digitsB);
        magnitude = c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    // Below zero the larger magnitude is the smaller number: for -100 and -99 the magnitude is 1
    // and the result -1.
    return negA ? -magnitude : magnitude;
}

bool ValuesMatch(const nlohmann::json& found, const nlohmann::json& expected,
                 std::optional<double> tolerance) {
    if (found.is_number() && expected.is_number()) {
        auto order = Order(found, expected, tolerance);
        return order && *order == 0;
    }
    if (found.is_string() && expected.is_string()) {
        // Two whole-number texts match by value, so "007" equals "7"; other texts must be
        // identical.
        auto order = CompareDecimalTexts(found.get_ref<const std::string&>(),
                                         expected.get_ref<const std::string&>());
        if (order) return *order == 0;
        return found == expected;
    }
    if (found.is_array() && expected.is_array()) {
        if (found.size() != expected.size()) return false;
        for (std::size_t i = 0; i < found.size(); ++i) {
            if (!ValuesMatch(found[i], expected[i], tolerance)) return false;
        }
        return true;
    }
    if (found.is_object() && expected.is_object()) {
        // Equal sizes plus every expected key being found means the key sets are the same, so
        // extra keys in found fail the match.
        if (found.size() != expected.size()) return false;
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            auto other = found.find(it.key());
            if (other == found.end() || !ValuesMatch(*other, it.value(), tolerance)) return false;
        }
        return true;
    }
    // Booleans, nulls and mixed types land here. A text never equals a number, although Order can
    // rank "5" against 5.
    return found == expected;
}

std::optional<Expectation> ParseExpectation(const nlohmann::json& body, std::string& error) {
    if (!body.is_object()) {
        error = "expected an object such as {\"path\": \"prefs.diamond\", \"eq\": 5}";
        return std::nullopt;
    }
    Expectation expectation;
    auto path = body.find("path");
    if (path == body.end() || !path->is_string()) {
        error = "expected \"path\" to be a text such as \"prefs.diamond\"";
        return std::nullopt;
    }
    expectation.path = path->get<std::string>();
    if (auto why = CheckPathSyntax(expectation.path)) {
        error = "\"path\": " + *why;
        return std::nullopt;
    }
    for (auto it = body.begin(); it != body.end(); ++it) {
        const std::string& key = it.key();
        if (key == "path") continue;
        if (key == "tolerance") {
            // Written as a negated >= so that NaN would be refused as well.
            if (!it->is_number() || !(it->get<double>() >= 0.0)) {
                error = "expected \"tolerance\" to be a number >= 0";
                return std::nullopt;
            }
            expectation.tolerance = it->get<double>();
            continue;
        }
        if (key == "eqPath") {
            if (!it->is_string()) {
                error = "expected \"eqPath\" to be a text such as \"calls.-1.result\"";
                return std::nullopt;
            }
            if (auto why = CheckPathSyntax(it->get_ref<const std::string&>())) {
                error = "\"eqPath\": " + *why;
                return std::nullopt;
            }
            expectation.eqPath = it->get<std::string>();
            continue;
        }
        if (key == "exists") {
            if (!it->is_boolean()) {
                error = "expected \"exists\" to be true or false";
                return std::nullopt;
            }
            expectation.exists = it->get<bool>();
            continue;
        }
        auto named = std::find_if(std::begin(kComparisons), std::end(kComparisons),
                                  [&](const NamedComparison& n) { return key == n.name; });
        if (named == std::end(kComparisons)) {
            error = "unknown key " + Quoted(key) +
                    "; expected eq, ne, gt, ge, lt, le, contains, eqPath, exists or tolerance";
            return std::nullopt;
        }
        const bool ordering =
            named->comparison == Comparison::Gt || named->comparison == Comparison::Ge ||
            named->comparison == Comparison::Lt || named->comparison == Comparison::Le;
        // Only the ordering comparisons restrict their operand; eq, ne and contains take any JSON
        // value.
        if (ordering && !it->is_number() && !AsDecimal(*it, false)) {
            error = std::string("expected \"") + named->name +
                    "\" to be a number or a decimal integer text";
            return std::nullopt;
        }
        // nlohmann::json iterates object keys in sorted order, so comparisons are stored and later
        // checked alphabetically: ge before lt, however the script wrote them.
        expectation.comparisons.emplace_back(named->comparison, *it);
    }
    // A tolerance alone checks nothing, so it does not count as a comparison.
    if (expectation.comparisons.empty() && !expectation.exists && !expectation.eqPath) {
        error = "expected a comparison: eq, ne, gt, ge, lt, le, contains, eqPath or exists";
        return std::nullopt;
    }
    // exists is an optional: this is true only when it was given as false, not when it was left
    // out.
    if (expectation.exists == false && (!expectation.comparisons.empty() || expectation.eqPath)) {
        error = "expected no comparison beside \"exists\": false";
        return std::nullopt;
    }
    return expectation;
}

std::optional<std::string> CheckExpectation(const Expectation& expectation,
                                            const nlohmann::json& document) {
    const nlohmann::json* found = FindPath(document, expectation.path);
    if (expectation.exists) {
        if (*expectation.exists && !found) return expectation.path + ": expected to exist, missing";
        if (!*expectation.exists && found) {
            return expectation.path + ": expected not to exist, found " + Shown(*found);
        }
    }
    if (expectation.eqPath) {
        const nlohmann::json* other = FindPath(document, *expectation.eqPath);
        // A missing second path fails even if the first is missing too; two absent values do not
        // count as equal.
        if (!other) {
            return expectation.path + ": expected eq the value at " + *expectation.eqPath +
                   ", which is missing";
        }
        if (!found) return expectation.path + ": expected eq " + Shown(*other) + ", missing";
        if (!ValuesMatch(*found, *other, expectation.tolerance)) {
            return expectation.path + ": expected eq " + Shown(*other) + " (at " +
                   *expectation.eqPath + "), found " + Shown(*found);
        }
    }
    if (expectation.comparisons.empty()) return std::nullopt;
    // A missing value fails every comparison, ne included; the first one stands for all in the
    // message.
    if (!found) {
        const auto& [comparison, value] = expectation.comparisons.front();
        return expectation.path + ": expected " + ComparisonName(comparison) + " " + Shown(value) +
               ", missing";
    }
    for (const auto& [comparison, value] : expectation.comparisons) {
        bool holds = false;
        switch (comparison) {
            case Comparison::Eq:
                holds = ValuesMatch(*found, value, expectation.tolerance);
                break;
            case Comparison::Ne:
                holds = !ValuesMatch(*found, value, expectation.tolerance);
                break;
            case Comparison::Contains:
                holds = Contains(*found, value);
                break;
            case Comparison::Gt:
            case Comparison::Ge:
            case Comparison::Lt:
            case Comparison::Le: {
                auto order = Order(*found, value, expectation.tolerance);
                // Without an order, holds stays false, so a text such as "abc" fails gt and le
                // alike.
                if (order) {
                    holds = (comparison == Comparison::Gt && *order > 0) ||
                            (comparison == Comparison::Ge && *order >= 0) ||
                            (comparison == Comparison::Lt && *order < 0) ||
                            (comparison == Comparison::Le && *order <= 0);
                }
                break;
            }
        }
        if (!holds) {
            return expectation.path + ": expected " + ComparisonName(comparison) + " " +
                   Shown(value) + ", found " + Shown(*found);
        }
    }
    return std::nullopt;
}

}  // namespace engine::script
