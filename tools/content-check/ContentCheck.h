// The content checker: everything the game's rules need of the shipped content
// (content/gamedata.json, content/scene.json and the text tables), checked before
// the game ever reads it. Tests feed it broken content; the content-check program
// runs it on the shipped folder.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace contentcheck {

// One thing the content gets wrong: the file, the JSON pointer of the member
// ("/boatData/boatSkills/3/moneySpend", empty for the whole file) and what was expected.
struct Problem {
    std::string file;
    std::string pointer;
    std::string message;
};

struct Report {
    std::vector<Problem> problems;
    std::vector<std::string> notes;  // checks skipped and why; never a failure

    bool Passed() const { return problems.empty(); }
    // True when some problem names this file and a pointer starting with prefix.
    bool Has(const std::string& file, const std::string& prefix) const;
};

// The content as texts, so tests can hand in broken files without a folder.
struct ContentSources {
    std::string gameDataText;                          // content/gamedata.json
    std::optional<std::string> sceneText;              // content/scene.json, if there is one
    std::map<std::string, std::string> languageTexts;  // "Language_En" -> its JSON text
    std::map<std::string, std::string> glossaryTexts;  // "Glossary_En" -> its JSON text
};

// File names used in the report.
inline constexpr const char* kGameDataFile = "gamedata.json";
inline constexpr const char* kSceneFile = "scene.json";
std::string LanguageFile(const std::string& resource);  // "lang/Language_En.json"
std::string GlossaryFile(const std::string& resource);  // "Language_En" -> "lang/Glossary_En.json"

// The resource names of the five text tables, in language order.
const std::vector<std::string>& LanguageResources();

// Checks the content given as texts. Never throws.
Report CheckContent(const ContentSources& sources);

// Reads gamedata.json, scene.json, lang/Language_*.json and lang/Glossary_*.json from
// the content folder and checks them. A missing gamedata.json is a problem; a missing
// scene.json, text table or glossary is checked as far as it can be and noted.
Report CheckContentFolder(const std::filesystem::path& contentDir);

// "gamedata.json /boatData/boatLevel: must be ..." - one line per problem.
std::string FormatProblem(const Problem& problem);

}  // namespace contentcheck
