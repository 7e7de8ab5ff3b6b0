#include "engine/platform/ScriptRuns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// The runs as "text" pieces in screen order, with the script's first letter and
// "<" for a right-to-left run: "A<مرحبا" "L>$100".
std::vector<std::string> Pieces(const std::string& line) {
    std::vector<std::string> out;
    for (const ScriptRun& run : SplitScriptRuns(line, IsRightToLeft(line))) {
        const char script = run.script == Script::Arabic ? 'A'
                            : run.script == Script::Cjk  ? 'C'
                                                         : 'L';
        out.push_back(std::string(1, script) + (run.rightToLeft ? "<" : ">") +
                      line.substr(run.begin, run.end - run.begin));
    }
    return out;
}

TEST(ScriptRunsTest, PlainLatinIsOneLeftToRightRun) {
    EXPECT_EQ(Pieces("Catch 30 fish!"), (std::vector<std::string>{"L>Catch 30 fish!"}));
    EXPECT_FALSE(IsRightToLeft("Catch 30 fish!"));
    EXPECT_TRUE(Pieces("").empty());
}

TEST(ScriptRunsTest, DigitsAndDollarsInsideArabicKeepTheirOrderWhileTheRunsReverse) {
    // "earn $100 now": Arabic words around a number.
    const std::string line = "اربح $100 الآن";
    EXPECT_TRUE(IsRightToLeft(line));
    EXPECT_EQ(Pieces(line), (std::vector<std::string>{"A< الآن", "L>$100", "A<اربح "}));
}

TEST(ScriptRunsTest, ALatinParagraphKeepsAnArabicWordInPlace) {
    EXPECT_EQ(Pieces("Hi مرحبا 2"), (std::vector<std::string>{"L>Hi ", "A<مرحبا", "L> 2"}));
}

TEST(ScriptRunsTest, ChineseSplitsFromDigitsAndLatinButStaysLeftToRight) {
    EXPECT_EQ(Pieces("捕获30条鱼，$1.2Mil"),
              (std::vector<std::string>{"C>捕获", "L>30", "C>条鱼，", "L>$1.2Mil"}));
}

TEST(ScriptRunsTest, BrokenUtf8DoesNotCrash) {
    const std::string broken = std::string("a\xE4\xB8") + "\xFF" + "b";
    const auto runs = SplitScriptRuns(broken, false);
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs.back().end, broken.size());
}

TEST(ScriptRunsTest, ReversesCodePointsNotBytes) {
    EXPECT_EQ(ReverseCodePoints("?!"), "!?");
    EXPECT_EQ(ReverseCodePoints("a鱼b"), "b鱼a");
    EXPECT_EQ(ReverseCodePoints(""), "");
}

TEST(ScriptRunsTest, ARightToLeftInterfaceTurnsEveryParagraph) {
    SetRightToLeftInterface(true);
    const bool counter = ReadsRightToLeft("$1.2Mil");
    SetRightToLeftInterface(false);
    EXPECT_TRUE(counter);
    EXPECT_FALSE(ReadsRightToLeft("$1.2Mil"));
    EXPECT_TRUE(ReadsRightToLeft("1 سمكة"));
}

}  // namespace
}  // namespace engine
