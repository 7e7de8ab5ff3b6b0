/*
 * Feeds argument lists to ParseCommandLine and checks the value it returns: an action, the options
 * of the app, a tour folder and an error text. Plain tests cover lists that are accepted, the
 * defaults and large values, while a parameterised suite runs the refused lists and looks for a
 * piece of each message. Nothing here starts an app or touches a file, so the tests share no state
 * and can run in any order.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <cctype>

namespace app {
namespace {

TEST(CommandLine, ReadsEveryFlag) {
    // Values come both as the next argument and after an equals sign, so one list covers both
    // spellings. The seed is the largest unsigned 64-bit number, which a signed integer or a
    // double on the way could not hold.
    const CommandLine parsed = ParseCommandLine(
        {"--headless", "--data-dir", "/tmp/d", "--content-dir=/c", "--script", "s.json", "--dev",
         "--ads", "flaky", "--seed", "18446744073709551615", "--wall-clock", "1767225600.5",
         "--frame-time", "0.02", "--quit-after", "3", "--window", "720x1280"});
    ASSERT_EQ(parsed.action, CommandLine::Action::Run) << parsed.error;
    const AppOptions& o = parsed.options;
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.dev);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.contentDir, "/c");
    EXPECT_EQ(o.scriptPath, "s.json");
    EXPECT_EQ(o.adsMode, "flaky");
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    // Holds a value because --wall-clock is in the list above; the same goes for the other two
    // optional values read below.
    EXPECT_DOUBLE_EQ(*o.wallClock, 1767225600.5);
    EXPECT_FLOAT_EQ(*o.frameSeconds, 0.02f);
    EXPECT_DOUBLE_EQ(*o.quitAfterSeconds, 3.0);
    EXPECT_EQ(o.windowWidth, 720);
    EXPECT_EQ(o.windowHeight, 1280);
}

TEST(CommandLine, NoFlagsIsTheDefaultWindowedGame) {
    const CommandLine parsed = ParseCommandLine({});
    ASSERT_EQ(parsed.action, CommandLine::Action::Run);
    EXPECT_FALSE(parsed.options.headless);
    EXPECT_EQ(parsed.options.windowWidth, 540);
    EXPECT_EQ(parsed.options.windowHeight, 960);
    // A bad value is not hidden by --help later in the list: 1x1 is refused as a window size, and
    // the result is the error, not the help.
    EXPECT_EQ(ParseCommandLine({"--window", "1x1", "--help"}).action, CommandLine::Action::Error);
    EXPECT_EQ(ParseCommandLine({"--help"}).action, CommandLine::Action::Help);
}

// A headless run otherwise needs a script or --quit-after, as the error cases below show. A tour
// folder lifts that need.
TEST(CommandLine, TheTourNeedsNeitherAScriptNorAnEnd) {
    const CommandLine parsed = ParseCommandLine({"--headless", "--tour", "shots"});
    ASSERT_EQ(parsed.action, CommandLine::Action::Run) << parsed.error;
    EXPECT_EQ(parsed.tourDir, "shots");
}

TEST(CommandLine, TakesTheEndsOfEachBoundedRange) {
    // At 0.02 seconds a frame this run is 1000000 / 0.02 = 50 million frames, which the check on
    // the number of frames must still let through.
    const CommandLine parsed =
        ParseCommandLine({"--headless", "--wall-clock", "253402300799", "--frame-time", "0.02",
                          "--quit-after", "1000000"});
    ASSERT_EQ(parsed.action, CommandLine::Action::Run) << parsed.error;
    EXPECT_DOUBLE_EQ(*parsed.options.wallClock, 253402300799.0);
    EXPECT_DOUBLE_EQ(*parsed.options.quitAfterSeconds, 1e6);
}

struct BadCase {
    std::vector<std::string> arguments;
    const char* says;  // part of the one line printed
};

// Has no state of its own; it only ties the table of cases below to the one test body.
class CommandLineErrors : public testing::TestWithParam<BadCase> {};

TEST_P(CommandLineErrors, GiveOneClearLine) {
    const CommandLine parsed = ParseCommandLine(GetParam().arguments);
    ASSERT_EQ(parsed.action, CommandLine::Action::Error);
    EXPECT_NE(parsed.error.find(GetParam().says), std::string::npos) << parsed.error;
    EXPECT_EQ(parsed.error.find('\n'), std::string::npos);
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the line begins with the program's name.
    EXPECT_EQ(parsed.error.rfind("deepreel: ", 0), 0u);
}

// Some lists carry a second flag so that only the intended rule can refuse them. With --frame-time
// 1e-30 and --quit-after 1 each value is in range alone, and it is the quotient, 1 / 1e-30 = 1e+30
// frames, that is too large. The three bad seeds differ in kind: a sign, a trailing letter, and
// more digits than 64 bits can hold.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineErrors,
    testing::Values(BadCase{{"--fast"}, "unknown option --fast"},
                    BadCase{{"game.json"}, "unexpected argument \"game.json\""},
                    BadCase{{"--data-dir"}, "--data-dir needs a value"},
                    BadCase{{"--script="}, "--script needs a value, got an empty one"},
                    BadCase{{"--headless=yes", "--quit-after", "1"}, "--headless takes no value"},
                    BadCase{{"--ads", "sometimes"}, "--ads expects always, never, flaky or slow"},
                    BadCase{{"--seed", "-1"}, "--seed expects a whole number"},
                    BadCase{{"--seed", "7x"}, "--seed expects a whole number"},
                    BadCase{{"--seed", "99999999999999999999999"}, "--seed expects a whole number"},
                    BadCase{{"--wall-clock", "yesterday"}, "--wall-clock expects Unix seconds"},
                    BadCase{{"--wall-clock", "-5"}, "--wall-clock expects Unix seconds"},
                    BadCase{{"--wall-clock", "1e30"}, "--wall-clock expects Unix seconds from 0"},
                    BadCase{{"--quit-after", "1e300"}, "--quit-after expects seconds from 0"},
                    BadCase{{"--frame-time", "1e-30", "--quit-after", "1"},
                            "--quit-after 1 at --frame-time 1e-30 would run 1e+30 frames"},
                    BadCase{{"--frame-time", "0"}, "--frame-time expects seconds above 0"},
                    BadCase{{"--frame-time", "2"}, "--frame-time expects seconds above 0"},
                    BadCase{{"--frame-time", "nan"}, "--frame-time expects seconds above 0"},
                    BadCase{{"--quit-after", "-1"}, "--quit-after expects seconds"},
                    BadCase{{"--quit-after", "inf"}, "--quit-after expects seconds"},
                    BadCase{{"--window", "540"}, "--window expects WIDTHxHEIGHT"},
                    BadCase{{"--window", "540x"}, "--window expects WIDTHxHEIGHT"},
                    BadCase{{"--window", "10x10"}, "--window expects WIDTHxHEIGHT"},
                    BadCase{{"--window", "-540x960"}, "--window expects WIDTHxHEIGHT"},
                    BadCase{{"--headless"}, "--headless without --script needs --quit-after"},
                    BadCase{{"--tour", "d", "--script", "s.json"}, "cannot run together"}),
    [](const auto& testCase) {
        // GoogleTest wants unique names without dashes, dots or spaces, so only letters and digits
        // are kept and the index is added. The case "--seed", "-1" becomes seed1_6; without the
        // index it would clash with a case for seed 1.
        std::string name;
        for (const std::string& argument : testCase.param.arguments) {
            for (char c : argument) {
                // The cast matters because isalnum is undefined for a negative char.
                if (std::isalnum(static_cast<unsigned char>(c))) name += c;
            }
        }
        return name + "_" + std::to_string(testCase.index);
    });

}  // namespace
}  // namespace app
