// Chooses the language (the stored choice, else the device's), loads its text table and keeps it
// for every screen; lives for the whole session, across the switch from the loading scene to the
// game.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/language/LanguageData.h"
#include "core/prefs/LanguageType.h"

namespace engine::script {
class OperationRegistry;
}

namespace core {

// The player's language choice, kept as JSON text under Key::languageConfig:
// {"language":1,"isInit":false}. isInit is true once the player picked a language in the
// settings; until then the device's language is used at every start.
struct LanguageConfig {
    LanguageType language = LanguageType::English;
    bool isInit = false;
};

// The JSON text of a config, members in the order above.
std::string LanguageConfigJson(const LanguageConfig& config);
// Reads a config; text that is not JSON, a member of the wrong kind or a language outside the
// five gives the default config (the device decides), so a damaged value never sticks.
LanguageConfig ParseLanguageConfig(std::string_view text);

// The game's language for the English name of a device language ("Chinese", "Portuguese",
// "Arabic", ...): the first of Chinese, Arabic, English, Portuguese, Indonesian whose name the
// device name contains; any other language is English.
LanguageType DetectLanguage(std::string_view deviceLanguageName);

class LanguageManager {
  public:
    // Asked for the device language's English name each time the language is decided.
    using DeviceLanguage = std::function<std::string()>;

    // Becomes instance (replacing an older one), sets the target frame rate to 60, reads the
    // stored config and runs InitLanguage.
    explicit LanguageManager(DeviceLanguage deviceLanguage);
    ~LanguageManager();
    LanguageManager(const LanguageManager&) = delete;
    LanguageManager& operator=(const LanguageManager&) = delete;

    // Decides the language (the stored choice when made, else the device's), sets
    // Config::language and loads its table into languageData.
    void InitLanguage();
    // Stores languageConfig and reloads the table through InitLanguage.
    void SaveLanguageConfig();

    // The one instance of the session, or nullptr before it exists.
    static LanguageManager* instance;

    LanguageData languageData;  // the table in use
    LanguageConfig languageConfig;

  private:
    DeviceLanguage deviceLanguage_;
};

// Script access: "LanguageManager.InitLanguage", "LanguageManager.SaveLanguageConfig", and
// "LanguageManager.language" (the LanguageType in use, as an integer).
void RegisterLanguageOperations(engine::script::OperationRegistry& operations);

// The text table in use, or nullptr while no language manager runs (bare test scenes).
const LanguageData* CurrentTexts();

}  // namespace core
