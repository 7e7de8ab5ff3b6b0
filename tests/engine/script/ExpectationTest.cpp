/*
 * Checks that a JSON expectation, a path plus comparisons, is parsed, held against a state dump
 * and reported in words. A body goes through ParseExpectation, which gives back an expectation or
 * fills an error text. CheckExpectation then looks the path up in the shared constant kDump and
 * returns nothing when the check holds, or a failure line when it does not. Malformed bodies must
 * stop at the first stage, and the ordering of long decimal texts is also tested on its own.
 */
#include <gtest/gtest.h>

#include "engine/script/Expectation.h"

using namespace engine::script;

namespace {

// Several numbers here sit where a careless comparison goes wrong. 0.20000000298023224 is the
// float nearest 0.2 widened to a double, and 9007199254740993 is 2^53 + 1, which a double rounds
// to 9007199254740992. The two calls share an op but differ in result type, the number 5 against
// the text "5". Changing a value changes what the cases below prove.
const nlohmann::json kDump = nlohmann::json::parse(R"({
  "prefs": {"diamond": 5, "timeScale": 0.20000000298023224, "money": "123456789012345678901234567890",
            "big": 9007199254740993, "wall": 1767225602.000004, "gameSeconds": 2.2000048},
  "ui": {"panels": ["shopDialog", "bagPanel"], "texts": {"uiTop/moneyText": "$1.23Mil"}},
  "flags": {"isOpen": true},
  "calls": [{"op": "Box.Amount", "result": 5}, {"op": "Box.Amount", "result": "5"}]
})");

// The body stays JSON text so that a failing case can print exactly what was checked. It is a bare
// pointer, so it must refer to something that outlives the test run, as a string literal does.
struct CheckCase {
    const char* body;
    bool holds;
};

class CheckTest : public testing::TestWithParam<CheckCase> {};

// The ASSERT ends the test before the result is dereferenced, so a typo in a case shows up as a
// parse error and not as a check that fails to hold.
TEST_P(CheckTest, HoldsOrSaysWhy) {
    std::string error;
    auto expectation = ParseExpectation(nlohmann::json::parse(GetParam().body), error);
    ASSERT_TRUE(expectation) << error;
    auto failure = CheckExpectation(*expectation, kDump);
    // No failure text means the check holds, hence the negation.
    EXPECT_EQ(!failure, GetParam().holds) << GetParam().body << " -> " << failure.value_or("holds");
}

// Comparisons in one body must all hold: with diamond at 5, eqPath to calls.0.result matches, but
// "gt": 5 beside it fails the check. Tolerance includes its edge, so 5 equals 6 within 1, and a
// value within it is not greater: 2.2000048 is not "gt" 2.2 at 0.001. Floats near 1767225602 lie
// 128 apart, so at float precision the case ending in 601 would hold. Compared as plain strings,
// the money text would sort below the one made of nines, because '1' comes before '9'.
INSTANTIATE_TEST_SUITE_P(
    Checks, CheckTest,
    testing::Values(
        CheckCase{R"({"path": "prefs.diamond", "eq": 5})", true},
        CheckCase{R"({"path": "prefs.diamond", "eq": 5.0})", true},
        CheckCase{R"({"path": "prefs.diamond", "eq": "5"})", false},  // a text is not a number
        CheckCase{R"({"path": "prefs.diamond", "ne": 4})", true},
        CheckCase{R"({"path": "prefs.diamond", "gt": 4, "lt": 6})", true},
        CheckCase{R"({"path": "prefs.diamond", "gt": 5})", false},
        CheckCase{R"({"path": "prefs.diamond", "ge": 5, "le": 5})", true},
        // a 32-bit float read back through a double still equals its script value
        CheckCase{R"({"path": "prefs.timeScale", "eq": 0.2})", true},
        CheckCase{R"({"path": "prefs.timeScale", "lt": 0.2})", false},
        // ...but a double is not taken at float precision: Unix times stay exact to
        // well under a second
        CheckCase{R"({"path": "prefs.wall", "eq": 1767225602})", true},
        CheckCase{R"({"path": "prefs.wall", "eq": 1767225601})", false},
        CheckCase{R"({"path": "prefs.gameSeconds", "eq": 2.2})", false},
        CheckCase{R"({"path": "prefs.gameSeconds", "eq": 2.2, "tolerance": 0.001})", true},
        CheckCase{R"({"path": "prefs.gameSeconds", "gt": 2.2, "tolerance": 0.001})", false},
        CheckCase{R"({"path": "prefs.diamond", "eq": 6, "tolerance": 1})", true},
        // 64-bit integers compare exactly, not through doubles
        CheckCase{R"({"path": "prefs.big", "gt": 9007199254740992})", true},
        // money texts compare as whole numbers of any size
        CheckCase{R"({"path": "prefs.money", "eq": "0123456789012345678901234567890"})", true},
        CheckCase{R"({"path": "prefs.money", "gt": "99999999999999999999999999999"})", true},
        CheckCase{R"({"path": "prefs.money", "lt": "123456789012345678901234567891"})", true},
        CheckCase{R"({"path": "prefs.money", "ge": 1000000})", true},
        CheckCase{R"({"path": "prefs.money", "le": -5})", false},
        CheckCase{R"({"path": "ui.texts.uiTop/moneyText", "contains": "Mil"})", true},
        CheckCase{R"({"path": "ui.texts.uiTop/moneyText", "gt": 3})", false},  // not a number
        CheckCase{R"({"path": "ui.panels", "contains": "shopDialog"})", true},
        CheckCase{R"({"path": "ui.panels", "contains": "signInDialog"})", false},
        CheckCase{R"({"path": "ui.texts", "contains": "uiTop/moneyText"})", true},
        CheckCase{R"({"path": "flags.isOpen", "eq": true})", true},
        CheckCase{R"({"path": "flags.isOpen", "eq": 1})", false},
        CheckCase{R"({"path": "flags", "eq": {"isOpen": true}})", true},
        CheckCase{R"({"path": "prefs.gold", "exists": false})", true},
        CheckCase{R"({"path": "prefs.gold", "exists": true})", false},
        CheckCase{R"({"path": "prefs.diamond", "exists": false})", false},
        CheckCase{R"({"path": "prefs.gold", "eq": null})", false},  // missing is not null
        // equal to a value elsewhere in the state, such as a recorded call's result
        CheckCase{R"({"path": "prefs.diamond", "eqPath": "calls.0.result"})", true},
        CheckCase{R"({"path": "prefs.diamond", "eqPath": "calls.-1.result"})", false},
        CheckCase{R"({"path": "prefs.diamond", "eqPath": "calls.0.result", "gt": 5})", false},
        CheckCase{R"({"path": "prefs.diamond", "eqPath": "calls.2.result"})", false},
        CheckCase{R"({"path": "prefs.gold", "eqPath": "calls.0.result"})", false}));

// Pins the whole line, not a part of it: path, operator, wanted operand, then the value found, or
// "missing" when the path leads nowhere.
TEST(CheckExpectation, FailureLineShowsExpectedAndFound) {
    std::string error;
    auto expectation =
        ParseExpectation(nlohmann::json::parse(R"({"path": "prefs.diamond", "eq": 7})"), error);
    ASSERT_TRUE(expectation);
    // value_or turns a check that unexpectedly holds into an empty text, so it fails as a plain
    // mismatch.
    EXPECT_EQ(CheckExpectation(*expectation, kDump).value_or(""),
              "prefs.diamond: expected eq 7, found 5");
    expectation =
        ParseExpectation(nlohmann::json::parse(R"({"path": "prefs.gold", "ge": 1})"), error);
    ASSERT_TRUE(expectation);
    EXPECT_EQ(CheckExpectation(*expectation, kDump).value_or(""),
              "prefs.gold: expected ge 1, missing");
}

// Every body is valid JSON, so the parse call in the loop does not throw and the refusal has to
// come from ParseExpectation. Two dots in a row are refused in both "path" and "eqPath", and
// "exists": false cannot be combined with a comparison.
TEST(ParseExpectation, RejectsMalformedChecks) {
    struct Bad {
        const char* body;
        // A part of the message, searched for anywhere in it, so wording around it may change.
        const char* error;
    };
    const Bad cases[] = {
        {R"(5)", "expected an object"},
        {R"({"eq": 5})", "expected \"path\" to be a text"},
        {R"({"path": 3, "eq": 5})", "expected \"path\" to be a text"},
        {R"({"path": "a..b", "eq": 5})", "\"path\": expected a path"},
        {R"({"path": "a"})", "expected a comparison"},
        {R"({"path": "a", "equals": 5})", "unknown key \"equals\""},
        {R"({"path": "a", "gt": "lots"})",
         "expected \"gt\" to be a number or a decimal integer text"},
        {R"({"path": "a", "exists": "yes"})", "expected \"exists\" to be true or false"},
        {R"({"path": "a", "exists": false, "eq": 1})", "expected no comparison"},
        {R"({"path": "a", "exists": false, "eqPath": "b"})", "expected no comparison"},
        {R"({"path": "a", "eqPath": 3})", "expected \"eqPath\" to be a text"},
        {R"({"path": "a", "eqPath": "b..c"})", "\"eqPath\": expected a path"},
        {R"({"path": "a", "eq": 1, "tolerance": -1})",
         "expected \"tolerance\" to be a number >= 0"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseExpectation(nlohmann::json::parse(c.body), error)) << c.body;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.body << " -> " << error;
    }
}

// The sign counts before the digits, so -10 sorts below -9, while a plus sign, leading zeros and
// the sign of zero make no difference.
TEST(CompareDecimalTexts, OrdersSignedTextsOfAnySize) {
    EXPECT_EQ(CompareDecimalTexts("10", "9"), 1);
    EXPECT_EQ(CompareDecimalTexts("-10", "-9"), -1);
    EXPECT_EQ(CompareDecimalTexts("-0", "0"), 0);
    EXPECT_EQ(CompareDecimalTexts("+007", "7"), 0);
    EXPECT_EQ(CompareDecimalTexts("-1", "1"), -1);
    // A hundred nines against 10^100, which has 101 digits: the longer number is larger although
    // its first digit is smaller. Neither fits a built-in integer.
    EXPECT_EQ(CompareDecimalTexts(std::string(100, '9'), "1" + std::string(100, '0')), -1);
    // A fraction, a bare sign and an empty text are not whole numbers, so the result must test as
    // false.
    EXPECT_FALSE(CompareDecimalTexts("1.5", "1"));
    EXPECT_FALSE(CompareDecimalTexts("-", "1"));
    EXPECT_FALSE(CompareDecimalTexts("", "1"));
}

}  // namespace
