// Checks of a text table's completeness, for the content checker and the tests:
// every field present and filled, lists as long as the content needs, the
// placeholders the game fills and no others, and colour markup that parses.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/data/GameData.h"
#include "core/data/RecordJson.h"
#include "core/language/LanguageData.h"

namespace core {

// One fault of a table: the JSON pointer of the member ("/fishName/3", empty for
// the whole table) and what is wrong with it.
struct LanguageProblem {
    std::string pointer;
    std::string message;
};

// The list lengths the content needs: sea points from the fish book, the crew,
// the boat skills and the goods' picture indexes from the game data; the sign-in
// days and daily tasks from the scene values.
LanguageListCounts LanguageCountsFor(const GameData& gameData, std::size_t signInDays,
                                     std::size_t dailyTasks);

// How many "{n}" placeholders the game fills in the field (0 for most texts).
int LanguagePlaceholderCount(std::string_view field);

// Whether the field is a counted text: the game fills its "{0}" with a number and picks
// one of its "|"-separated forms by the language's plural rule (FormatCount).
bool IsCountedText(std::string_view field);

// Everything wrong with one table. When language is given, the logo must be that
// language's. Never throws.
std::vector<LanguageProblem> CheckLanguageTable(const Json& table,
                                                const LanguageListCounts& counts = {},
                                                std::optional<LanguageType> language = {});

// Where table differs from reference in what the game relies on: the same
// placeholders, line markers used in the same texts, and as many colour tags,
// field by field and entry by entry. Lengths and missing fields are left to
// CheckLanguageTable. Never throws.
std::vector<LanguageProblem> CompareLanguageTables(const Json& reference, const Json& table);

}  // namespace core
