#include "core/language/TextsInUse.h"

#include <map>
#include <string>

#include "core/LanguageManager.h"
#include "core/prefs/Config.h"

namespace core {

const LanguageData& TextsInUse() {
    if (LanguageManager::instance) return LanguageManager::instance->languageData;
    // One per file: by language, and by content folder (each test scene may read its own).
    static std::map<std::string, LanguageData, std::less<>> tables;
    std::string path = LanguageFilePath(LanguageResource(Config::language));
    auto found = tables.find(path);
    if (found == tables.end()) {
        found = tables.emplace(std::move(path), LoadLanguageData(Config::language).data).first;
    }
    return found->second;
}

}  // namespace core
