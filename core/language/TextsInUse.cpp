#include "core/language/TextsInUse.h"

#include <map>
#include <string>

#include "core/AppServices.h"
#include "core/LanguageManager.h"
#include "core/prefs/Config.h"

namespace core {

const LanguageData& TextsInUse() {
    if (LanguageManager::instance) return LanguageManager::instance->languageData;
    // One per file: by language, and by content folder (each test scene may read its own).
    static std::map<std::string, LanguageData, std::less<>> tables;
    // The catch's texts ask on every coin: the last table answers while neither the
    // language nor the content folder changed, without building its path again.
    static const LanguageData* last = nullptr;
    static LanguageType lastLanguage{};
    static std::string lastFolder;
    const std::string& folder = Services().contentDir;
    if (last && lastLanguage == Config::language && lastFolder == folder) return *last;
    std::string path = LanguageFilePath(LanguageResource(Config::language));
    auto found = tables.find(path);
    if (found == tables.end()) {
        found = tables.emplace(std::move(path), LoadLanguageData(Config::language).data).first;
    }
    last = &found->second;
    lastLanguage = Config::language;
    lastFolder = folder;
    return found->second;
}

}  // namespace core
