/*
 * Tests reading a JSON script: an optional header, then steps checked against a table of step
 * schemas. Schemas builds a small table that the parsing tests share, so the error texts expected
 * below depend on its keys and options. ParseScript returns a Script or throws ScriptError with
 * one line that starts with the file name and, where a step is at fault, its number. LoadScript
 * takes a path instead of text and reports an unreadable file in the same way.
 */
#include <gtest/gtest.h>

#include "engine/script/Script.h"

using namespace engine::script;

namespace {

// The map key is the step's name; options are the further keys that step accepts. "expect" is both
// a step and an option of "call", which is the ambiguity the first test settles.
StepSchemas Schemas() {
    StepSchemas schemas;
    // Returns the complaint, or nothing when the step is fine. The step is const, so indexing it
    // does not create a missing key; "advance" has to be present already.
    schemas["advance"].validate = [](const nlohmann::json& step) -> std::optional<std::string> {
        const auto& value = step["advance"];
        // The type test must come first, since get<double> throws on a text. Zero passes.
        if (!value.is_number() || value.get<double>() < 0) return "expected seconds >= 0";
        return std::nullopt;
    };
    schemas["call"].options = {"args", "expect"};
    // The empty entry still matters: it makes "expect" a known step, one without options.
    schemas["expect"] = {};
    schemas["drag"].options = {"duration"};
    return schemas;
}

// "comment" goes through although no schema lists it, and it does not count as a step key.
TEST(ParseScript, ReadsHeaderAndSteps) {
    const Script script = ParseScript(R"({"seed": 7, "wallClock": 1767225600, "frameTime": 0.02,
        "steps": [{"advance": 1.5}, {"call": "A.B", "args": [1], "expect": 2},
                  {"expect": {"path": "x", "eq": 1}, "comment": "why"}]})",
                                      "s.json", Schemas());
    EXPECT_EQ(script.seed, 7u);
    EXPECT_EQ(script.wallClockUnixSeconds, 1767225600.0);
    EXPECT_FLOAT_EQ(script.frameSeconds.value_or(0), 0.02f);
    // Stops here on a wrong count, because the lines below index into steps.
    ASSERT_EQ(script.steps.size(), 3u);
    EXPECT_EQ(script.steps[0].key, "advance");
    // "expect" beside "call" is the call's option, not a second step
    EXPECT_EQ(script.steps[1].key, "call");
    EXPECT_EQ(script.steps[2].key, "expect");
    // Steps are numbered from 1, so the third one, at index 2, has number 3.
    EXPECT_EQ(script.steps[2].number, 3u);
}

// Absent header keys stay empty instead of getting a default, so a caller can tell "not given"
// from zero. An empty "steps" array is valid, while leaving "steps" out is an error.
TEST(ParseScript, HeaderIsOptional) {
    const Script script = ParseScript(R"({"steps": []})", "s.json", Schemas());
    EXPECT_FALSE(script.seed);
    EXPECT_FALSE(script.wallClockUnixSeconds);
    EXPECT_FALSE(script.frameSeconds);
    EXPECT_TRUE(script.steps.empty());
}

struct BadScript {
    const char* text;
    const char* line;  // the whole error line, or its start
};

class MalformedScriptTest : public testing::TestWithParam<BadScript> {};

// FAIL records a failure and returns, so the catch below is entered by errors from ParseScript.
TEST_P(MalformedScriptTest, GivesOneLineNamingFileAndStep) {
    try {
        ParseScript(GetParam().text, "tests/x.json", Schemas());
        FAIL() << "accepted " << GetParam().text;
    } catch (const ScriptError& error) {
        const std::string line = error.what();
        // rfind with start position 0 can match nowhere but at the beginning, which makes this a
        // "starts with" test.
        EXPECT_EQ(line.rfind(GetParam().line, 0), 0u) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    }
}

// Step names in a message come in alphabetical order, not in the order Schemas adds them. A
// misspelt option such as "durations" is reported against its step, whereas a second known step
// name is reported as two steps in one. "args" is refused beside "advance" because options belong
// to one step and are not shared.
INSTANTIATE_TEST_SUITE_P(
    Errors, MalformedScriptTest,
    testing::Values(
        BadScript{R"({"steps": [)", "tests/x.json: not valid JSON: parse error at line 1"},
        BadScript{R"([1, 2])", "tests/x.json: expected an object such as"},
        BadScript{R"({})", "tests/x.json: expected \"steps\" to be an array of steps"},
        BadScript{R"({"steps": {}})", "tests/x.json: expected \"steps\" to be an array"},
        BadScript{R"({"sed": 7, "steps": []})", "tests/x.json: unknown key \"sed\""},
        BadScript{R"({"seed": -1, "steps": []})",
                  "tests/x.json: \"seed\": expected a whole number"},
        BadScript{R"({"seed": 1.5, "steps": []})",
                  "tests/x.json: \"seed\": expected a whole number"},
        BadScript{R"({"wallClock": "now", "steps": []})", "tests/x.json: \"wallClock\": expected"},
        BadScript{R"({"frameTime": 0, "steps": []})", "tests/x.json: \"frameTime\": expected"},
        BadScript{R"({"frameTime": 5, "steps": []})", "tests/x.json: \"frameTime\": expected"},
        BadScript{R"({"steps": [{"advance": 1}, 3]})", "tests/x.json: step 2: expected an object"},
        BadScript{R"({"steps": [{}]})", "tests/x.json: step 1: expected an object with one step"},
        BadScript{R"({"steps": [{"jump": 1}]})",
                  "tests/x.json: step 1 (\"jump\"): unknown step; expected one of advance, call, "
                  "drag, expect"},
        BadScript{R"({"steps": [{"comment": "only"}]})",
                  "tests/x.json: step 1: expected a step key"},
        BadScript{R"({"steps": [{"advance": 1, "drag": []}]})",
                  "tests/x.json: step 1: expected one step key, found \"advance\" and \"drag\""},
        BadScript{R"({"steps": [{"drag": [], "durations": 1}]})",
                  "tests/x.json: step 1 (\"drag\"): unknown key \"durations\"; expected duration"},
        BadScript{R"({"steps": [{"advance": 1, "args": []}]})",
                  "tests/x.json: step 1 (\"advance\"): unknown key \"args\"; this step takes no"},
        BadScript{R"({"steps": [{"advance": 1}, {"advance": -2}]})",
                  "tests/x.json: step 2 (\"advance\"): expected seconds >= 0"}));

TEST(ParseScript, RefusesNestingDeeperThanAnyScriptNeeds) {
    // The brackets balance, so depth is the one thing wrong with the text. They sit under
    // "comment" to show that the limit covers free text as well.
    const std::string deep = R"({"steps": [{"advance": 1, "comment": )" + std::string(100000, '[') +
                             std::string(100000, ']') + "}]}";
    try {
        ParseScript(deep, "tests/x.json", Schemas());
        FAIL() << "accepted a script nested 100000 deep";
    } catch (const ScriptError& error) {
        const std::string line = error.what();
        EXPECT_EQ(line.rfind("tests/x.json: not valid JSON: nested more than 64 levels deep", 0),
                  0u)
            << line;
    }
}

TEST(LoadScript, NamesAMissingFile) {
    // The inner catch checks the message and throws again; without that, EXPECT_THROW would see no
    // exception and fail.
    EXPECT_THROW(
        {
            try {
                LoadScript("/nonexistent/x.json", Schemas());
            } catch (const ScriptError& error) {
                EXPECT_STREQ(error.what(), "/nonexistent/x.json: cannot read the file");
                throw;
            }
        },
        ScriptError);
    // Reading just the header of the same missing path gives an empty result instead of throwing.
    EXPECT_FALSE(ReadScriptHeader("/nonexistent/x.json"));
}

}  // namespace
