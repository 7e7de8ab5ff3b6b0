// A glossary holds a table to its terms: an avoided word anywhere is found at its text, a
// text that must name a concept and does not is found, and a glossary that cannot be read
// as meant is reported as such, never taken for a clean table.
#include <gtest/gtest.h>

#include <string>

#include "core/language/LanguageGlossary.h"

namespace {

using core::Json;
using core::LanguageType;

// Joins the pointers in the order reported. Each is followed by a space, so an expected text ends
// with one too.
std::string Pointers(const std::vector<core::LanguageProblem>& problems) {
    std::string out;
    for (const auto& problem : problems) out += problem.pointer + " ";
    return out;
}

TEST(Glossary, FindsAvoidedWordsAtTheStartOfAWordWithoutRegardToCase) {
    const Json table = {{"menuNames", {"Kru", "Rekrut"}},
                        {"hireCrew", "Rekrut Awak"},
                        {"keepMessage", "Awak dan <color=#FFD200>KRU</color> tetap"},
                        {"storyContent", {"kru lama"}}};
    // "kru" is found in "Kru" and in "KRU" right behind the colour tag, but not in "Rekrut", where
    // letters stand before it. The text at storyContent/0 begins with the word as well and is
    // passed over because of the exception.
    const Json glossary = {
        {"crew", {{"term", "awak"}, {"avoid", {"kru"}}, {"except", {"storyContent/0"}}}}};
    // The result keeps two lists apart: problems of the table's texts, and faults of the glossary
    // itself.
    const auto found = core::CheckGlossary(table, glossary, LanguageType::Indonesia);
    EXPECT_EQ(Pointers(found.table), "/menuNames/0 /keepMessage ");
    EXPECT_TRUE(found.glossary.empty());
}

TEST(Glossary, EveryTextThatNamesAConceptMustUseOneOfItsForms) {
    const Json table = {{"upgradeTabs", {"Barco", "Tripulação"}},
                        {"randomMember", "Contrate um TRIPULANTE"},
                        {"panelTitles", {"Equipe"}},
                        {"menuNames", {"Álbum"}}};
    // "Tripulação" matches the first form and "TRIPULANTE" the second, while "Equipe" matches
    // neither. fishBook lists no forms, so its term alone counts, and "Álbum" shows that accented
    // letters are compared without case too.
    const Json glossary = {{"crew",
                            {{"term", "tripulação"},
                             {"forms", {"tripulação", "tripulante"}},
                             {"in", {"upgradeTabs/1", "randomMember", "panelTitles/0"}}}},
                           {"fishBook", {{"term", "álbum"}, {"in", {"menuNames/0"}}}}};
    const auto found = core::CheckGlossary(table, glossary, LanguageType::Português);
    ASSERT_EQ(Pointers(found.table), "/panelTitles/0 ");
    EXPECT_NE(found.table[0].message.find("\"tripulação\""), std::string::npos);
}

TEST(Glossary, ScriptsWithoutWordSpacesMatchAnywhere) {
    const Json table = {{"fishExperience", "鱼类经验"},
                        {"collectFishingExperience", "把渔获变成捕鱼经验"}};
    // Only fishExperience is bound to the term; the other text is searched for the avoided word
    // alone and does not contain it.
    const Json glossary = {
        {"fishExperience",
         {{"term", "捕鱼经验"}, {"in", {"fishExperience"}}, {"avoid", {"鱼类经验"}}}}};
    const auto found = core::CheckGlossary(table, glossary, LanguageType::Chinese);
    // Wrong twice over: the old word is there and the term is not.
    EXPECT_EQ(Pointers(found.table), "/fishExperience /fishExperience ");
}

TEST(Glossary, AGlossaryThatCannotBeReadIsReportedAsTheGlossarysFault) {
    const Json table = {{"menuNames", {"Crew"}}};
    EXPECT_EQ(core::CheckGlossary(table, Json::array({1}), LanguageType::English).glossary.size(),
              1u);
    // Each entry is wrong in its own way. The last names an index past the end of a list and a
    // field that does not exist; both are reported, hence its pointer appears twice.
    const Json glossary = {{"noTerm", {{"avoid", {"x"}}}},
                           {"notAnObject", 3},
                           {"badForms", {{"term", "crew"}, {"forms", "crew"}}},
                           {"emptyAvoid", {{"term", "crew"}, {"avoid", {""}}}},
                           {"pointsNowhere", {{"term", "crew"}, {"in", {"menuNames/7", "nope"}}}}};
    const auto found = core::CheckGlossary(table, glossary, LanguageType::English);
    // A faulty entry must not spill over into the table: an empty avoided word, taken literally,
    // would match any text.
    EXPECT_TRUE(found.table.empty()) << Pointers(found.table);
    // The faults come in the order in which the entries are written, not sorted by name.
    EXPECT_EQ(Pointers(found.glossary),
              "/noTerm /notAnObject /badForms /emptyAvoid /pointsNowhere/in /pointsNowhere/in ");
}

TEST(Glossary, NamesTheGlossaryOfATable) {
    EXPECT_EQ(core::GlossaryResource("Language_Pt"), "Glossary_Pt");
}

}  // namespace
