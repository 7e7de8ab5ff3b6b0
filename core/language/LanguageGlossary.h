// A language's glossary (content/lang/Glossary_<xx>.json) holds its text table to one term
// per concept. Each concept names
//   "term"    the word the table uses for it ("awak"),
//   "forms"   optionally, the shapes the term takes in the texts ("tripulação", "tripulante");
//             the term alone when absent,
//   "in"      the texts (JSON pointers into the table, "menuNames/1") that name the concept
//             outright and so must hold one of the forms,
//   "avoid"   words that would name the same concept another way ("kru"), which no text
//             of the table may hold,
//   "except"  optionally, texts where an avoided word means something else,
// and may carry a "note" for the translator. Words are matched without regard to case; in
// Latin-written languages an avoided word must start a word ("kru" is not in "rekrut").
#pragma once

#include <string>
#include <vector>

#include "core/data/RecordJson.h"
#include "core/language/LanguageCheck.h"
#include "core/prefs/LanguageType.h"

namespace core {

// The glossary of a table resource: "Language_En" -> "Glossary_En".
std::string GlossaryResource(std::string_view languageResource);

struct GlossaryFindings {
    std::vector<LanguageProblem> table;     // at the table's members
    std::vector<LanguageProblem> glossary;  // a glossary that cannot be read as meant
};

// Everything in table that the glossary forbids or misses. Never throws.
GlossaryFindings CheckGlossary(const Json& table, const Json& glossary, LanguageType language);

}  // namespace core
