/*
 * Turns the content, given as texts or read from a folder, into one Report of problems and notes.
 * Reading the folder only fills a ContentSources and hands it on, so both ways run the same
 * checks. The game data comes first because the scene and the text tables are checked against it;
 * if its text is not a JSON object, nothing else is checked. Each file gets a Findings of its own
 * that refers to the shared Report, which must therefore outlive it. The parsed scene goes on to
 * the language checks, and each table that parses is then held to its glossary.
 */
#include "tools/content-check/ContentCheck.h"

#include <fstream>
#include <sstream>

#include "core/data/GameDataJson.h"
#include "core/language/LanguageData.h"
#include "core/language/LanguageGlossary.h"
#include "tools/content-check/Rules.h"
#include "tools/content-check/Schema.h"

namespace contentcheck {

// The prefix is compared by characters, not by whole steps of the pointer: "/taskData/task/1" also
// matches a problem at "/taskData/task/10/targetNum". An empty prefix matches every problem of the
// file.
bool Report::Has(const std::string& file, const std::string& prefix) const {
    for (const Problem& problem : problems) {
        if (problem.file == file && problem.pointer.compare(0, prefix.size(), prefix) == 0) {
            return true;
        }
    }
    return false;
}

std::string LanguageFile(const std::string& resource) {
    return "lang/" + resource + ".json";
}

std::string GlossaryFile(const std::string& resource) {
    return "lang/" + core::GlossaryResource(resource) + ".json";
}

const std::vector<std::string>& LanguageResources() {
    return core::LanguageResources();
}

std::string FormatProblem(const Problem& problem) {
    std::string line = problem.file;
    if (!problem.pointer.empty()) line += " " + problem.pointer;
    return line + ": " + problem.message;
}

namespace {

// On failure the problem is recorded with an empty pointer, as it concerns the whole file, so a
// caller that gets nullopt has nothing more to report and just stops with that file.
std::optional<core::Json> Parse(const std::string& text, Findings& findings) {
    std::string error;
    auto json = core::ParseJsonObject(text, &error);
    if (!json) findings.Add({}, "not a JSON object: " + error);
    return json;
}

// scene.json's optional sea layout is checked on its own, so the rest of the file
// can be held to the SceneData record exactly.
constexpr const char* kSeaLayout = "seaLayout";

// Gives nullopt only when the text is not a JSON object. A scene with problems is still returned,
// so the language checks can use it.
std::optional<SceneData> CheckSceneText(const std::string& text, const core::GameData& data,
                                        Findings& findings) {
    auto json = Parse(text, findings);
    if (!json) return std::nullopt;
    std::optional<core::Json> layout;
    if (const auto found = json->find(kSeaLayout); found != json->end()) {
        // The copy must come before the erase, which makes the iterator invalid.
        layout = *found;
        json->erase(found);
    }
    SceneData scene;
    LoadChecked(*json, scene, findings);
    CheckScene(scene, data, findings);
    if (layout) {
        SeaLayout sea;
        // The layout is loaded apart from its file, so its pointers have to start at "/seaLayout"
        // to name the right place in scene.json.
        const Ptr at = Ptr() / kSeaLayout;
        LoadChecked(*layout, sea, findings, at);
        CheckSeaLayout(sea, findings, at);
    } else {
        findings.Note("no seaLayout yet; the checks of the spawn and shoal areas are skipped");
    }
    return scene;
}

// Holds a table to its language's glossary: the problems of the table at the table, those
// of the glossary at the glossary.
void CheckTermsOfTable(const ContentSources& sources, const std::string& resource,
                       const core::Json& table, core::LanguageType language, Report& report,
                       Findings& tableFindings) {
    const std::string name = core::GlossaryResource(resource);
    const auto found = sources.glossaryTexts.find(name);
    if (found == sources.glossaryTexts.end()) {
        report.notes.push_back(GlossaryFile(resource) + ": not there yet; terms not checked");
        return;
    }
    Findings glossaryFindings(report, GlossaryFile(resource));
    const auto glossary = Parse(found->second, glossaryFindings);
    // Parse has already recorded the problem under the glossary's name; the table's terms stay
    // unchecked.
    if (!glossary) return;
    const core::GlossaryFindings terms = core::CheckGlossary(table, *glossary, language);
    for (const core::LanguageProblem& problem : terms.table)
        tableFindings.Add(Ptr(problem.pointer), problem.message);
    for (const core::LanguageProblem& problem : terms.glossary)
        glossaryFindings.Add(Ptr(problem.pointer), problem.message);
}

}  // namespace

Report CheckContent(const ContentSources& sources) {
    Report report;
    Findings game(report, kGameDataFile);
    auto gameJson = Parse(sources.gameDataText, game);
    if (!gameJson) return report;
    core::GameData data;
    LoadChecked(*gameJson, data, game);
    // Runs even when loading found problems, so one pass can report on both the shape of the file
    // and its rules.
    CheckGameData(data, game);

    Findings sceneFindings(report, kSceneFile);
    std::optional<SceneData> scene;
    if (sources.sceneText) {
        scene = CheckSceneText(*sources.sceneText, data, sceneFindings);
    } else {
        // A missing scene counts as a problem, so the report does not pass, but the text tables
        // are still checked, with a null scene.
        sceneFindings.Add({},
                          "missing: the game needs the sea colours and prices, the shop and "
                          "the daily lists from it");
    }

    std::size_t tables = 0;
    // Stays empty when the English table is missing or does not parse; every table is then checked
    // with a null pointer in its place.
    std::optional<core::Json> english;
    if (const auto found = sources.languageTexts.find("Language_En");
        found != sources.languageTexts.end()) {
        Report quiet;  // parse errors of English are reported with its own check below
        Findings ignored(quiet, LanguageFile("Language_En"));
        english = Parse(found->second, ignored);
    }
    for (const core::LanguageType type :
         {core::LanguageType::Chinese, core::LanguageType::English, core::LanguageType::Arabic,
          core::LanguageType::Português, core::LanguageType::Indonesia}) {
        const std::string resource = core::LanguageResource(type);
        const auto found = sources.languageTexts.find(resource);
        Findings findings(report, LanguageFile(resource));
        if (found == sources.languageTexts.end()) continue;
        // Counts the tables that were handed in, whether or not they parse: a broken one is a
        // problem, not a missing one.
        ++tables;
        if (auto json = Parse(found->second, findings)) {
            CheckLanguage(*json, data, scene ? &*scene : nullptr, findings, type,
                          english ? &*english : nullptr);
            CheckTermsOfTable(sources, resource, *json, type, report, findings);
        }
    }
    // With no table at all a single note is enough; with some of them there, each absent one is
    // named.
    if (tables == 0) {
        report.notes.push_back("lang: no text tables yet; their checks are skipped");
    } else if (tables < LanguageResources().size()) {
        for (const std::string& resource : LanguageResources()) {
            if (!sources.languageTexts.count(resource)) {
                report.notes.push_back(LanguageFile(resource) + ": not there yet; not checked");
            }
        }
    }
    return report;
}

namespace {
// Binary mode keeps the bytes as they are on disk. An empty file gives an empty string, not
// nullopt, so it goes to the parser like any other text and is not taken for a missing file.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

Report CheckContentFolder(const std::filesystem::path& contentDir) {
    ContentSources sources;
    const auto gameData = ReadFile(contentDir / kGameDataFile);
    if (!gameData) {
        Report report;
        report.problems.push_back(
            {kGameDataFile, "", "cannot be read from " + (contentDir / kGameDataFile).string()});
        return report;
    }
    sources.gameDataText = *gameData;
    // Stays nullopt when the file cannot be opened, which CheckContent reports as missing.
    sources.sceneText = ReadFile(contentDir / kSceneFile);
    for (const std::string& resource : LanguageResources()) {
        if (auto text = ReadFile(contentDir / LanguageFile(resource))) {
            sources.languageTexts.emplace(resource, std::move(*text));
        }
        if (auto text = ReadFile(contentDir / GlossaryFile(resource))) {
            // Stored under the glossary's name, not the table's, because CheckTermsOfTable looks
            // it up by that name.
            sources.glossaryTexts.emplace(core::GlossaryResource(resource), std::move(*text));
        }
    }
    return CheckContent(sources);
}

}  // namespace contentcheck
