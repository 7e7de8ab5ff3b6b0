#include "core/language/TextsInUse.h"

#include <optional>
#include <string>

#include "core/LanguageManager.h"
#include "core/prefs/Config.h"

namespace core {

const LanguageData& TextsInUse() {
    if (LanguageManager::instance) return LanguageManager::instance->languageData;
    // By language or by content folder (each test scene reads its own).
    static std::optional<std::string> loadedFrom;
    static LanguageData table;
    std::string path = LanguageFilePath(LanguageResource(Config::language));
    if (!loadedFrom || *loadedFrom != path) {
        table = LoadLanguageData(Config::language).data;
        loadedFrom = std::move(path);
    }
    return table;
}

}  // namespace core
