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

// Lines in the Arabic interface, where every paragraph reads right to left, and the
// runs they must draw as, left to right on screen.
TEST(ScriptRunsTest, NumbersKeepTheirSignsAndBracketsStayWithTheirContents) {
    struct Case {
        const char* line;
        std::vector<std::string> pieces;
    };
    const std::vector<Case> cases = {
        // A skill line: label, ":" and a signed percentage, then a bracketed total
        // (a colour tag around it is gone by now). Reading from the right: label,
        // "+10%", space, "(+0%)"; the brackets are Arabic and mirrored when drawn.
        {"قيمة السمك:+10% (+0%)", {"L<)", "L>+0%", "L<(", "A< ", "L>+10%", "A<قيمة السمك:"}},
        {"#1", {"L>#1"}},
        {"(+10%)", {"L<)", "L>+10%", "L<("}},
        {"x5", {"L>x5"}},
        {"$1.23Mil", {"L>$1.23Mil"}},
        {"اربح $1.23Mil الآن", {"A< الآن", "L>$1.23Mil", "A<اربح "}},
        {"مرحبا", {"A<مرحبا"}},
        // A Latin sentence in a right-to-left paragraph ends at its left.
        {"Catch 30 fish!", {"A<!", "L>Catch 30 fish"}},
        // Latin words and their numbers stay left to right inside Arabic.
        {"صيد Golden Fish 2 الآن", {"A< الآن", "L>Golden Fish 2", "A<صيد "}},
        // Separators join digits only between them; a lone "-" is punctuation.
        {"12:30 - 1,000", {"L>1,000", "A< - ", "L>12:30"}},
        {"-5%", {"L>-5%"}},
        // A level out of its maximum reads as one number.
        {"1/5", {"L>1/5"}},
        // Unit letters belong to their number, so both values of a skill line read
        // whole and in order: "+1h" beside the label, then "(+0h)".
        {"مدة الغياب:+1h (+0h)", {"L<)", "L>+0h", "L<(", "A< ", "L>+1h", "A<مدة الغياب:"}},
        {"أقصى سلسلة +2x (+2x)", {"L<)", "L>+2x", "L<(", "A< ", "L>+2x", "A<أقصى سلسلة "}},
        // A full-width colon is punctuation, not a Chinese letter that would turn the
        // values after it left to right.
        {"كل الدخل：+10% (+10%)", {"L<)", "L>+10%", "L<(", "A< ", "L>+10%", "C<：", "A<كل الدخل"}},
        {"اربح $1.2Mil (+5%)", {"L<)", "L>+5%", "L<(", "A< ", "L>$1.2Mil", "A<اربح "}},
    };
    SetRightToLeftInterface(true);
    for (const Case& c : cases) {
        std::vector<std::string> out;
        for (const ScriptRun& run : SplitScriptRuns(c.line, ReadsRightToLeft(c.line))) {
            const std::string text(c.line + run.begin, run.end - run.begin);
            const char* script = run.script == Script::Arabic ? "A"
                                 : run.script == Script::Cjk  ? "C"
                                                              : "L";
            out.push_back(std::string(script) + (run.rightToLeft ? "<" : ">") + text);
        }
        EXPECT_EQ(out, c.pieces) << c.line;
    }
    SetRightToLeftInterface(false);
}

TEST(ScriptRunsTest, BracketPairsAgreeEvenWhenTheirNeighboursDiffer) {
    // "(Golden)" between a Latin word and Arabic: the closing bracket alone would
    // take the paragraph's direction and land on the wrong side of the word.
    EXPECT_EQ(Pieces("صيد Big (Golden) سمكة"),
              (std::vector<std::string>{"A< سمكة", "L>Big (Golden)", "A<صيد "}));
    // Unmatched brackets and nested pairs do not throw the rest off.
    EXPECT_EQ(Pieces("سمكة (1 [2) 3"), (std::vector<std::string>{"L>3", "A< ", "L<)", "L>2", "L<[",
                                                                 "A< ", "L>1", "L<(", "A<سمكة "}));
}

TEST(ScriptRunsTest, LeftToRightParagraphsAreUnchanged) {
    // Numbers, signs and brackets in the other languages read as they always have.
    EXPECT_EQ(Pieces("Valeur : +10 % (+0%)"), (std::vector<std::string>{"L>Valeur : +10 % (+0%)"}));
    EXPECT_EQ(Pieces("鱼价：+10%（+0%）"),
              (std::vector<std::string>{"C>鱼价：", "L>+10%", "C>（", "L>+0%", "C>）"}));
}

TEST(ScriptRunsTest, ReversingForRightToLeftMirrorsBracketsOnly) {
    EXPECT_EQ(ReverseForRightToLeft(" ("), ") ");
    EXPECT_EQ(ReverseForRightToLeft("]}<"), "<{[");
    EXPECT_EQ(ReverseForRightToLeft("a鱼)"), "(鱼a");
}

}  // namespace
}  // namespace engine
