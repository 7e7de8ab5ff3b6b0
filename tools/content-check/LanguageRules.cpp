// Rules for the text tables content/lang/Language_*.json. The game's own table
// checks (core/language/LanguageCheck.h) decide what a complete table is; this
// file feeds them the list lengths the shipped content needs and reports their
// findings at their members.
#include <string>

#include "core/language/LanguageCheck.h"
#include "tools/content-check/Rules.h"

namespace contentcheck {
namespace {

void AddProblems(const std::vector<core::LanguageProblem>& problems, Findings& findings) {
    for (const core::LanguageProblem& problem : problems) {
        findings.Add(Ptr(problem.pointer), problem.message);
    }
}

}  // namespace

void CheckLanguage(const core::Json& table, const core::GameData& data, const SceneData* scene,
                   Findings& findings, std::optional<core::LanguageType> language,
                   const core::Json* english) {
    const std::size_t days = scene ? scene->signInData.data.size() : 7;
    const std::size_t dailyTasks = scene ? scene->dailyTaskData.data.size() : 4;
    AddProblems(
        core::CheckLanguageTable(table, core::LanguageCountsFor(data, days, dailyTasks), language),
        findings);
    if (english && english != &table)
        AddProblems(core::CompareLanguageTables(*english, table), findings);
}

}  // namespace contentcheck
